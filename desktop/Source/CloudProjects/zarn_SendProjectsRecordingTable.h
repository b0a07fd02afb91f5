#pragma once

#include "zarn_SendProjectsTable.h"

/** "Selected RINs": one row per chosen document, the first one shaded. */
class SendProjectsRecordingTable final : public SendProjectsTable
{
public:
    SendProjectsRecordingTable();

    void rebuild (const juce::Array<zarn::Rin>& rins) override;
};
