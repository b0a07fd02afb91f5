#pragma once

#include "zarn_ScreenBases.h"

/** A popup that asks before something is lost: a title, a message, CANCEL and a confirm button
    with the given caption. It starts hidden and hides itself when answered. */
class ConfirmationPopupComponent : public PopupBaseComponent
{
public:
    ConfirmationPopupComponent (juce::ValueTree& stateRoot, juce::UndoManager* creditUndo, juce::UndoManager* pageUndo,
                                const juce::String& title, const juce::String& message, const juce::String& confirmCaption,
                                int captionWidth);

    void resized() override;

    /** The confirm button's click. */
    virtual void confirmed() = 0;

    juce::Label titleLabel, messageLabel;
    juce::ImageButton confirmButton;
    using PopupBaseComponent::cancelButton;

protected:
    /** Shows the editor's screen of this name as the pages do. */
    void showScreen (const juce::String& screenName);
};
