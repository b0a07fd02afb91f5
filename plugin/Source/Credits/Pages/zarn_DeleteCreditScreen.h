#pragma once

#include "Frame/zarn_ConfirmationPopupComponent.h"

/** "DELETE CREDIT": asks before the current credit is removed from the credit list. */
class DeleteCreditScreen : public ConfirmationPopupComponent
{
public:
    DeleteCreditScreen (juce::ValueTree& stateRoot, juce::UndoManager* creditUndo, juce::UndoManager* pageUndo);

    /** Removes the current credit (no undo) and clears the current credit; the studios and
        publishers it brought stay. */
    void deleteCurrentCredit();

    void confirmed() override { deleteCurrentCredit(); }
    void cancelButtonClicked() override;
};
