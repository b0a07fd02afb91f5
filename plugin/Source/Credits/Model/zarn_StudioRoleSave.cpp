/*
 * Moves the add-studio-roles input into one studio-role entry of a credit and reads role lists
 * back out of session nodes. save() finds the entry by the credit's currentStudioId, settles which
 * studio record it names, then gathers the roles for the session key and hands them to
 * writeRoles(). If another entry already names that studio, the edited entry is folded into it and
 * removed. The old studio id, session key and editing flag steer these choices, so they are read
 * before they are overwritten.
 */
#include "zarn_StudioRoleSave.h"

#include "zarn_CreditIds.h"
#include "zarn_CreditTree.h"
#include "zarn_SessionTypeKey.h"
#include "Processor/zarn_StateIds.h"
#include "Processor/zarn_StateXml.h"

namespace
{
using namespace CreditIds;

juce::ValueTree findEntry (const juce::ValueTree& roles, const juce::String& identifier)
{
    // A missing studioId reads as an empty text, so an empty identifier finds the first entry that
    // has no studio yet.
    for (const auto& entry : roles)
        if (entry[studioId].toString() == identifier)
            return entry;

    return {};
}

// The first other entry of the credit that names the studio.
juce::ValueTree findOtherEntry (const juce::ValueTree& roles, const juce::ValueTree& entry, const juce::String& identifier)
{
    // Trees compare by node, not by content. The entry has already been given the same studioId
    // when save() asks, so without the first test it could find itself.
    for (const auto& other : roles)
        if (other != entry && other[studioId].toString() == identifier)
            return other;

    return {};
}
} // namespace

juce::StringArray StudioRoleSave::readRoles (const juce::ValueTree& session)
{
    // Values and names by index, in one pass: a look-up by name scans every property.
    const auto values = StateXml::readValues (session);
    // The property count is also the length of the result: a role key whose index is not below it
    // is left out, and its slot reads as empty.
    const auto count = values.size();
    std::vector<int> positions ((size_t) count, -1);
    bool inOrder = true;

    for (int i = 0; i < count; ++i)
    {
        const auto name = session.getPropertyName (i).toString();
        const auto digits = name.substring (4);

        // At most nine digits keeps getIntValue() within the range of an int.
        if (! name.startsWith ("role") || digits.isEmpty() || ! digits.containsOnly ("0123456789") || digits.length() > 9)
        {
            inOrder = false;
            continue;
        }

        const auto index = digits.getIntValue();
        // Turning the index back into text rejects other spellings: "role01" gives 1, and "1"
        // differs from "01".
        const auto isRoleKey = index < count && juce::String (index) == digits;

        if (isRoleKey)
            positions[(size_t) index] = i;

        // With role1 stored before role0, positions becomes {1, 0} and inOrder false, so the
        // values are put back in index order below.
        inOrder = inOrder && isRoleKey && index == i;
    }

    // The usual layout, role0 upwards.
    if (inOrder)
        return values;

    juce::StringArray roles;
    roles.ensureStorageAllocated (count);

    for (const auto position : positions)
        roles.add (position >= 0 ? values[position] : juce::String());

    return roles;
}

void StudioRoleSave::writeRoles (juce::ValueTree& session, const juce::StringArray& roles, juce::UndoManager* undo)
{
    // Clearing first keeps a shorter list from leaving old keys behind, which readRoles() would
    // count and read as roles.
    session.removeAllProperties (undo);

    for (int i = 0; i < roles.size(); ++i)
        session.setProperty (roleKey (i), roles[i], undo);
}

juce::ValueTree StudioRoleSave::findCurrentEntry (const juce::ValueTree& root)
{
    const auto roles = CreditTree::findCurrentCredit (root).getChildWithName (RolesComponent);
    return roles.isValid() ? findEntry (roles, roles[currentStudioId].toString()) : juce::ValueTree();
}

