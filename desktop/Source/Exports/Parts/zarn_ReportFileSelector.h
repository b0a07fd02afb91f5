#pragma once

#include "zarn_ReportFileSelectionTable.h"
#include "Exports/Model/zarn_ReportRequest.h"

/**
    "SELECT RINS" and the table of the request's files. Every choice is checked: each file needs
    an artist name and a song title (and an album title for label-style reports), and the files
    may name one album only. A set that fails leaves the table empty and is explained in
    "Cannot generate report" (by the page on show only: a hidden page tells nobody).
*/
class ReportFileSelector final : public zarn::ViewportChild
{
public:
    ReportFileSelector (ReportRequest* request, zarn::Prompts& prompts);

    /** What a check of the files found. */
    struct Check
    {
        juce::StringArray problems; ///< "<file name>  -  <problem>", in order
        bool multipleAlbums = false;
        std::vector<std::pair<juce::String, zarn::Recording>> rows; ///< kept only when it passed

        bool passed() const { return problems.isEmpty() && ! multipleAlbums; }

        /** The text of "Cannot generate report". */
        juce::String alertMessage() const;
    };

    static Check checkRinCompleteness (const ReportType& type, const juce::Array<juce::File>& files);

    /** Told after each check whether it passed. */
    std::function<void (bool passed)> onChecked;

    /** "SELECT RINS": one file for the kinds 1, 4 and 8, else several; the choice (nothing when
        cancelled) replaces the request's files. */
    void chooseFiles();

    /** Checks the request's files and fills the table when they pass. */
    void refresh();

    /** Takes the icon from the report kind. */
    void updateIcon();

    ReportFileSelectionTable& getTable() noexcept { return table; }
    zarn::PrimaryActionButton& getSelectButton() noexcept { return selectButton; }
    const juce::Drawable* getIcon() const noexcept { return icon.get(); }

    /** The least width at which the table's column names and words read whole. */
    int getNarrowestWidth();

    /** Header height + rows x row height (at the table's width) + 150. */
    int getContentHeight() override;

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void showIncompleteRinAlert (const Check& check);

    ReportRequest* request;
    zarn::Prompts& prompts;
    zarn::PrimaryActionButton selectButton { "SELECT RINS" };
    ReportFileSelectionTable table;
    std::unique_ptr<juce::Drawable> icon;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ReportFileSelector)
};
