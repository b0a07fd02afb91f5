#include "zarn_ParticipantRoleList.h"

#include "zarn_ParticipantRows.h"

namespace
{
juce::ValueTree treeOfRow (const ParticipantRoleEditor& row)
{
    return row.getRole().tree;
}
} // namespace

ParticipantRoleList::ParticipantRoleList (const juce::ValueTree& roleList, juce::UndoManager* um, const juce::ValueTree& studioItemList)
    : roleListTree (roleList), undoManager (um), studioItems (studioItemList),
      standIn (roleList, um, [] { return zarn::Role::createDefaultTree(); })
{
    roleListTree.addListener (this);

    for (auto child : roleListTree)
        if (child.hasType (zarn::IDs::ROLE))
            addRoleEditor (child);

    if (roleEditors.isEmpty())
        addRoleEditor (standIn.create());

    setOpaque (true);
}

ParticipantRoleList::~ParticipantRoleList()
{
    roleListTree.removeListener (this);

    // The rows go while standIn still exists; by declaration order it would otherwise be destroyed
    // before them.
    while (! roleEditors.isEmpty())
        roleEditors.removeLast();
}

void ParticipantRoleList::addRoleEditor (const juce::ValueTree& roleTree)
{
    // Read before the row joins the array: with 0 rows the button adds a role, with 1 or more it
    // removes its own.
    const auto isNotFirst = ! roleEditors.isEmpty();
    auto* row = new ParticipantRoleEditor (roleTree, undoManager, studioItems, isNotFirst);

    row->onAddOrRemove = [this, isNotFirst, tree = roleTree] {
        if (isNotFirst)
        {
            roleListTree.removeChild (tree, undoManager);
            return;
        }

        // A second row means the empty first one is meant too.
        standIn.adopt();
        // On an empty list, adopt() puts the shown item in as child 1, whose row is kept, and this
        // append makes child 2 and its row.
        roleListTree.appendChild (zarn::Role::createDefaultTree(), undoManager);
    };

    row->onCreateNewStudio = [this, tree = roleTree] {
        if (listener != nullptr)
            listener->createNewStudio (zarn::Role (tree, undoManager));
    };

    roleEditors.add (row);
    addAndMakeVisible (row);
}

void ParticipantRoleList::paint (juce::Graphics& g)
{
    g.fillAll (zarn::Palette::white);
}

void ParticipantRoleList::resized()
{
    ParticipantRows::stack (roleEditors, getWidth(), getHeight(), rowHeight, rowGap);
}

int ParticipantRoleList::getContentHeight()
{
    return heightFor (roleEditors.size());
}

void ParticipantRoleList::valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property)
{
    if (tree.hasType (zarn::IDs::ROLE) && property == zarn::IDs::category && onCategoryChanged != nullptr)
        onCategoryChanged (tree.getProperty (property).toString());
}

void ParticipantRoleList::valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child)
{
    // The empty row's own item joining the list keeps its row.
    if (parent != roleListTree || ! child.hasType (zarn::IDs::ROLE) || ParticipantRows::hasRowFor (roleEditors, child, treeOfRow))
        return;

    // Must come before addRoleEditor, or the new row would count the empty one and be made as not
    // first.
    ParticipantRows::removeStandInRow (roleEditors, standIn, treeOfRow);

    addRoleEditor (child);
    resized();

    if (onContentChanged != nullptr)
        onContentChanged();
}

void ParticipantRoleList::valueTreeChildRemoved (juce::ValueTree& parent, juce::ValueTree& child, int)
{
    if (parent != roleListTree || ! child.hasType (zarn::IDs::ROLE))
        return;

    ParticipantRows::removeRowOf (roleEditors, child, treeOfRow);

    if (roleEditors.isEmpty())
        addRoleEditor (standIn.create());

    resized();

    if (onContentChanged != nullptr)
        onContentChanged();
}
