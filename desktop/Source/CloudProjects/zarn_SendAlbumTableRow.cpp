/*
 * Chooses the icon and the album title that the base row is built with.
 */
#include "zarn_SendAlbumTableRow.h"

#include "zarn_CloudProjectIcons.h"

SendAlbumTableRow::SendAlbumTableRow (const zarn::Rin& rin, bool shaded)
    : SendTableRow (rin, CloudProjectIcons::createRecordingIcon(), rin.recording.albumRef.album.album_title.get(), shaded)
{
}
