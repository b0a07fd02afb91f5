/*
 * Draws a titled block of text lines, or an icon with an alert text when there are none. The lines
 * come from the subclass's getItems; refresh stores them in items, which paint and
 * getContentHeight read without going back to the tree. The first refresh belongs in the
 * subclass's constructor, because a virtual call made during the base constructor would not reach
 * the subclass's getItems.
 */
#include "zarn_CollapsedReferenceList.h"

#include "Editor/Participants/Page/zarn_ParticipantIcons.h"

namespace
{
constexpr int lineHeight = 20;
const juce::Colour titleColour { zarn::Palette::fadedGrey };
} // namespace

CollapsedReferenceList::EmptyListAlertComponent::EmptyListAlertComponent() = default;

CollapsedReferenceList::EmptyListAlertComponent::~EmptyListAlertComponent() = default;

void CollapsedReferenceList::EmptyListAlertComponent::setText (const juce::String& newText)
{
    text = newText;
    repaint();
}

void CollapsedReferenceList::EmptyListAlertComponent::paint (juce::Graphics& g)
{
    const auto w = getWidth();
    const auto h = getHeight();
    const auto iconWidth = juce::jmax (0, juce::jmin (w, h - 5));

    // Looked up when first drawn: most rows of a long page never are.
    if (icon == nullptr)
        icon = zarn::getSharedDrawableFromSvg (ParticipantIcons::getSvg ("WarningIcon.svg"));

    if (icon != nullptr)
        icon->drawWithin (g, juce::Rectangle<int> (0, 0, iconWidth, h).toFloat(), juce::RectanglePlacement::centred, 1.0f);

    // For a size of 200 by 20 the icon is 15 wide and the text starts at 20 with 180 left. The
    // indent stays even if no icon was found.
    const auto x = iconWidth + juce::jmin (5, w - iconWidth);
    g.setColour (zarn::Palette::darkText);
    g.setFont (zarn::Fonts::getMontserratItalic().withHeight (14.0f));
    zarn::ReadingOrder::drawFittedText (g, text, { x, 0, juce::jmax (0, w - x), h }, juce::Justification::centredLeft, 1);
}

CollapsedReferenceList::CollapsedReferenceList (const juce::String& titleText, const juce::ValueTree& treeToWatch)
    : watchedTree (treeToWatch), title (titleText)
{
    watchedTree.addListener (this);
    addAndMakeVisible (emptyListAlert);
}

CollapsedReferenceList::~CollapsedReferenceList()
{
    watchedTree.removeListener (this);
}

void CollapsedReferenceList::setEmptyListText (const juce::String& text)
{
    emptyListAlert.setText (text);
}

void CollapsedReferenceList::refresh()
{
    items = getItems();
    emptyListAlert.setVisible (items.isEmpty());
    repaint();

    // resized() passes over a hidden alert, so one that has just become visible gets its bounds
    // here, after setVisible.
    if (items.isEmpty())
        resized();
}

void CollapsedReferenceList::paint (juce::Graphics& g)
{
    const auto w = getWidth();
    auto remaining = getHeight();

    g.setColour (titleColour);
    g.setFont (zarn::Fonts::getMontserratBold().withHeight (15.0f));
    g.drawFittedText (title, 0, 0, w, juce::jmin (remaining, lineHeight), juce::Justification::topLeft, 1);

    g.setColour (zarn::Palette::darkText);
    g.setFont (zarn::Fonts::getMontserratItalic().withHeight (14.0f));
    remaining -= lineHeight;

    for (int i = 0; i < items.size() && remaining > 0; ++i)
    {
        const auto h = juce::jmin (remaining, lineHeight);
        zarn::ReadingOrder::drawFittedText (g, items[i], { 0, lineHeight * (i + 1), w, h }, juce::Justification::centredLeft, 1);
        remaining -= h;
    }
}

void CollapsedReferenceList::resized()
{
    // The alert starts below the title: a height of 50 makes it 20 high and leaves 10 free
    // beneath.
    if (emptyListAlert.isVisible())
        emptyListAlert.setBounds (0, lineHeight, getWidth(), juce::jmax (0, getHeight() - 30));
}

int CollapsedReferenceList::getContentHeight()
{
    // Counts the stored lines, so a tree change shows in the height only after refresh.
    return heightFor (items.size());
}
