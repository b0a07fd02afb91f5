/*
 * Keeps two lists of selectable references, one for publishers and one for studios, in step with a
 * participant list. The manager listens to the tree of that list, and the callbacks at the end
 * pass each change to the methods that add, rename, renumber or remove items. An item holds copies
 * of the participant's name, order index and role detail, so it is found again by comparing these
 * texts. The items need no undo manager: undoing a participant edit fires the same callbacks.
 */
namespace zarn
{
namespace
{
juce::String itemText (const juce::ValueTree& item, const juce::Identifier& key)
{
    return item.getProperty (key).toString();
}

// Reads the role trees directly, so the result shows the details as they are at the time of the
// call, after the change that triggered a callback.
juce::StringArray roleDetails (const Participant& participant)
{
    juce::StringArray details;

    for (const auto& role : participant.roleList.tree)
        details.add (role.getProperty (IDs::detail).toString());

    return details;
}

/** The list a role of this category and detail belongs to, as listForRole decides. */
EntityList<RoleReferenceItem>* listFor (const juce::String& category, const juce::String& detail,
                                        EntityList<RoleReferenceItem>& publishers, EntityList<RoleReferenceItem>& studios)
{
    if (category.isEmpty() || detail.isEmpty())
        return nullptr;

    // Tested before the category, so a role with the publisher detail goes to the publishers even
    // if its category is "Studio".
    if (detail == DdexValues::getPublisherValue().displayName)
        return &publishers;

    if (category == "Studio")
        return &studios;

    return nullptr;
}
} // namespace

RoleReferenceItemManager::RoleReferenceItemManager (EntityList<Participant>& list)
    : participantList (list)
{
    publisherItemList.tree = juce::ValueTree (IDs::PUBLISHER_REF_ITEM_LIST);
    studioItemList.tree = juce::ValueTree (IDs::STUDIO_REF_ITEM_LIST);

    // Participants already in the list cause no callback, so the next call adds their items
    // explicitly. Later changes arrive through the listener.
    watch (participantList.tree);
    addParticipantItems();
}

RoleReferenceItemManager::~RoleReferenceItemManager()
{
    watchedTree.removeListener (this);
}

// A listener is registered with one ValueTree object, not with the data it shares, so watchedTree
// is kept as a member. The listener is removed before the assignment because assigning to a tree
// with listeners would trigger a redirect callback.
void RoleReferenceItemManager::watch (const juce::ValueTree& listTree)
{
    watchedTree.removeListener (this);
    watchedTree = listTree;
    watchedTree.addListener (this);
}

void RoleReferenceItemManager::addParticipantItems()
{
    for (const auto& participant : participantList.tree)
        addItemsOf (participant);
}

EntityList<RoleReferenceItem>* RoleReferenceItemManager::listForRole (const Role& role)
{
    return listFor (role.category.get(), role.detail.get(), publisherItemList, studioItemList);
}

void RoleReferenceItemManager::addParticipant (const Participant& participant)
{
    addItemsOf (participant.tree);
}

void RoleReferenceItemManager::addItemsOf (const juce::ValueTree& participant)
{
    // Read from the trees as they are: a whole document's participants arrive at once when it
    // loads, and a participant view would bind every one of its fields first.
    const auto name = participant[IDs::name].toString();

    // A participant without a name gets no items; addRoleItem applies the same rule.
    if (name.isEmpty())
        return;

    // A participant without a role list gives an invalid tree here, and the loop then runs zero
    // times.
    for (const auto& role : participant.getChildWithName (IDs::ROLE_LIST))
    {
        if (! role.hasType (IDs::ROLE))
            continue;

        const auto detail = role[IDs::detail].toString();

        if (auto* list = listFor (role[IDs::category].toString(), detail, publisherItemList, studioItemList))
        {
            // The item a RoleReferenceItem of the participant and role makes.
            auto item = RoleReferenceItem::createDefaultTree();
            item.setProperty (IDs::role, detail, nullptr);
            item.setProperty (IDs::id, RoleReferenceItem::takeNextNumber(), nullptr);
            item.setProperty (IDs::name, name, nullptr);
            item.setProperty (IDs::order_index, participant[IDs::order_index].toString(), nullptr);
            // Appended last, so that listeners of the list see an item with all its properties
            // set.
            list->tree.appendChild (item, nullptr);
        }
    }
}

// Handles a single role, where addItemsOf handles all roles of a participant. An item number is
// taken only once it is certain that an item will be made.
void RoleReferenceItemManager::addRoleItem (const Participant& participant, const Role& role)
{
    auto* list = listForRole (role);

    if (list == nullptr || participant.name.get().isEmpty())
        return;

    RoleReferenceItem item (participant, role.detail.get(), RoleReferenceItem::takeNextNumber());
    // The list shares the item's tree, so the tree lives on when the local item goes out of scope.
    list->tree.appendChild (item.tree, nullptr);
}

void RoleReferenceItemManager::removeItemsWhere (EntityList<RoleReferenceItem>& list,
                                                 const std::function<bool (const juce::ValueTree&)>& shouldRemove)
{
    // Runs backwards because a removal shifts the later children down. With three children it
    // visits 2, 1 and 0, and removing one leaves the indexes still to come unchanged.
    for (int i = list.tree.getNumChildren(); --i >= 0;)
        if (shouldRemove (list.tree.getChild (i)))
            list.tree.removeChild (i, nullptr);
}

// The roles only decide which lists to search; within a list, all items with this order index go,
// whatever their role. A second role on the same list then finds nothing left. The removed
// participant's tree still holds its roles and order index, so they can be read here.
void RoleReferenceItemManager::removeParticipant (const Participant& participant)
{
    const auto orderIndex = participant.order_index.get();

    for (const auto& role : participant.getRoles())
        if (auto* list = listForRole (role))
            removeItemsWhere (*list, [&] (const juce::ValueTree& item) { return itemText (item, IDs::order_index) == orderIndex; });
}

void RoleReferenceItemManager::removeRoleItems (const Participant& participant, const Role& role)
{
    auto* list = listForRole (role);

    if (list == nullptr)
        return;

    const auto orderIndex = participant.order_index.get();
    const auto detail = role.detail.get();

    removeItemsWhere (*list, [&] (const juce::ValueTree& item) { return itemText (item, IDs::order_index) == orderIndex && itemText (item, IDs::role) == detail; });
}

// Removes the items of this participant whose role it no longer has. Both lists are searched,
// because the changed role no longer tells which list its former item was in.
void RoleReferenceItemManager::removeStaleItems (const Participant& participant)
{
    const auto orderIndex = participant.order_index.get();
    const auto details = roleDetails (participant);

    auto isStale = [&] (const juce::ValueTree& item) {
        return itemText (item, IDs::order_index) == orderIndex && ! details.contains (itemText (item, IDs::role));
    };

    removeItemsWhere (publisherItemList, isStale);
    removeItemsWhere (studioItemList, isStale);
}

// The callback comes after the change, so the former detail is unknown and is found by
// elimination. If the only role of participant "3" changes from "A" to "B", the details now hold
// just "B", the item "3"/"A" is stale and goes, and an item for "B" is added if the role belongs
// to a list. Removing first keeps the new item out of the stale check.
void RoleReferenceItemManager::refreshRoleItems (const Participant& participant, const Role& role)
{
    removeStaleItems (participant);
    addRoleItem (participant, role);
}

// The name has already changed, so the items are matched by order index. Two roles on the same
// list visit its items twice, but setting an equal value again sends no notification.
void RoleReferenceItemManager::updateName (const Participant& participant)
{
    const auto orderIndex = participant.order_index.get();
    const auto newName = participant.name.get();

    for (const auto& role : participant.getRoles())
        if (auto* list = listForRole (role))
            for (auto item : list->tree)
                if (itemText (item, IDs::order_index) == orderIndex)
                    item.setProperty (IDs::name, newName, nullptr);
}

// Mirror image of updateName: here the order index is what changed, so name and role detail
// identify the items. If a participant moves from "2" to "1", its items still say "2" and could
// not be found by the new index.
void RoleReferenceItemManager::updateOrderIndex (const Participant& participant)
{
    const auto participantName = participant.name.get();
    const auto orderIndex = participant.order_index.get();
    const auto details = roleDetails (participant);

    for (auto* list : { &publisherItemList, &studioItemList })
        for (auto item : list->tree)
            if (itemText (item, IDs::name) == participantName && details.contains (itemText (item, IDs::role)))
                item.setProperty (IDs::order_index, orderIndex, nullptr);
}

void RoleReferenceItemManager::setParticipantList (const EntityList<Participant>& newList)
{
    // The children are removed but the list trees stay the same objects, so anything that refers
    // to them stays connected.
    publisherItemList.tree.removeAllChildren (nullptr);
    studioItemList.tree.removeAllChildren (nullptr);

    // Passing the manager's own list is allowed: the redirect is skipped and the items are simply
    // rebuilt from it.
    if (&newList != &participantList)
        participantList.referTo (newList);

    // Stop listening to the former list, so that its edits no longer reach these items.
    watch (participantList.tree);
    addParticipantItems();
}

//==============================================================================
void RoleReferenceItemManager::valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property)
{
    if (tree.hasType (IDs::ROLE))
    {
        // The role's parent is the role list, and the parent of that is the participant. A change
        // to any property of a role leads here, since category and detail both affect the items.
        const Participant participant (tree.getParent().getParent(), nullptr);
        refreshRoleItems (participant, Role (tree, nullptr));
    }
    else if (tree.hasType (IDs::PARTICIPANT))
    {
        if (property == IDs::name)
            updateName (Participant (tree, nullptr));
        else if (property == IDs::order_index)
            updateOrderIndex (Participant (tree, nullptr));
    }
}

// A participant that arrives with its roles causes one callback for itself and none for the roles
// inside it, so the two branches do not add the same item twice.
void RoleReferenceItemManager::valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child)
{
    if (parent.hasType (IDs::PARTICIPANT_LIST) && child.hasType (IDs::PARTICIPANT))
        addItemsOf (child);
    else if (parent.hasType (IDs::ROLE_LIST) && child.hasType (IDs::ROLE))
        addRoleItem (Participant (parent.getParent(), nullptr), Role (child, nullptr));
}

// The child is already detached when this is called. A removed role therefore gets its participant
// from the parent argument, as its own tree no longer leads there.
void RoleReferenceItemManager::valueTreeChildRemoved (juce::ValueTree& parent, juce::ValueTree& child, int)
{
    if (parent.hasType (IDs::PARTICIPANT_LIST) && child.hasType (IDs::PARTICIPANT))
        removeParticipant (Participant (child, nullptr));
    else if (parent.hasType (IDs::ROLE_LIST) && child.hasType (IDs::ROLE))
        removeRoleItems (Participant (parent.getParent(), nullptr), Role (child, nullptr));
}
} // namespace zarn
