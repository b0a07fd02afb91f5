/*
 * Frames the editing of one credit between two clearings of the histories. The isBeingModified
 * flag that beginModifying sets decides what follows: while it is set, creditEditUndoManager sends
 * confirmed writes through the credit history, and abandonCurrentCredit rolls that history back
 * instead of removing the credit.
 */
#include "zarn_CreditEditing.h"

#include "zarn_CreditIds.h"
#include "zarn_CreditTree.h"
#include "Processor/zarn_StateIds.h"

void CreditEditing::clearUndoHistories (juce::UndoManager* creditUndo, juce::UndoManager* pageUndo)
{
    for (auto* undo : { creditUndo, pageUndo })
        if (undo != nullptr)
            undo->clearUndoHistory();
}

juce::ValueTree CreditEditing::addCredit (juce::ValueTree& root, juce::UndoManager* creditUndo, juce::UndoManager* pageUndo)
{
    clearUndoHistories (creditUndo, pageUndo);
    return CreditTree::addCredit (root);
}

void CreditEditing::beginModifying (juce::ValueTree& root, const juce::String& creditUUID, juce::UndoManager* creditUndo,
                                    juce::UndoManager* pageUndo)
{
    auto group = root.getChildWithName (StateIds::CreditGroup);
    group.setProperty (StateIds::currentCreditUUID, creditUUID, nullptr);
    clearUndoHistories (creditUndo, pageUndo);

    if (creditUndo != nullptr)
        creditUndo->beginNewTransaction();

    // Looked up only after currentCreditUUID is set, because the search goes by it. The flag is
    // then written without undo, so the rollback in abandonCurrentCredit can't take it back.
    auto credit = CreditTree::findCurrentCredit (root);

    if (credit.isValid())
        credit.setProperty (CreditIds::isBeingModified, true, nullptr);
}

void CreditEditing::abandonCurrentCredit (juce::ValueTree& root, juce::UndoManager* creditUndo, juce::UndoManager* pageUndo)
{
    if (pageUndo != nullptr)
        pageUndo->undoCurrentTransactionOnly();

    auto group = root.getChildWithName (StateIds::CreditGroup);
    auto credit = CreditTree::findCurrentCredit (root);

    if (credit.isValid() && (bool) credit[CreditIds::isBeingModified])
    {
        // Steps back through all transactions recorded since beginModifying emptied the history; a
        // failing undo() ends the loop too.
        if (creditUndo != nullptr)
            while (creditUndo->canUndo() && creditUndo->undo())
            {}

        clearUndoHistories (creditUndo, pageUndo);
        credit.setProperty (CreditIds::isReadyToLoad, true, nullptr);
        return;
    }

    // A new credit's writes had no undo manager, so it is removed whole. With an empty
    // currentCreditUUID the look-up finds nothing, and a credit whose creditUUID is still empty
    // goes instead.
    if (credit.isValid())
        group.removeChild (credit, nullptr);
    else if (group[StateIds::currentCreditUUID].toString().isEmpty())
        group.removeChild (group.getChildWithProperty (CreditIds::creditUUID, juce::String()), nullptr);

    clearUndoHistories (creditUndo, pageUndo);
}

juce::UndoManager* CreditEditing::creditEditUndoManager (const juce::ValueTree& credit, juce::UndoManager* creditUndo)
{
    return (bool) credit[CreditIds::isBeingModified] ? creditUndo : nullptr;
}
