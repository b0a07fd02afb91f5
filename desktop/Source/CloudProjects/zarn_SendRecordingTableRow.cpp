/*
 * Supplies the album icon and the recording's title to the base row, which paints them.
 */
#include "zarn_SendRecordingTableRow.h"

#include "zarn_CloudProjectIcons.h"

SendRecordingTableRow::SendRecordingTableRow (const zarn::Rin& rin, bool shaded)
    : SendTableRow (rin, CloudProjectIcons::createAlbumIcon(), rin.recording.title.get(), shaded)
{
}
