/*
 * Lists each document it is given, repeats included, and lays the rows out once all are added;
 * shading alternates from the first.
 */
#include "zarn_SendProjectsRecordingTable.h"

#include "zarn_SendRecordingTableRow.h"

SendProjectsRecordingTable::SendProjectsRecordingTable() : SendProjectsTable ("Selected RINs", 2.0f, true)
{
}

void SendProjectsRecordingTable::rebuild (const juce::Array<zarn::Rin>& rins)
{
    clearRows();

    for (const auto& rin : rins)
        addRow (std::make_unique<SendRecordingTableRow> (rin, getNumRows() % 2 == 0));

    resized();
}
