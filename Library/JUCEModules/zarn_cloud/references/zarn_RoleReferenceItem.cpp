/*
 * Implements a small view over a value tree: the cached values read and write the properties of
 * the tree that the item holds. Copies share that tree, so a change through one item shows in the
 * others.
 */
namespace zarn
{
RoleReferenceItem::RoleReferenceItem()
    : tree (createDefaultTree())
{
    bind();
}

RoleReferenceItem::RoleReferenceItem (const Participant& participant, const juce::String& roleText, int number)
    : tree (createDefaultTree())
{
    bind();
    // These assignments write through to the tree, which works only after bind has connected the
    // values.
    role = roleText;
    // Written directly so that the number is stored as an integer even when it is 0.
    tree.setProperty (IDs::id, number, nullptr);
    name = participant.name.get();
    order_index = participant.order_index.get();
}

RoleReferenceItem::RoleReferenceItem (juce::ValueTree treeToUse, juce::UndoManager*)
    : tree (std::move (treeToUse))
{
    bind();
}

// Cached values cannot be copied, so the new item binds its own to the shared tree.
RoleReferenceItem::RoleReferenceItem (const RoleReferenceItem& other)
    : tree (other.tree)
{
    bind();
}

RoleReferenceItem& RoleReferenceItem::operator= (const RoleReferenceItem& other)
{
    if (this != &other)
    {
        tree = other.tree;
        // Without this the values would still refer to the former tree.
        bind();
    }

    return *this;
}

juce::ValueTree RoleReferenceItem::createDefaultTree()
{
    juce::ValueTree newTree (IDs::ROLE_REF_ITEM);
    newTree.setProperty (IDs::name, juce::String(), nullptr);
    newTree.setProperty (IDs::role, juce::String(), nullptr);
    newTree.setProperty (IDs::order_index, juce::String(), nullptr);
    newTree.setProperty (IDs::id, juce::String(), nullptr);
    return newTree;
}

// The counter is a plain static without locking.
int RoleReferenceItem::takeNextNumber()
{
    static int nextNumber = 1;
    return nextNumber++;
}

void RoleReferenceItem::bind()
{
    id.referTo (tree, IDs::id, nullptr);
    role.referTo (tree, IDs::role, nullptr);
    name.referTo (tree, IDs::name, nullptr);
    order_index.referTo (tree, IDs::order_index, nullptr);
}

// Changing a returned item changes the list's own child.
juce::Array<RoleReferenceItem> getRoleReferenceItems (const juce::ValueTree& listTree, juce::UndoManager*)
{
    juce::Array<RoleReferenceItem> items;

    for (auto child : listTree)
        items.add (RoleReferenceItem (child));

    return items;
}
} // namespace zarn
