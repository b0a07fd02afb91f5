// GCC 12 reports juce::ListenerList::call, inlined here, for keeping the address of its
// iterator while the listeners run: JUCE's design, not a dangling pointer. It is the one
// dangling-pointer warning JUCE brings into our code (cmake/ZarnTargets.cmake).
#if defined(__GNUC__) && ! defined(__clang__) && __GNUC__ >= 12
    #pragma GCC diagnostic ignored "-Wdangling-pointer"
#endif

#include "zarn_EditorRin.h"

namespace
{
// Sets every property of the source on the target and removes those the source lacks, each
// with its own change notification.
void replaceProperties (juce::ValueTree target, const juce::ValueTree& source)
{
    // Counts down because a removal shifts the later properties; counting up would skip one.
    for (int i = target.getNumProperties(); --i >= 0;)
    {
        const auto name = target.getPropertyName (i);

        if (! source.hasProperty (name))
            target.removeProperty (name, nullptr);
    }

    // Setting an equal value sends no notification, so listeners hear only of real differences.
    for (int i = 0; i < source.getNumProperties(); ++i)
    {
        const auto name = source.getPropertyName (i);
        target.setProperty (name, source.getProperty (name), nullptr);
    }
}

// The trees are handles, so the callers' lists change although they are passed by value. The
// source list ends up empty, and an invalid source just empties the target.
void moveChildren (juce::ValueTree from, juce::ValueTree to, const std::function<void (juce::ValueTree&)>& prepare)
{
    to.removeAllChildren (nullptr);

    while (from.getNumChildren() > 0)
    {
        auto child = from.getChild (0);
        // A node can have only one parent, so it leaves the old list before it joins the new one.
        from.removeChild (0, nullptr);

        // Runs while the child has no parent, so its changes do not reach listeners of either
        // list.
        if (prepare != nullptr)
            prepare (child);

        to.appendChild (child, nullptr);
    }
}

// The comparison is exact, including case. A participant without a ROLE_LIST has nothing to loop
// over and gives false.
bool hasRoleOfCategory (const juce::ValueTree& participant, const juce::String& category)
{
    for (const auto& role : participant.getChildWithName (zarn::IDs::ROLE_LIST))
        if (role.getProperty (zarn::IDs::category).toString() == category)
            return true;

    return false;
}
} // namespace

EditorRin::EditorRin (juce::UndoManager* um) : tree (createDefaultTree()), undoManager (um)
{
    bind();
    tree.addListener (this);
}

EditorRin::~EditorRin()
{
    tree.removeListener (this);
}

juce::ValueTree EditorRin::createDefaultTree()
{
    juce::ValueTree t (EditorIDs::EDITOR_RIN);
    t.setProperty (EditorIDs::has_been_modified, false, nullptr);
    t.setProperty (EditorIDs::participant_role_filter, juce::String(), nullptr);
    t.setProperty (EditorIDs::participant_search_term, juce::String(), nullptr);
    t.appendChild (zarn::Rin::createDefaultTree(), nullptr);
    return t;
}

void EditorRin::setTree (juce::ValueTree newTree)
{
    tree.removeListener (this);
    tree = newTree;
    // The cached values and rin still point into the old tree until they are bound again. The
    // listener is added afterwards, so binding is not taken for an edit.
    bind();
    tree.addListener (this);
}

void EditorRin::bind()
{
    hasBeenModified.referTo (tree, EditorIDs::has_been_modified, undoManager, false);
    participantRoleFilter.referTo (tree, EditorIDs::participant_role_filter, undoManager, {});
    participantSearchTerm.referTo (tree, EditorIDs::participant_search_term, undoManager, {});
    rin = zarn::Rin (tree.getOrCreateChildWithName (zarn::IDs::RIN, undoManager), undoManager);
}

void EditorRin::valueTreePropertyChanged (juce::ValueTree& changedTree, const juce::Identifier&)
{
    if (hasBeenModified.get())
        return;

    // Starts at the parent, so only nodes below RIN count. A change to the recording finds RIN
    // above it and marks the document; the search term sits on EDITOR_RIN, above RIN, and does
    // not.
    for (auto parent = changedTree.getParent(); parent.isValid(); parent = parent.getParent())
    {
        if (parent == rin.tree)
        {
            hasBeenModified = true;
            return;
        }
    }
}

void EditorRin::loadRin (zarn::Rin document)
{
    // Without this, the copying below would mark the freshly loaded document as modified.
    tree.removeListener (this);

    // Loading the document into itself must skip the copying, since moveChildren empties the
    // target first and would lose the participants and equipment.
    if (document.tree != rin.tree)
    {
        const juce::ScopedValueSetter<bool> loadingNow (loading, true);
        auto& source = document.recording;
        auto& target = rin.recording;
        // Properties are copied into the existing nodes, so whatever is bound to those nodes stays
        // bound.
        replaceProperties (target.albumRef.album.tree, source.albumRef.album.tree);
        replaceProperties (target.albumRef.tree, source.albumRef.tree);
        replaceProperties (target.tree, source.tree);

        // Union sessions live beside the recording's tree: without them a save would drop them.
        target.unionSessions = source.unionSessions;

        // The participants are moved, not copied: the document passed in loses them. Those with an
        // Organization or Studio role have their credited and featured values blanked on the way.
        moveChildren (document.tree.getChildWithName (zarn::IDs::PARTICIPANT_LIST),
                      rin.tree.getChildWithName (zarn::IDs::PARTICIPANT_LIST),
                      [] (juce::ValueTree& participant) {
                          if (hasRoleOfCategory (participant, "Organization") || hasRoleOfCategory (participant, "Studio"))
                          {
                              participant.setProperty (zarn::IDs::is_credited, juce::String(), nullptr);
                              participant.setProperty (zarn::IDs::is_featured, juce::String(), nullptr);
                          }
                      });

        moveChildren (document.tree.getChildWithName (zarn::IDs::EQUIPMENT_LIST),
                      rin.tree.getChildWithName (zarn::IDs::EQUIPMENT_LIST), {});

        // The filter itself has not changed, but the participants have, so listeners are told
        // again and can apply it to the new list.
        if (participantRoleFilter.get().isNotEmpty())
            tree.sendPropertyChangeMessage (EditorIDs::participant_role_filter);

        if (participantSearchTerm.get().isNotEmpty())
            tree.sendPropertyChangeMessage (EditorIDs::participant_search_term);

        hasBeenModified = false;
    }

    tree.addListener (this);

    // Listeners are called once the copying is over, loading has its former value and edits are
    // tracked again, so a document change made in rinLoaded counts as a modification.
    if (document.tree != rin.tree)
        loadListeners.call ([] (LoadListener& listener) { listener.rinLoaded(); });
}
