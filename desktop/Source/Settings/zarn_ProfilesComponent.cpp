/*
 * Lays out the profile buttons in one row near the bottom of their box, and supplies the frame and
 * title painting that the settings boxes share.
 */
#include "zarn_ProfilesComponent.h"

namespace
{
constexpr int rowOffsetFromBottom = 65;
constexpr int rowHeight = 40;
constexpr int margin = 50;
constexpr int maximumButtonWidth = 170;
constexpr int buttonGap = 10;
} // namespace

void paintSettingsBox (juce::Graphics& g, juce::Component& box, const juce::String& title)
{
    g.fillAll (juce::Colours::white);
    g.setColour (zarn::Palette::midGrey);
    g.drawRect (box.getLocalBounds(), 1);

    g.setColour (zarn::Palette::darkText);
    g.setFont (zarn::Fonts::getMontserratBold().withHeight (18.0f));
    g.drawText (title,
                juce::Rectangle<int> (50, 25, juce::jmax (0, box.getWidth() - 100), juce::jmax (0, box.getHeight() - 50)),
                juce::Justification::topLeft, false);
}

ProfilesComponent::ProfilesComponent()
{
    addAndMakeVisible (exportButton);
    addAndMakeVisible (importButton);
    addAndMakeVisible (deleteButton);
}

void ProfilesComponent::paint (juce::Graphics& g)
{
    paintSettingsBox (g, *this, "Role Profiles");
}

void ProfilesComponent::resized()
{
    // At a height of 125 the row runs from y 60 to 100. Below 65 it starts at the top, and it
    // shrinks once the box is under 40.
    const auto top = juce::jmax (0, getHeight() - rowOffsetFromBottom);
    const auto height = juce::jlimit (0, rowHeight, getHeight() - top);
    auto row = juce::Rectangle<int> (margin, top, juce::jmax (0, getWidth() - 2 * margin), height);

    for (juce::Component* button : { (juce::Component*) &exportButton, (juce::Component*) &importButton,
                                     (juce::Component*) &deleteButton })
    {
        // removeFromLeft takes no more than what is left, so a narrow box shrinks the last button
        // first: a box 500 wide has a row of 400, giving 170, 170 and 40.
        button->setBounds (row.removeFromLeft (maximumButtonWidth));
        row.removeFromLeft (buttonGap);
    }
}
