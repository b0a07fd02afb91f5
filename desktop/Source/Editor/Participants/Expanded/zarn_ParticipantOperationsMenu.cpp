/*
 * Shows four buttons and packs them from the right edge leftwards on each resize.
 */
#include "zarn_ParticipantOperationsMenu.h"

ParticipantOperationsMenu::ParticipantOperationsMenu()
{
    addAndMakeVisible (doneButton);
    addAndMakeVisible (deleteButton);
    addAndMakeVisible (loadFromUrlButton);
    addAndMakeVisible (addToAllButton);
}

ParticipantOperationsMenu::~ParticipantOperationsMenu() = default;

void ParticipantOperationsMenu::resized()
{
    auto area = getLocalBounds();
    area.removeFromRight (juce::jmin (20, area.getWidth()));

    auto place = [&area] (juce::Component& button, int width, int gapAfter) {
        button.setBounds (area.removeFromRight (juce::jmin (width, area.getWidth())));
        area.removeFromRight (juce::jmin (gapAfter, area.getWidth()));
    };

    // The full row needs 615 pixels with the margin. In a narrower component the last button
    // placed shrinks first: at 500, addToAllButton gets 85 instead of 200.
    place (doneButton, 100, 15);
    place (deleteButton, 100, 15);
    place (loadFromUrlButton, 150, 15);
    place (addToAllButton, 200, 0);
}
