#pragma once

#include <juce_data_structures/juce_data_structures.h>

/** Tree types and property keys of the editor's working state, declared once. */
namespace EditorIDs
{
inline const juce::Identifier EDITOR_STATE { "EDITOR_STATE" };
inline const juce::Identifier EDITOR_RIN { "EDITOR_RIN" };

inline const juce::Identifier selected_tab { "selected_tab" };
inline const juce::Identifier selected_rin_file { "selected_rin_file" };
inline const juce::Identifier has_been_modified { "has_been_modified" };
inline const juce::Identifier participant_role_filter { "participant_role_filter" };
inline const juce::Identifier participant_search_term { "participant_search_term" };
} // namespace EditorIDs
