#pragma once

namespace zarn
{
/**
    Keeps the studio and publisher choices of a document: one item for every pair of a named
    participant and one of its publisher roles, and one for every pair of a named participant
    and one of its studio roles. It listens to the participant list and follows additions,
    removals, role changes, renames and reordering.

    The lists are derived data: they are changed without an undo manager, never saved, and may
    repeat a participant and role. Message thread only.
*/
class RoleReferenceItemManager : public juce::ValueTree::Listener
{
public:
    /** Starts with both lists empty, listens to the participant list and adds the items of its
        participants in order. The list object must outlive the manager. */
    explicit RoleReferenceItemManager (EntityList<Participant>& participantList);

    ~RoleReferenceItemManager() override;

    /** The publisher list for a role whose detail is the publisher display name, the studio list
        for a role of category "Studio", otherwise nullptr; also nullptr when the category or the
        detail is empty. */
    EntityList<RoleReferenceItem>* listForRole (const Role& role);

    /** addRoleItem for each role of the participant, in role order. */
    void addParticipant (const Participant& participant);

    /** Appends a new item for the participant and the role's detail to the role's list, when the
        role belongs to one and the participant has a name. */
    void addRoleItem (const Participant& participant, const Role& role);

    /** For each listed role of the participant: removes the items of its list that carry the
        participant's order index. */
    void removeParticipant (const Participant& participant);

    /** Removes the items of the role's list that carry the participant's order index and the
        role's detail. */
    void removeRoleItems (const Participant& participant, const Role& role);

    /** Removes the items (publisher list, then studio list) that carry the participant's order
        index and a role that none of its roles has as detail. */
    void removeStaleItems (const Participant& participant);

    /** removeStaleItems, then addRoleItem. */
    void refreshRoleItems (const Participant& participant, const Role& role);

    /** Gives the participant's name to the items carrying its order index, in the lists of its
        roles. */
    void updateName (const Participant& participant);

    /** Gives the participant's order index to the items carrying its name and one of its roles'
        details. */
    void updateOrderIndex (const Participant& participant);

    /** Empties both lists, makes the watched list refer to the given one, listens to it instead
        and adds the items of its participants. */
    void setParticipantList (const EntityList<Participant>& newList);

    EntityList<RoleReferenceItem> publisherItemList;
    EntityList<RoleReferenceItem> studioItemList;

    void valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property) override;
    void valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child) override;
    void valueTreeChildRemoved (juce::ValueTree& parent, juce::ValueTree& child, int index) override;

private:
    EntityList<Participant>& participantList;
    juce::ValueTree watchedTree;

    void watch (const juce::ValueTree& listTree);
    void addParticipantItems();
    void addItemsOf (const juce::ValueTree& participant);

    static void removeItemsWhere (EntityList<RoleReferenceItem>& list, const std::function<bool (const juce::ValueTree&)>& shouldRemove);

    JUCE_DECLARE_NON_COPYABLE (RoleReferenceItemManager)
};
} // namespace zarn
