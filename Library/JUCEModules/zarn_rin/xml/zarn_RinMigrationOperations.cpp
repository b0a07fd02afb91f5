/*
 * Finds and edits role names in a participant list, as pairs of a query and an edit. Both halves
 * of a pair walk the list through forEachRole and apply the same test. The edits write straight
 * into the caller's trees and can't be undone.
 */
namespace zarn::RinMigration
{
namespace
{
const juce::String featuring = "Featuring";

// Calls the function for every ROLE tree of every participant of the list, in order.
template <typename Function>
void forEachRole (const juce::ValueTree& participantList, Function&& function)
{
    // A ValueTree copy refers to the same node, so callbacks that take their trees by value still
    // edit the list. A participant without a ROLE_LIST gives an invalid tree with no children and
    // is skipped.
    for (auto participant : participantList)
        for (auto role : participant.getChildWithName (IDs::ROLE_LIST))
            function (participant, role);
}

template <typename Predicate>
bool anyRoleDetail (const juce::ValueTree& participantList, Predicate&& predicate)
{
    bool found = false;
    // After the first match the predicate is no longer called, though the walk goes on to the end.
    forEachRole (participantList, [&] (const juce::ValueTree&, const juce::ValueTree& role) { found = found || predicate (role[IDs::detail].toString()); });
    return found;
}

juce::UndoManager* noUndo() { return nullptr; }

juce::String migratedRole (const juce::ValueTree& role)
{
    return getMigratedRole (role[IDs::detail].toString(), role[IDs::category].toString());
}
} // namespace

bool hasLegacyRoles (const juce::ValueTree& participantList)
{
    // Doesn't go through anyRoleDetail, which passes on the detail alone: the new name can depend
    // on the category too.
    bool found = false;
    forEachRole (participantList, [&] (const juce::ValueTree&, const juce::ValueTree& role) { found = found || migratedRole (role).isNotEmpty(); });
    return found;
}

void renameLegacyRoles (juce::ValueTree& participantList)
{
    forEachRole (participantList, [] (const juce::ValueTree&, juce::ValueTree role) {
        const auto newName = migratedRole (role);

        // An empty result means the role keeps its name; writing it would erase the detail.
        if (newName.isNotEmpty())
            role.setProperty (IDs::detail, newName, noUndo());
    });
}

bool hasFeaturingRole (const juce::ValueTree& participantList)
{
    return anyRoleDetail (participantList, [] (const juce::String& detail) { return detail == featuring; });
}

void markFeaturedParticipants (juce::ValueTree& participantList)
{
    forEachRole (participantList, [] (juce::ValueTree participant, const juce::ValueTree& role) {
        if (role[IDs::detail].toString() == featuring)
            participant.setProperty (IDs::is_featured, "Yes", noUndo());
    });
}

bool hasWithdrawnRoles (const juce::ValueTree& participantList)
{
    return anyRoleDetail (participantList, [] (const juce::String& detail) { return isWithdrawnRole (detail); });
}

void clearWithdrawnRoles (juce::ValueTree& participantList)
{
    forEachRole (participantList, [] (const juce::ValueTree&, juce::ValueTree role) {
        // Only the property changes, so the child lists being walked stay as they are.
        if (isWithdrawnRole (role[IDs::detail].toString()))
            role.setProperty (IDs::detail, juce::String(), noUndo());
    });
}
} // namespace zarn::RinMigration
