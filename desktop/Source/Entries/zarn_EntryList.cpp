#include "zarn_EntryList.h"

namespace
{
constexpr int titleY = 25;
constexpr int titleHeight = 35;
constexpr int headingY = 70;
constexpr int headingHeight = 25;
} // namespace

EntryList::EntryList (const juce::String& listTitle) : title (listTitle)
{
}

void EntryList::showRow (EntryRow& row)
{
    row.getActionsBox().addListener (this);
    addAndMakeVisible (row);

    // Only the new row is placed: laying out every row for each one added grows with the square
    // of a long list. The owner lays out the page once the list is filled.
    const auto index = getNumRows() - 1;
    row.setBounds (sideMargin, juce::jmin (getHeight(), headHeight) + index * rowHeight,
                   juce::jmax (0, getWidth() - 2 * sideMargin), rowHeight);
}

EntryRow* EntryList::findRow (const juce::ComboBox* menu) const
{
    for (int i = 0; i < getNumRows(); ++i)
        if (auto* row = getRow (i); &row->getActionsBox() == menu)
            return row;

    return nullptr;
}

void EntryList::resized()
{
    auto area = getLocalBounds().withTrimmedTop (juce::jmin (getHeight(), headHeight));
    const auto width = juce::jmax (0, getWidth() - 2 * sideMargin);

    for (int i = 0; i < getNumRows(); ++i)
        getRow (i)->setBounds (area.removeFromTop (rowHeight).withX (sideMargin).withWidth (width));
}

void EntryList::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::white);
    g.setColour (juce::Colours::black);
    g.drawRect (getLocalBounds(), 1);

    const auto innerWidth = juce::jmax (0, getWidth() - 2 * sideMargin);

    g.setFont (zarn::Fonts::getAlteDin1451().withHeight (26.0f));
    g.drawText (title, sideMargin, titleY, innerWidth, titleHeight, juce::Justification::centredLeft, false);

    g.setFont (zarn::Fonts::getMontserratSemiBold().withHeight (20.0f));
    g.drawText ("Actions", getWidth() - 200, 80, 130, 5, juce::Justification::centred, false);
    paintHeadings (g, innerWidth);
}

void EntryList::drawHeading (juce::Graphics& g, const juce::String& text, int x, int width)
{
    // A list narrower than its columns has no room for this one.
    if (width <= 0)
        return;

    g.drawText (text, x, headingY, width, headingHeight, juce::Justification::centredLeft, false);
}
