#pragma once

#include "zarn_SendProjectsTable.h"

/** "Selected Releases": one row per distinct album (artist name and title) of the chosen
    documents, leaving out documents without an album title. Empty, it takes no room. */
class SendProjectsAlbumTable final : public SendProjectsTable
{
public:
    SendProjectsAlbumTable();

    void rebuild (const juce::Array<zarn::Rin>& rins) override;
};
