/*
 * Carries out the answer to the delete question: confirming removes the credit, and both answers
 * empty currentCreditUUID and hide the popup, so no credit stays selected afterwards.
 */
#include "zarn_DeleteCreditScreen.h"

#include "Credits/Model/zarn_CreditTree.h"
#include "Processor/zarn_StateIds.h"

DeleteCreditScreen::DeleteCreditScreen (juce::ValueTree& stateRoot, juce::UndoManager* creditUndo, juce::UndoManager* pageUndo)
    : ConfirmationPopupComponent (stateRoot, creditUndo, pageUndo, "DELETE CREDIT",
                                  "Are you sure you want to delete this credit? The credit information will be lost.",
                                  "DELETE", 104)
{
}

void DeleteCreditScreen::deleteCurrentCredit()
{
    auto group = state.getChildWithName (StateIds::CreditGroup);
    // The credit is looked up and removed before currentCreditUUID is emptied, since that property
    // records which credit is current.
    group.removeChild (CreditTree::findCurrentCredit (state), nullptr);
    group.setProperty (StateIds::currentCreditUUID, juce::String(), nullptr);
    setVisible (false);
}

void DeleteCreditScreen::cancelButtonClicked()
{
    state.getChildWithName (StateIds::CreditGroup).setProperty (StateIds::currentCreditUUID, juce::String(), nullptr);
    setVisible (false);
}
