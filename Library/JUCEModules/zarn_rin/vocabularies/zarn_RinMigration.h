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
        in a blank ("Fretlett Bass ", "Sopranino Recorder "). */
const std::unordered_map<juce::String, juce::String>& getRenamedRoleMap();

/** The current name for a key of the map, or an empty string for any other text (a key
        without its trailing blank included). */
juce::String getRenamedRole (const juce::String& oldName);

/** The name a RIN 1.0 role with this detail and category takes, or an empty string when it
        keeps its name. Beyond the map: a name that is a current DDEX display name stays
        ("Electric Piano"); the keys' trailing blanks are optional, since RIN 1.0 files don't
        carry them; a "Tar" of category "Stringed Instrument" becomes "Tar (String)". */
juce::String getMigratedRole (const juce::String& detail, const juce::String& category);

/** True when a role with this name is renamed whatever its category: getMigratedRole()
        gives a new name for it. */
bool isRenamedRole (const juce::String& name);

/** True when the name is one of the 14 withdrawn roles and no current DDEX display name. */
bool isWithdrawnRole (const juce::String& name);

/** The 14 withdrawn role names, in list order. */
const juce::StringArray& getWithdrawnRoles();
} // namespace RinMigration
} // namespace zarn
