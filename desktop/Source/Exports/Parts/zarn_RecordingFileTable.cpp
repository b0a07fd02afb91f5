/*
 * Shows recordings as a stack of rows in a table, framed by a panel with a select button. Heights
 * travel outwards: each row states its height for a width, the table adds them up, and the panel
 * adds its frame. Adding or removing a row lays out only the table itself, so the owner calls
 * layOutAround afterwards to let the page and its containers take up the new height.
 */
#include "zarn_RecordingFileTable.h"

#include "zarn_ReportKindHeading.h"

namespace
{
const juce::Colour ruleColour (zarn::Palette::charcoal);
const juce::Colour headingColour (zarn::Palette::darkText);
const juce::Colour shadedColour (zarn::Palette::shadedRow);
constexpr int sideMargin = 50;
constexpr int buttonTop = 25;
constexpr int selectWidth = 185;
constexpr int selectHeight = 40;
constexpr int tableTop = 75;
constexpr int bottomMargin = 25;
constexpr int tableHeaderHeight = 40;
constexpr int panelExtraHeight = 160;
} // namespace

juce::String fileNameOf (const juce::String& path)
{
    // Cuts at both separators, so paths of either style work: "takes\song.rin" and
    // "takes/song.rin" both give "song.rin". A text without separators comes back whole.
    return path.fromLastOccurrenceOf ("/", false, false).fromLastOccurrenceOf ("\\", false, false);
}

void layOutAround (juce::Component& page)
{
    // JUCE calls resized by itself only when the size changes, and a new content height alone does
    // not do that, so it is called directly, from the page outwards.
    page.resized();

    if (auto* container = zarn::findViewportParent (&page))
        container->resized();

    if (auto* top = page.getTopLevelComponent(); top != nullptr && top != &page)
        top->resized();
}

//==============================================================================
RecordingFileRow::RecordingFileRow (const juce::String& filePath, bool isShaded) : path (filePath), shaded (isShaded)
{
    setLookAndFeel (&theme);
    nameLabel.setText (fileNameOf (path), juce::dontSendNotification);
    nameLabel.setColour (juce::Label::backgroundColourId, juce::Colours::transparentBlack);
    // Keeps long names from being squeezed horizontally to fit.
    nameLabel.setMinimumHorizontalScale (1.0f);
    addAndMakeVisible (nameLabel);
}

RecordingFileRow::~RecordingFileRow()
{
    // The theme must be detached before it is destroyed: JUCE expects that no component still uses
    // a LookAndFeel by then.
    setLookAndFeel (nullptr);
}

// This version takes one line at any width; the parameter serves rows whose height depends on it.
int RecordingFileRow::getHeightFor (int)
{
    return lineHeight;
}

void RecordingFileRow::paint (juce::Graphics& g)
{
    if (shaded)
        g.fillAll (shadedColour);
}

//==============================================================================
RecordingFileTable::RecordingFileTable (float heading) : zarn::ViewportChild ("Selected Recording"), headingHeight (heading)
{
}

void RecordingFileTable::addRow (std::unique_ptr<RecordingFileRow> row)
{
    addAndMakeVisible (*rows.add (row.release()));
    resized();
}

// Deletes the row, so a row's own callback should go through releaseRow instead. A null or foreign
// pointer changes nothing and returns false.
bool RecordingFileTable::removeRow (RecordingFileRow* row)
{
    if (! rows.contains (row))
        return false;

    removeChildComponent (row);
    rows.removeObject (row);
    resized();
    return true;
}

std::unique_ptr<RecordingFileRow> RecordingFileTable::releaseRow (RecordingFileRow* row)
{
    if (! rows.contains (row))
        return {};

    removeChildComponent (row);
    // The false keeps the object alive; ownership passes to the caller through the returned
    // pointer.
    rows.removeObject (row, false);
    resized();
    return std::unique_ptr<RecordingFileRow> (row);
}

void RecordingFileTable::clearRows()
{
    for (auto* row : rows)
        removeChildComponent (row);

    rows.clear();
    resized();
}

int RecordingFileTable::getContentHeight()
{
    auto height = tableHeaderHeight;

    // Measured at the current width, so the table must have its width before this is asked.
    for (auto* row : rows)
        height += row->getHeightFor (getWidth());

    return height;
}

void RecordingFileTable::paint (juce::Graphics& g)
{
    g.setColour (ruleColour);
    g.fillRect (0, 0, getWidth(), 2);
    g.setColour (headingColour);
    g.setFont (zarn::Fonts::getMontserratSemiBold().withHeight (headingHeight));
    g.drawText ("Selected Recording", 0, 10, 150, 25, juce::Justification::centredLeft, true);
}

void RecordingFileTable::resized()
{
    auto y = tableHeaderHeight;

    for (auto* row : rows)
    {
        const auto height = row->getHeightFor (getWidth());
        // Rows past the bottom edge are cut, down to no height. In a table 110 high with two rows
        // of 50, the second starts at 90 and gets 20.
        row->setBounds (0, y, getWidth(), juce::jlimit (0, height, getHeight() - y));
        y += height;
    }
}

//==============================================================================
RecordingSelectionComponent::RecordingSelectionComponent (const juce::String& name, const ReportType& kind,
                                                          float tableHeadingHeight, int titleInset)
    : zarn::ViewportChild (name), type (kind), titleRightInset (titleInset), table (tableHeadingHeight)
{
    addAndMakeVisible (selectButton);
    addAndMakeVisible (table);
    // The callback is looked up at each click, so the owner can set it after construction.
    selectButton.onClick = [this] {
        if (onSelectRecording != nullptr)
            onSelectRecording();
    };

    onShownInViewport = [this] { updateIcon(); };
    updateIcon();
}

void RecordingSelectionComponent::updateIcon()
{
    // The old icon is handed over and replaced by the result, so the member must not be used in
    // between.
    icon = ReportKindHeading::updatedIcon (type, std::move (icon));
    repaint();
}

int RecordingSelectionComponent::getContentHeight()
{
    // A row's buttons may go under its name: its height is asked at the width it will have.
    table.setSize (juce::jmax (0, getWidth() - 2 * sideMargin), table.getHeight());
    // One row of 50 makes the table 90 and the panel 90 - 40 + 160 = 210. resized then offers the
    // table up to 210 - 75 - 25 = 110, so it fits.
    return table.getContentHeight() - tableHeaderHeight + panelExtraHeight;
}

void RecordingSelectionComponent::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::white);
    g.setColour (ruleColour);
    g.drawRect (getLocalBounds(), 1);
    ReportKindHeading::draw (g, getWidth() - titleRightInset, 33, getWidth() - 2 * sideMargin, 19, icon.get(), type.title);
}

void RecordingSelectionComponent::resized()
{
    const auto width = juce::jmax (0, getWidth() - 2 * sideMargin);
    selectButton.setBounds (sideMargin, buttonTop, juce::jmin (width, selectWidth),
                            juce::jlimit (0, selectHeight, getHeight() - 2 * buttonTop));
    // The inner jmax keeps the upper limit from going below zero in a panel less than 100 high, as
    // jlimit needs its limits in order.
    table.setBounds (sideMargin, tableTop, width,
                     juce::jlimit (0, juce::jmax (0, getHeight() - tableTop - bottomMargin), table.getContentHeight()));
}
