#pragma once

#include <zarn_rin/zarn_rin.h>
#include <zarn_widgets/zarn_widgets.h>

/** The chosen RIN files with what the report will print: "Selected RINs", "Artist Name",
    "Song Title" and "Album/EP Name". The first column takes a third of the width, the others a
    third of the rest each. */
class ReportFileSelectionTable final : public zarn::TableComponent
{
public:
    ReportFileSelectionTable();

    /** One row keyed by the file's path. */
    void addReportFileRow (const juce::String& path, const zarn::Recording& recording);

    void resized() override;
};
