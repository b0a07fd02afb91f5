/*
 * Draws a dimmed overlay with a centred white box for editing one release's notes and reports the
 * result through the SAVE listener. A caller names the release with setAlbum and fills the editor
 * itself. Both paint and resized place things from boxHeight(), so box and controls move together.
 */
#include "zarn_DescriptionComponent.h"

DescriptionComponent::DescriptionComponent (juce::Button::Listener* saveListener) : listener (saveListener)
{
    titleLabel.setJustificationType (juce::Justification::centred);
    saveButton.setClickingTogglesState (false);
    cancelButton.setClickingTogglesState (false);

    addAndMakeVisible (titleLabel);
    addAndMakeVisible (notesEditor);
    addAndMakeVisible (saveButton);
    addAndMakeVisible (cancelButton);

    if (listener != nullptr)
        saveButton.addListener (listener);

    // JUCE calls a button's listeners before its onClick, so the listener still finds the text and
    // the overlay visible when SAVE is clicked.
    saveButton.onClick = [this] { setVisible (false); };
    cancelButton.onClick = [this] {
        notesEditor.clear();
        setVisible (false);
    };
}

DescriptionComponent::~DescriptionComponent()
{
    if (listener != nullptr)
        saveButton.removeListener (listener);
}

void DescriptionComponent::setAlbum (const juce::String& title, int index)
{
    albumTitle = title;
    releaseIndex = index;
    titleLabel.setText ("Edit liner notes for '" + title + "':", juce::dontSendNotification);
}

void DescriptionComponent::paint (juce::Graphics& g)
{
    g.fillAll (zarn::Palette::popupShade);
    g.setColour (juce::Colours::white);
    const auto c = (float) boxHeight();
    g.fillRoundedRectangle ((float) getWidth() / 2.0f - 225.0f, (float) getHeight() / 2.0f - c / 2.0f, 450.0f, c, 30.0f);
}

void DescriptionComponent::resized()
{
    const auto c = boxHeight();
    const auto x = getWidth() / 2;
    const auto top = getHeight() / 2 - c / 2;

    titleLabel.setBounds (x - 220, top + 25, 440, 75);
    // With the full box height of 400 the editor gets 180; at 220 or less it shrinks to nothing
    // rather than going negative.
    notesEditor.setBounds (x - 210, top + 110, 420, juce::jmax (0, c - 220));
    saveButton.setBounds (x - 145, top + c - 75, 100, 50);
    cancelButton.setBounds (x + 45, top + c - 75, 100, 50);
}
