#pragma once

#include "Credits/Model/zarn_CreditWriteBack.h"
#include "Frame/zarn_ScreenBases.h"

/**
    The base of the credit pages: their exit button shows the exit confirmation over the page,
    and their fields are written back on close by the rule of CreditWriteBack.

    A page names its fields to fieldsOnClose in its constructor, calls fieldsOnClose.loaded()
    (or loadedCurrentCredit()) whenever it has loaded them from a credit or cleared them for a
    new one, fieldsOnClose.saved() after its next has written them, and
    fieldsOnClose.writeChangedFields() first thing in its destructor.
*/
class AddCreditBaseComponent : public OVBaseComponent
{
public:
    AddCreditBaseComponent (juce::ValueTree& stateRoot, juce::UndoManager* creditUndo, juce::UndoManager* pageUndo);

    /** Makes the editor's "ExitCreditScreen" visible on top, leaving the page shown and the
        root's currentComponent as it is. */
    void exitButtonClicked() override;

    /** Whether the current credit has, in any of its studios' role lists, a role that reads
        "songwriter", "composer" or "lyricist" ignoring case. False without a current credit. */
    bool creditHasSongwriterRole() const;
    static bool creditHasSongwriterRole (const juce::ValueTree& root);

protected:
    /** The child of CreditGroup whose creditUUID is the current one, or an invalid tree. */
    juce::ValueTree currentCredit() const;

    /** The undo manager of the page's confirmed writes to the current credit: the credit undo
        manager while it is being modified, none for a new credit. */
    juce::UndoManager* creditEditUndoManager() const;

    /** Whether the tree is the current credit and the property its isBeingModified, now true:
        the credit list has begun modifying it. */
    bool modificationBegan (const juce::ValueTree& tree, const juce::Identifier& property) const;

    /** Whether the tree is the credit group and a credit was added to it. */
    bool isCreditGroup (const juce::ValueTree& tree) const;

    CreditWriteBack fieldsOnClose;
};
