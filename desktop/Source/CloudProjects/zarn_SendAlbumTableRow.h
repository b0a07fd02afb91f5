#pragma once

#include "zarn_SendTableRow.h"

/** A row of "Selected Releases": the sound-wave icon and the title of the document's album. */
class SendAlbumTableRow final : public SendTableRow
{
public:
    SendAlbumTableRow (const zarn::Rin& rin, bool shaded);
};
