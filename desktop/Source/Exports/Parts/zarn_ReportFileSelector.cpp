/*
 * Lets the user pick the files of a report request, checks them and shows them in a table. A
 * choice replaces the files in the shared request, then refresh() reads them back, checks them
 * against the report kind, fills the table or explains the failure, and tells onChecked. The
 * request is held as a plain pointer that is used without a null test, so it must be valid and
 * outlive the selector. Heights depend on how the table wraps, so the table is sized before its
 * rows are measured.
 */
#include "zarn_ReportFileSelector.h"

#include "Exports/Pages/zarn_ExportPageLayout.h"
#include "zarn_RecordingFileTable.h"
#include "zarn_ReportKindHeading.h"

namespace
{
constexpr int buttonTop = 25;
constexpr int buttonWidth = 130;
constexpr int buttonHeight = 35;
constexpr int ruleY = 70;
constexpr int tableTop = buttonTop + buttonHeight + 50;
constexpr int bottomMargin = 25;
// resized() uses 110 px above the table and 25 below it, so this leaves the table 15 px more than
// its header and rows need.
constexpr int heightBesideRows = 150;
const juce::Colour outlineColour (zarn::Palette::charcoal);
} // namespace

// Several albums take precedence over the list of problems: when both were found, the missing
// fields are not mentioned until a later check.
juce::String ReportFileSelector::Check::alertMessage() const
{
    if (multipleAlbums)
        return "Multiple album/EP names were found in the selected RIN files.\n\nList the exact same Album/EP/Release Name in "
               "every recording of a release. Try the \"Write to all loaded RINS\" button in the Release Details section.";

    juce::String message ("The following files contain incomplete information:\n\n");

    for (const auto& problem : problems)
        message << problem << "\n";

    return message + "\nThe missing information must be added before generating a report.";
}

// Goes through every file even after a problem, so one message can name them all. An empty list
// finds no problem and passes with no rows.
ReportFileSelector::Check ReportFileSelector::checkRinCompleteness (const ReportType& type, const juce::Array<juce::File>& files)
{
    Check check;
    juce::String firstAlbum;

    for (const auto& file : files)
    {
        const auto loaded = zarn::loadRinFile (file);
        // A file that can't be loaded is no separate error: the recording of a default Rin takes
        // its place and goes through the same checks.
        const auto recording = loaded.loaded ? loaded.rin.recording : zarn::Rin().recording;
        const auto name = fileNameOf (file.getFullPathName());
        const auto album = recording.albumRef.album.album_title.get();

        if (recording.artist_name.get().isEmpty())
            check.problems.add (name + "  -  Missing Artist Name");

        if (recording.title.get().isEmpty())
            check.problems.add (name + "  -  Missing Song Title");

        if (type.labelReport && album.isEmpty())
            check.problems.add (name + "  -  Missing Album/EP Name");

        if (album.isNotEmpty())
        {
            // The first album title found is what later ones are compared with, exactly and with
            // case: "Blue" and "blue" count as two. Files without a title are left out, so "Blue",
            // "", "Blue" is one album.
            if (firstAlbum.isEmpty())
                firstAlbum = album;
            else if (album != firstAlbum)
                check.multipleAlbums = true;
        }

        check.rows.emplace_back (file.getFullPathName(), recording);
    }

    // One bad file drops the rows of the good ones too, so a caller can't show part of a set.
    if (! check.passed())
        check.rows.clear();

    return check;
}

ReportFileSelector::ReportFileSelector (ReportRequest* requestToUse, zarn::Prompts& promptsToUse)
    : zarn::ViewportChild ("Select RINs"), request (requestToUse), prompts (promptsToUse)
{
    addAndMakeVisible (selectButton);
    addAndMakeVisible (table);
    selectButton.onClick = [this] { chooseFiles(); };
    // The icon is not loaded by the constructor; it comes when the viewport shows this component
    // or updateIcon() is called.
    onShownInViewport = [this] { updateIcon(); };
}

