/*
 * Builds a hidden popup on PopupBaseComponent, which supplies CANCEL and the background. A
 * subclass implements confirmed, which the confirm button's click runs, and can call showScreen
 * there to move to another page.
 */
#include "zarn_ConfirmationPopupComponent.h"

#include "zarn_Artwork.h"
#include "zarn_ScreenNavigator.h"

ConfirmationPopupComponent::ConfirmationPopupComponent (juce::ValueTree& stateRoot, juce::UndoManager* creditUndo,
                                                        juce::UndoManager* pageUndo, const juce::String& title,
                                                        const juce::String& message, const juce::String& confirmCaption,
                                                        int captionWidth)
    : PopupBaseComponent (stateRoot, creditUndo, pageUndo)
{
    // Despite the names, the title uses secondFont at 32 and the message titleFont at 28. The
    // heights are set first because the labels take their fonts just below.
    titleFont.setHeight (28.0f);
    secondFont.setHeight (32.0f);

    ScreenParts::addLabels (*this, { { &titleLabel, "" } }, secondFont, juce::Justification::centred);
    ScreenParts::addLabels (*this, { { &messageLabel, "" } }, titleFont, juce::Justification::centred);
    titleLabel.setText (title, juce::dontSendNotification);
    messageLabel.setText (message, juce::dontSendNotification);

    // captionWidth is in picture pixels, twice the on-screen size: 138 would fill the button's 69.
    const auto picture = Artwork::lettering (confirmCaption, captionWidth, 64);
    ScreenParts::setPictures (confirmButton, picture, picture, ScreenColours::hoverOverlay);
    addAndMakeVisible (confirmButton);
    confirmButton.onClick = [this] { confirmed(); };
    setVisible (false);
}

void ConfirmationPopupComponent::resized()
{
    // The base places CANCEL, whose box centres on y 663, as the confirm button's does.
    PopupBaseComponent::resized();
    titleLabel.setBounds (0, 22, getWidth(), 32);
    messageLabel.setBounds (79, 115, 293, 96);
    confirmButton.setBounds (300, 647, 69, 32);
}

void ConfirmationPopupComponent::showScreen (const juce::String& screenName)
{
    if (auto* editor = getParentComponent())
        ScreenNavigator::showScreen (*editor, state, screenName);
}
