/*
 * Writes back to a credit just the fields whose values changed since they were loaded. Each field
 * pairs a reader with a writer; loaded() binds the credit and keeps what the readers return, and
 * writeChangedFields() later compares fresh readings with that and passes the differences on. Once
 * the credit's isReadyToLoad changes, the binding is dropped and nothing more is written until the
 * next load.
 */
#include "zarn_CreditWriteBack.h"

#include "zarn_CreditIds.h"
#include "zarn_CreditTree.h"
#include "Processor/zarn_StateIds.h"

CreditWriteBack::CreditWriteBack (juce::ValueTree& root, juce::UndoManager* undoManager) : state (root), undo (undoManager)
{
    state.addListener (this);
}

CreditWriteBack::~CreditWriteBack()
{
    state.removeListener (this);
}

// An invalid part puts the property on the credit itself. Otherwise the named child is looked up
// at each write, and if it is absent nothing is set.
void CreditWriteBack::addField (const juce::Identifier& part, const juce::Identifier& property, Reader read)
{
    addField (property, std::move (read), [part, property] (juce::ValueTree& target, const juce::var& value, juce::UndoManager* undoManager) {
        auto node = part.isValid() ? target.getChildWithName (part) : target;

        if (node.isValid())
            node.setProperty (property, value, undoManager);
    });
}

void CreditWriteBack::addField (const juce::Identifier& key, Reader read, Writer write)
{
    fields.push_back ({ key, std::move (read), std::move (write), {} });
}

void CreditWriteBack::loaded (const juce::ValueTree& loadedFrom)
{
    credit = loadedFrom;

    // The baseline comes from the readers, not from the credit, so later comparisons are between
    // two readings of the same source.
    for (auto& field : fields)
        field.shown = field.read();
}

void CreditWriteBack::loadedCurrentCredit()
{
    loaded (CreditTree::findCurrentCredit (state));
}

// Renews the baseline of this key alone, so pending changes in fields with other keys still count
// as changed.
void CreditWriteBack::fieldLoaded (const juce::Identifier& property)
{
    for (auto& field : fields)
        if (field.key == property)
            field.shown = field.read();
}

// Makes the present readings the new baseline. writeChangedFields() leaves the baseline alone, so
// without this call the same fields would be written again.
void CreditWriteBack::saved()
{
    loaded (credit);
}

void CreditWriteBack::forget()
{
    credit = {};
}

juce::StringArray CreditWriteBack::changedFields() const
{
    juce::StringArray keys;

    for (const auto& field : fields)
        if (! sameValue (field.read(), field.shown))
            keys.add (field.key.toString());

    return keys;
}

int CreditWriteBack::writeChangedFields()
{
    if (! mayWrite())
        return 0;

    int written = 0;

    for (const auto& field : fields)
    {
        const auto value = field.read();

        if (sameValue (value, field.shown))
            continue;

        field.write (credit, value, undo);
        ++written;
    }

    return written;
}

// Types count as well as values: the number 1 and the text "1" differ, though plain var comparison
// treats them as equal. Arrays are compared element by element so that this holds inside them too;
// an array never equals a non-array.
bool CreditWriteBack::sameValue (const juce::var& a, const juce::var& b)
{
    if (a.isArray() || b.isArray())
    {
        const auto* first = a.getArray();
        const auto* second = b.getArray();

        if (first == nullptr || second == nullptr || first->size() != second->size())
            return false;

        for (int i = 0; i < first->size(); ++i)
            if (! sameValue (first->getReference (i), second->getReference (i)))
                return false;

        return true;
    }

    return a.equalsWithSameType (b);
}

bool CreditWriteBack::mayWrite() const
{
    const auto group = state.getChildWithName (StateIds::CreditGroup);
    // The parent check stops writes to a credit that has been removed from the group, which stays
    // a valid tree as long as it is held here.
    return credit.isValid() && group.isValid() && credit.getParent() == group && ! (bool) credit[CreditIds::isReadyToLoad];
}

// Hears of changes anywhere below the root, so the node is compared too: another credit's flag
// must not end this one's binding.
void CreditWriteBack::valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property)
{
    // The credit's editing has ended: finished, or abandoned and rolled back. The credit list
    // puts the flag back at once, maybe before this hears of it, so any change counts.
    if (property == CreditIds::isReadyToLoad && tree == credit)
        forget();
}
