/*
 * Creates, finds and empties the four lists of a form. listTypes() is the one place that names
 * them, so creating and resetting cover the same set.
 */
#include "zarn_UnionFormLists.h"

#include "zarn_UnionFormIds.h"

namespace zarn::UnionFormLists
{
namespace
{
const juce::Array<juce::Identifier>& listTypes()
{
    static const juce::Array<juce::Identifier> types {
        IDs::RIN_FILE_LIST, UnionIds::RECORDING_LIST, UnionIds::SESSION_TIME_LIST, UnionIds::PROFESSIONAL_LIST
    };
    return types;
}
} // namespace

juce::ValueTree getList (juce::ValueTree& form, const juce::Identifier& type)
{
    return form.getOrCreateChildWithName (type, nullptr);
}

void appendEmptyLists (juce::ValueTree& form)
{
    // Nothing checks for existing lists: a second call would add a second set, of which getList
    // finds only the first.
    for (const auto& type : listTypes())
        form.appendChild (juce::ValueTree (type), nullptr);
}

void resetForm (juce::ValueTree& form, const juce::ValueTree& defaults, juce::UndoManager* undoManager)
{
    form.copyPropertiesFrom (defaults, undoManager);

    for (const auto& type : listTypes())
        getList (form, type).removeAllChildren (undoManager);
}
} // namespace zarn::UnionFormLists
