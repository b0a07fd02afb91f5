#pragma once

#include "zarn_SendTableRow.h"

/** A row of "Selected RINs": the disc icon and the recording's title. */
class SendRecordingTableRow final : public SendTableRow
{
public:
    SendRecordingTableRow (const zarn::Rin& rin, bool shaded);
};
