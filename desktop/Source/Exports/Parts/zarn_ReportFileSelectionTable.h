#pragma once

#include <zarn_rin/zarn_rin.h>
#include <zarn_widgets/zarn_widgets.h>

/** The chosen RIN files with what the report will print: "Selected RINs", "Artist Name",
    "Song Title" and "Album/EP Name". Each column is as wide as its texts need and shares what
    the width leaves over; narrower than its texts on one line, each column keeps its name and
    its longest word (a longer one than maxWordWidth is broken) and the cells wrap into taller
    rows. */
class ReportFileSelectionTable final : public zarn::TableComponent
{
public:
    ReportFileSelectionTable();

    /** One row keyed by the file's path. */
    void addReportFileRow (const juce::String& path, const zarn::Recording& recording);

    /** The widest a word is kept whole at when the cells wrap (file names are long words). */
    static constexpr int maxWordWidth = 150;

    /** The least width at which every column name and every word of the cells reads whole. */
    int getNarrowestWidth();

    /** True when the columns are narrower than their texts on one line and the cells wrap. */
    bool wrapsCells() const noexcept { return wrapping; }

    void paintCell (juce::Graphics&, int rowNumber, int columnId, int width, int height, bool rowIsSelected) override;
    void resized() override;

private:
    bool wrapping = false;
};