void ReportFileSelector::chooseFiles()
{
    const auto id = request->reportType.id;
    const auto single = id == 1 || id == 4 || id == 8;
    const zarn::Prompts::FileRequest fileRequest { juce::String ("Select RIN file") + (single ? "" : "s") + "...", {}, "*.rin" };
    // Both kinds of prompt end here. The SafePointer covers a selector deleted while the dialog
    // was open.
    const auto apply = [safe = juce::Component::SafePointer<ReportFileSelector> (this)] (const juce::Array<juce::File>& chosen) {
        if (safe == nullptr)
            return;

        safe->request->files = chosen;
        safe->refresh();
    };

    if (single)
        prompts.chooseFileToOpen (fileRequest, [apply] (const juce::File& chosen) {
            // An empty File becomes an empty array, not an array holding one file without a path,
            // which would go on to be checked.
            apply (chosen == juce::File() ? juce::Array<juce::File>() : juce::Array<juce::File> { chosen });
        });
    else
        prompts.chooseFilesToOpen (fileRequest, apply);
}

void ReportFileSelector::refresh()
{
    // Cleared before the check, so a set that fails leaves no rows of the previous choice.
    table.clearRows();
    const auto check = checkRinCompleteness (request->reportType, request->files);

    if (check.passed())
    {
        for (const auto& [path, recording] : check.rows)
            table.addReportFileRow (path, recording);

        // The new rows can change the wrapping and the height, so the layout runs from the table
        // outwards to the wizard. The calls are explicit because setBounds with an unchanged size
        // does not call resized() in JUCE.
        table.resized();
        resized();

        if (auto* container = zarn::findViewportParent (this))
            container->resized();

        if (auto* page = getParentComponent())
        {
            page->resized();

            if (auto* wizard = page->getParentComponent())
                wizard->resized();
        }
    }
    else if (isShowing())
    {
        showIncompleteRinAlert (check);
    }

    // Comes last, so a listener finds the table already filled or emptied.
    if (onChecked != nullptr)
        onChecked (check.passed());
}

void ReportFileSelector::showIncompleteRinAlert (const Check& check)
{
    prompts.tell ({ "Cannot generate report", check.alertMessage() });
}

void ReportFileSelector::updateIcon()
{
    // The current icon is moved in and either comes back or is replaced, so icon must be assigned
    // from the result.
    icon = ReportKindHeading::updatedIcon (request->reportType, std::move (icon));
    repaint();
}

int ReportFileSelector::getNarrowestWidth()
{
    return 2 * exportMarginFor (0) + table.getNarrowestWidth();
}

int ReportFileSelector::getContentHeight()
{
    // The cells may wrap into taller rows at the width the table will have.
    const auto tableWidth = juce::jmax (0, getWidth() - 2 * exportMarginFor (getWidth()));
    // This getter resizes the table on purpose: a new width runs the table's resized(), which
    // settles the row height read below. Read earlier, it would belong to the old width.
    table.setSize (tableWidth, table.getHeight());

    auto& list = table.getTable();
    auto height = list.getHeaderHeight() + table.getData().getNumRows() * list.getRowHeight() + heightBesideRows;

    // Columns that can't read whole even wrapped are scrolled sideways, under the last row.
    if (table.getNarrowestWidth() > tableWidth)
        height += list.getViewport()->getScrollBarThickness();

    return height;
}

void ReportFileSelector::paint (juce::Graphics& g)
{
    const auto width = getWidth();
    const auto sideMargin = exportMarginFor (width);
    g.fillAll (juce::Colours::white);
    g.setColour (outlineColour);
    g.drawRect (getLocalBounds(), 1);
    g.fillRect (sideMargin, ruleY, juce::jmax (0, width - 2 * sideMargin), 2);

    // The heading's band is 35 - 16 = 19 px high and starts at 33, so it is centred on the
    // button's row.
    ReportKindHeading::draw (g, width - sideMargin - 8, buttonTop + 8, width - 2 * sideMargin - 16, buttonHeight - 16,
                             icon.get(), request->reportType.title);
}

void ReportFileSelector::resized()
{
    const auto sideMargin = exportMarginFor (getWidth());
    const auto width = juce::jmax (0, getWidth() - 2 * sideMargin);
    // The height gives way in a low component: at 70 px the button gets 70 - 50 = 20 px.
    selectButton.setBounds (sideMargin, buttonTop, juce::jmin (width, buttonWidth), juce::jlimit (0, buttonHeight, getHeight() - 2 * buttonTop));
    table.setBounds (sideMargin, tableTop, width, juce::jmax (0, getHeight() - tableTop - bottomMargin));
}
