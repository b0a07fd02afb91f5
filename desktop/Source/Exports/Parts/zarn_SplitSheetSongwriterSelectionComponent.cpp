/*
 * Offers the songwriters of a recording in a drop-down and tells its owner through a callback when
 * the choice changes. The prompt shown without a choice follows the list: it asks for a recording
 * until a name has been added, and again after clearing. The caption is painted, not a child, and
 * the box sits at a fixed place beside it.
 */
#include "zarn_SplitSheetSongwriterSelectionComponent.h"

namespace
{
const juce::Colour outlineColour (zarn::Palette::charcoal);
const juce::Colour inkColour (zarn::Palette::darkText);
} // namespace

SplitSheetSongwriterSelectionComponent::SplitSheetSongwriterSelectionComponent()
{
    box.setTextWhenNothingSelected ("Select recording to populate");
    box.onChange = [this] {
        if (onControllingWriterChanged != nullptr)
            onControllingWriterChanged();
    };
    addAndMakeVisible (box);
}

void SplitSheetSongwriterSelectionComponent::addSongwriter (const zarn::Participant& participant)
{
    const auto name = participant.name.get();

    if (name.isEmpty())
        return;

    // Ids start at 1 because a ComboBox keeps 0 for "nothing selected".
    box.addItem (name, box.getNumItems() + 1);
    box.setTextWhenNothingSelected ("Select controlling songwriter");
}

void SplitSheetSongwriterSelectionComponent::clearSongwriters()
{
    // Without the notification, emptying the list doesn't call onControllingWriterChanged.
    box.clear (juce::dontSendNotification);
    box.setTextWhenNothingSelected ("Select recording to populate");
}

void SplitSheetSongwriterSelectionComponent::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::white);
    g.setColour (outlineColour);
    g.drawRect (getLocalBounds(), 1);
    g.setColour (inkColour);
    g.setFont (zarn::Fonts::getMontserratSemiBold().withHeight (17.0f));
    g.drawText ("Select controlling writer", 50, 0, juce::jmax (0, getWidth() - 100), getHeight(), juce::Justification::centredLeft, true);
}

void SplitSheetSongwriterSelectionComponent::resized()
{
    box.setBounds (300, 20, 300, juce::jmax (0, getHeight() - 40));
}
