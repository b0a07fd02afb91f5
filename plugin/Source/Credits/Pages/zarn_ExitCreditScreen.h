#pragma once

#include "Frame/zarn_ConfirmationPopupComponent.h"

/** "EXIT CREDIT SCREEN": asks before the add/edit-credit flow is left early. */
class ExitCreditScreen : public ConfirmationPopupComponent
{
public:
    ExitCreditScreen (juce::ValueTree& stateRoot, juce::UndoManager* creditUndo, juce::UndoManager* pageUndo);

    /** Drops the page's unsaved edits, rolls a modified credit back or removes a new one
        (CreditEditing::abandonCurrentCredit) and shows the credit list. */
    void confirmExit();

    void confirmed() override { confirmExit(); }
    void cancelButtonClicked() override;
};
