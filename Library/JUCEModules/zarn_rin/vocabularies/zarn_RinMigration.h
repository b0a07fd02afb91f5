#pragma once

#include <unordered_map>

namespace zarn
{
/**
    Role names of RIN 1.0 files that the current vocabulary renamed or withdrew. All queries
    work on a role's display name (its `detail`) and compare exactly.
*/
namespace RinMigration
{
    /** Old display name -> current display name; 40 entries, built on first use. Two keys end
        in a blank ("Fretlett Bass ", "Sopranino Recorder "); the queries below also accept
        those names without it. */
    const std::unordered_map<juce::String, juce::String>& getRenamedRoleMap();

    /** The current name for an old name, or an empty string when the name was not renamed. */
    juce::String getRenamedRole (const juce::String& oldName);

    /** True when the name was renamed: it is not empty and maps to a different current name. */
    bool isRenamedRole (const juce::String& name);

    /** True when the name is one of the 14 withdrawn roles and no current DDEX display name. */
    bool isWithdrawnRole (const juce::String& name);

    /** The 14 withdrawn role names, in list order. */
    const juce::StringArray& getWithdrawnRoles();
} // namespace RinMigration
} // namespace zarn
