/*
 * Keeps a column of publisher rows in step with the PUBLISHER_REF children of one value tree. The
 * constructor makes rows for the children already there; later rows come and go in the tree
 * callbacks. Adding a publisher therefore changes the tree first, and an undo reaches the rows by
 * the same path. A row change made in a callback is followed by a new layout and onContentChanged.
 */
#include "zarn_ParticipantPublisherList.h"

#include "zarn_ParticipantRows.h"

ParticipantPublisherList::ParticipantPublisherList (const juce::ValueTree& publisherRefList, juce::UndoManager* um,
                                                    const juce::ValueTree& publisherItemList)
    : publisherRefListTree (publisherRefList), undoManager (um), publisherItems (publisherItemList)
{
    publisherRefListTree.addListener (this);

    for (auto child : publisherRefListTree)
        if (child.hasType (zarn::IDs::PUBLISHER_REF))
            addPublisherField (child);
}

ParticipantPublisherList::~ParticipantPublisherList()
{
    publisherRefListTree.removeListener (this);
    listener = nullptr;

    while (! publisherFields.isEmpty())
        publisherFields.removeLast();
}

void ParticipantPublisherList::addPublisherField (const juce::ValueTree& publisherRefTree)
{
    // The last argument is false for the first row and true for later ones, because it is read
    // before the row joins publisherFields.
    auto* row = new PublisherField (publisherRefTree, undoManager, publisherItems, ! publisherFields.isEmpty());

    row->onRemove = [this, tree = publisherRefTree] { publisherRefListTree.removeChild (tree, undoManager); };
    row->onAdd = [this] { publisherRefListTree.appendChild (zarn::PublisherRef::createDefaultTree(), undoManager); };
    row->onCreateNewPublisher = [this, tree = publisherRefTree] {
        if (listener != nullptr)
            listener->createNewPublisher (zarn::Participant (publisherRefListTree.getParent(), undoManager),
                                          zarn::PublisherRef (tree, undoManager));
    };

    // The array owns the row, and deleting it there also takes it out of this component.
    publisherFields.add (row);
    addAndMakeVisible (row);
}

void ParticipantPublisherList::resized()
{
    ParticipantRows::stack (publisherFields, getWidth(), getHeight(), rowHeight, rowGap);
}

int ParticipantPublisherList::getContentHeight()
{
    return heightFor (publisherFields.size());
}

void ParticipantPublisherList::valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child)
{
    // A tree listener also hears of changes deeper down, so children of other parents are passed
    // over.
    if (parent != publisherRefListTree || ! child.hasType (zarn::IDs::PUBLISHER_REF))
        return;

    // The row goes last whatever the child's index: undoing the removal of the first of three
    // makes it the third row.
    addPublisherField (child);
    // A new child does not change this component's own size, so the layout has to be asked for.
    resized();

    if (onContentChanged != nullptr)
        onContentChanged();
}

void ParticipantPublisherList::valueTreeChildRemoved (juce::ValueTree& parent, juce::ValueTree& child, int)
{
    if (parent != publisherRefListTree || ! child.hasType (zarn::IDs::PUBLISHER_REF))
        return;

    ParticipantRows::removeRowOf (publisherFields, child, [] (const PublisherField& row) { return row.getPublisherRef().tree; });

    resized();

    if (onContentChanged != nullptr)
        onContentChanged();
}
