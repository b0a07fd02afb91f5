/*
 * Leaves the credit flow on confirmation by abandoning the current credit and then switching
 * screens; cancelling just hides the popup and changes no data.
 */
#include "zarn_ExitCreditScreen.h"

#include "Credits/Model/zarn_CreditEditing.h"
#include "Processor/zarn_ScreenIds.h"

ExitCreditScreen::ExitCreditScreen (juce::ValueTree& stateRoot, juce::UndoManager* creditUndo, juce::UndoManager* pageUndo)
    : ConfirmationPopupComponent (stateRoot, creditUndo, pageUndo, "EXIT CREDIT SCREEN",
                                  "Are you sure you want to exit the current credit addition/modification? Any new "
                                  "information entered will be lost.",
                                  "EXIT", 64)
{
}

void ExitCreditScreen::confirmExit()
{
    // Runs before the screen change, so the credit list appears with the abandoned edits already
    // gone.
    CreditEditing::abandonCurrentCredit (state, creditUndoManager, pageUndoManager);
    showScreen (ScreenIds::CreditScreenComponent);
}

void ExitCreditScreen::cancelButtonClicked()
{
    setVisible (false);
}