juce::UndoManager* StudioRoleSave::undoManagerForNext (const juce::ValueTree& root, juce::UndoManager* creditUndo)
{
    const auto credit = CreditTree::findCurrentCredit (root);
    // A missing flag, or one read from an invalid tree, converts to false, so a credit without
    // either flag gets no undo manager.
    const auto modified = (bool) credit[isBeingModified] || (bool) findCurrentEntry (root)[studioRolesIsBeingModified];
    return modified ? creditUndo : nullptr;
}

void StudioRoleSave::save (juce::ValueTree& root, const Input& input, juce::UndoManager* undo)
{
    save (root, CreditTree::findCurrentCredit (root), input, undo);
}

void StudioRoleSave::save (juce::ValueTree& root, juce::ValueTree credit, const Input& input, juce::UndoManager* undo)
{
    // The credit is a handle passed by value that shares its node with the caller's, so the writes
    // reach the state.
    auto roles = credit.getChildWithName (RolesComponent);

    if (! roles.isValid())
        return;

    auto entry = findEntry (roles, roles[currentStudioId].toString());

    if (! entry.isValid())
        return;

    // Both are needed further down as they were before the save: the flag is cleared and
    // currentSessionType replaced at its end.
    const bool editing = entry[studioRolesIsBeingModified];
    const auto previousKey = roles[currentSessionType].toString();
    // No match gives an invalid tree, whose studioId reads as empty; that is what marks the studio
    // as new.
    auto identifier = CreditTree::findSameStudio (root, input.studioName, input.country)[studioId].toString();
    const bool newStudio = identifier.isEmpty();

    if (newStudio)
    {
        auto studio = CreditTree::createStudio (input.studioName, input.country);
        identifier = studio[studioId].toString();
        entry.setProperty (studioId, identifier, undo);
        root.getChildWithName (StateIds::StudioGroup).appendChild (studio, undo);
    }
    else
    {
        entry.setProperty (studioId, identifier, undo);
    }

    roles.setProperty (currentStudioId, identifier, undo);

    const juce::Identifier key (SessionTypeKey::encode (input.sessionType));
    auto rolesList = entry.getChildWithName (RolesList);

    if (! rolesList.isValid())
        return;

    juce::StringArray merged;
    auto target = rolesList;
    auto other = newStudio ? juce::ValueTree() : findOtherEntry (roles, entry, identifier);

    if (other.isValid())
    {
        target = other.getOrCreateChildWithName (RolesList, undo);
        // When joining, roles follow in a fixed order: with A stored in the other entry, B from
        // the page and C in this entry's session of the same key, merged becomes A, B, C.
        merged.addArray (readRoles (target.getChildWithName (key)));
    }

    merged.addArray (input.roles);

    if (other.isValid())
    {
        // The entry's other sessions join the same sessions of the other entry; the edited one
        // is what the page saves.
        for (int i = 0; i < rolesList.getNumChildren(); ++i)
        {
            const auto session = rolesList.getChild (i);
            const auto type = session.getType();

            // The page's input replaces the session being edited, so joining its stored roles as
            // well would bring back removed ones.
            if (editing && type.toString() == previousKey)
                continue;

            if (type == key)
            {
                merged.addArray (readRoles (session));
                continue;
            }

            auto joined = target.getOrCreateChildWithName (type, undo);
            auto joinedRoles = readRoles (joined);
            joinedRoles.addArray (readRoles (session));
            writeRoles (joined, joinedRoles, undo);
        }

        // Only now may the entry go, since the loop above still reads its sessions. The handle
        // stays usable for the flags below.
        roles.removeChild (entry, undo);
    }
    else if (editing && previousKey.isNotEmpty() && previousKey != key.toString())
    {
        // A new session type: the edited roles first, then those already stored under it.
        merged.addArray (readRoles (rolesList.getChildWithName (key)));
        rolesList.removeChild (rolesList.getChildWithName (previousKey), undo);
    }

    auto session = target.getOrCreateChildWithName (key, undo);
    writeRoles (session, merged, undo);
    roles.setProperty (currentSessionType, key.toString(), undo);

    // Written without undo, so undoing the save does not put the entry back into editing.
    entry.setProperty (studioRolesIsReadyToLoad, true, nullptr);
    entry.setProperty (studioRolesIsBeingModified, false, nullptr);
}
