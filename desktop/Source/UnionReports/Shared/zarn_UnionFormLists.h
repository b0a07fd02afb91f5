#pragma once

#include <zarn_rin/zarn_rin.h>

/** The list children that both union form trees share, and what both forms do with them. */
namespace zarn::UnionFormLists
{
/** The first child of the form with the type, appended empty (no undo manager) when missing. */
juce::ValueTree getList (juce::ValueTree& form, const juce::Identifier& type);

/** Appends RIN_FILE_LIST, RECORDING_LIST, SESSION_TIME_LIST and PROFESSIONAL_LIST, empty, in
    this order. */
void appendEmptyLists (juce::ValueTree& form);

/** Copies every property of the defaults into the form and removes all children of the four
    lists (the list trees themselves stay, so views of them stay valid). */
void resetForm (juce::ValueTree& form, const juce::ValueTree& defaults, juce::UndoManager* undoManager);

/** The JSON of each object, in order, as an array (empty for no object). */
template <typename T>
juce::var toJsonArray (const juce::Array<T>& objects)
{
    juce::Array<juce::var> items;

    for (const auto& object : objects)
        items.add (object.toJson());

    return items;
}
} // namespace zarn::UnionFormLists
