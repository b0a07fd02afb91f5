/*
 * Builds studio records and studio entries straight in the value tree, then flattens a credit's
 * entries into one string a test can compare. An entry refers to its studio by id alone, so the
 * text depends on both the credit and the root's studio records. Writes pass a null undo manager,
 * so none of them can be undone.
 */
#pragma once

#include "Credits/Model/zarn_CreditIds.h"
#include "Credits/Model/zarn_CreditTree.h"
#include "Credits/Model/zarn_StudioRoleSave.h"
#include "Processor/zarn_StateIds.h"

/** Studios and a credit's studio entries, made and read by the credit tests. */
namespace zarn::test::studios
{
inline juce::ValueTree addStudio (juce::ValueTree& root, const juce::String& name, const juce::String& country)
{
    auto studio = CreditTree::createStudio (name, country);
    // The root must already have this group: without it the studio is returned but belongs to no
    // tree.
    root.getChildWithName (StateIds::StudioGroup).appendChild (studio, nullptr);
    return studio;
}

/** An entry of the credit for the studio, holding the sessions ("Mixing" -> roles). */
inline juce::ValueTree addEntry (juce::ValueTree credit, const juce::String& identifier,
                                 std::initializer_list<std::pair<const char*, juce::StringArray>> sessions)
{
    using namespace CreditIds;
    juce::ValueTree entry (StudioRolesComponent);
    entry.setProperty (studioId, identifier, nullptr);
    entry.setProperty (studioRolesIsReadyToLoad, false, nullptr);
    entry.setProperty (studioRolesIsBeingModified, false, nullptr);
    juce::ValueTree list (RolesList);

    for (const auto& [key, roles] : sessions)
    {
        juce::ValueTree session (key);
        StudioRoleSave::writeRoles (session, roles, nullptr);
        list.appendChild (session, nullptr);
    }

    // The entry is filled while detached, so listeners on the credit see one addition of a
    // finished entry.
    entry.appendChild (list, nullptr);
    credit.getChildWithName (RolesComponent).appendChild (entry, nullptr);
    return entry;
}

/** The credit's entries: "Studio: Key=role,role Key=role | ..."; a studio without a record by id. */
inline juce::String entries (const juce::ValueTree& root, const juce::ValueTree& credit)
{
    using namespace CreditIds;
    juce::StringArray lines;

    for (const auto& entry : credit.getChildWithName (RolesComponent))
    {
        const auto identifier = entry[studioId].toString();
        const auto studio = CreditTree::findStudioById (root, identifier);
        // An id with no matching record, say 7, prints as <7>, which keeps a dangling reference
        // visible.
        juce::String line = studio.isValid() ? studio[studioName].toString() : "<" + identifier + ">";
        line << ":";

        // Sessions print in stored order; Mixing with roles A and B adds " Mixing=A,B".
        for (const auto& session : entry.getChildWithName (RolesList))
            line << " " << session.getType().toString() << "=" << StudioRoleSave::readRoles (session).joinIntoString (",");

        lines.add (line);
    }

    return lines.joinIntoString (" | ");
}
} // namespace zarn::test::studios
