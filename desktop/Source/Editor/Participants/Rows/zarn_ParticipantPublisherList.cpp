#include "zarn_ParticipantPublisherList.h"

#include "zarn_ParticipantRows.h"

namespace
{
juce::ValueTree treeOfRow (const PublisherField& row)
{
    return row.getPublisherRef().tree;
}
} // namespace

ParticipantPublisherList::ParticipantPublisherList (const juce::ValueTree& publisherRefList, juce::UndoManager* um,
                                                    const juce::ValueTree& publisherItemList)
    : publisherRefListTree (publisherRefList), undoManager (um), publisherItems (publisherItemList),
      standIn (publisherRefList, um, [] { return zarn::PublisherRef::createDefaultTree(); })
{
    publisherRefListTree.addListener (this);

    for (auto child : publisherRefListTree)
        if (child.hasType (zarn::IDs::PUBLISHER_REF))
            addPublisherField (child);

    if (publisherFields.isEmpty())
        addPublisherField (standIn.create());
}

ParticipantPublisherList::~ParticipantPublisherList()
{
    // Listening ends before the rows are deleted, so a tree change during their destruction cannot
    // create new ones.
    publisherRefListTree.removeListener (this);
    listener = nullptr;

    while (! publisherFields.isEmpty())
        publisherFields.removeLast();
}

void ParticipantPublisherList::addPublisherField (const juce::ValueTree& publisherRefTree)
{
    // The last argument is false only for a row added while there are no others, so the order of
    // removing and adding rows matters.
    auto* row = new PublisherField (publisherRefTree, undoManager, publisherItems, ! publisherFields.isEmpty());

    row->onRemove = [this, tree = publisherRefTree] { publisherRefListTree.removeChild (tree, undoManager); };
    row->onAdd = [this] {
        // A second row means the empty first one is meant too.
        standIn.adopt();
        // Appending after the adoption keeps the first row's reference ahead of the new one. The
        // new row itself is made in valueTreeChildAdded().
        publisherRefListTree.appendChild (zarn::PublisherRef::createDefaultTree(), undoManager);
    };
    row->onCreateNewPublisher = [this, tree = publisherRefTree] {
        if (listener != nullptr)
            listener->createNewPublisher (zarn::Participant (publisherRefListTree.getParent(), undoManager),
                                          zarn::PublisherRef (tree, undoManager));
    };

    publisherFields.add (row);
    addAndMakeVisible (row);
}

void ParticipantPublisherList::resized()
{
    ParticipantRows::stack (publisherFields, getWidth(), getHeight(), rowHeight, rowGap);
}

int ParticipantPublisherList::getContentHeight()
{
    // Three rows need 3 * 24 + 2 * 15 = 102 pixels.
    return heightFor (publisherFields.size());
}

void ParticipantPublisherList::valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child)
{
    // The empty row's own item joining the list keeps its row.
    if (parent != publisherRefListTree || ! child.hasType (zarn::IDs::PUBLISHER_REF)
        || ParticipantRows::hasRowFor (publisherFields, child, treeOfRow))
        return;

    ParticipantRows::removeStandInRow (publisherFields, standIn, treeOfRow);

    addPublisherField (child);
    resized();

    if (onContentChanged != nullptr)
        onContentChanged();
}

void ParticipantPublisherList::valueTreeChildRemoved (juce::ValueTree& parent, juce::ValueTree& child, int)
{
    // A ValueTree listener also hears changes deeper in the tree, so the parent is compared with
    // the list itself.
    if (parent != publisherRefListTree || ! child.hasType (zarn::IDs::PUBLISHER_REF))
        return;

    ParticipantRows::removeRowOf (publisherFields, child, treeOfRow);

    if (publisherFields.isEmpty())
        addPublisherField (standIn.create());

    resized();

    if (onContentChanged != nullptr)
        onContentChanged();
}
