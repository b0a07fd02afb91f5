#pragma once

namespace zarn
{
/**
    One choice of a studio or publisher reference: a participant's name and order index, the
    role's display name and an item number unique within the run, held in a ROLE_REF_ITEM tree.
    Items live only in memory and are changed without an undo manager.
*/
class RoleReferenceItem
{
public:
    /** An empty item over a new tree. */
    RoleReferenceItem();

    /** A new item: role, number, then the participant's name and order index. */
    RoleReferenceItem (const Participant& participant, const juce::String& role, int number);

    /** Views (shares) the given ROLE_REF_ITEM tree. The undo manager is ignored: items are never
        changed through one. */
    explicit RoleReferenceItem (juce::ValueTree tree, juce::UndoManager* ignored = nullptr);

    /** Shares the other item's tree. */
    RoleReferenceItem (const RoleReferenceItem& other);

    /** Refers to the other item's tree. */
    RoleReferenceItem& operator= (const RoleReferenceItem& other);

    /** A new ROLE_REF_ITEM tree with "name", "role", "order_index" and "id" holding empty strings. */
    static juce::ValueTree createDefaultTree();

    /** The next item number of the run (starting at 1); every call returns a new number.
        Message thread only. */
    static int takeNextNumber();

    juce::CachedValue<juce::String> name;
    juce::CachedValue<juce::String> order_index;
    juce::CachedValue<juce::String> role;
    juce::CachedValue<int> id;
    juce::ValueTree tree;

private:
    void bind();
};

/** One item per child of the list tree, in child order, each sharing its child tree; an invalid
    tree gives an empty array. The undo manager is ignored. */
juce::Array<RoleReferenceItem> getRoleReferenceItems (const juce::ValueTree& listTree, juce::UndoManager* ignored = nullptr);
} // namespace zarn
