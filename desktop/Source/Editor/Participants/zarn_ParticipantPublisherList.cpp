#include "zarn_ParticipantPublisherList.h"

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
    auto* row = new PublisherField (publisherRefTree, undoManager, publisherItems, ! publisherFields.isEmpty());

    row->onRemove = [this, tree = publisherRefTree] { publisherRefListTree.removeChild (tree, undoManager); };
    row->onAdd = [this] { publisherRefListTree.appendChild (zarn::PublisherRef::createDefaultTree(), undoManager); };
    row->onCreateNewPublisher = [this, tree = publisherRefTree]
    {
        if (listener != nullptr)
            listener->createNewPublisher (zarn::Participant (publisherRefListTree.getParent(), undoManager),
                                          zarn::PublisherRef (tree, undoManager));
    };

    publisherFields.add (row);
    addAndMakeVisible (row);
}

void ParticipantPublisherList::resized()
{
    const auto w = getWidth();
    auto y = 0;
    auto remaining = getHeight();

    for (auto* row : publisherFields)
    {
        const auto h = juce::jmax (0, juce::jmin (remaining, rowHeight));
        row->setBounds (0, y, w, h);
        remaining -= h;
        const auto gap = juce::jmax (0, juce::jmin (remaining, rowGap));
        remaining -= gap;
        y += h + gap;
    }
}

int ParticipantPublisherList::getContentHeight()
{
    return heightFor (publisherFields.size());
}

void ParticipantPublisherList::valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child)
{
    if (parent != publisherRefListTree || ! child.hasType (zarn::IDs::PUBLISHER_REF))
        return;

    addPublisherField (child);
    resized();

    if (onContentChanged != nullptr)
        onContentChanged();
}

void ParticipantPublisherList::valueTreeChildRemoved (juce::ValueTree& parent, juce::ValueTree& child, int)
{
    if (parent != publisherRefListTree || ! child.hasType (zarn::IDs::PUBLISHER_REF))
        return;

    // Rows are appended whatever the tree index, so the removed reference's row is found by its tree.
    for (int i = 0; i < publisherFields.size(); ++i)
    {
        if (publisherFields[i]->getPublisherRef().tree == child)
        {
            publisherFields.remove (i);
            break;
        }
    }

    resized();

    if (onContentChanged != nullptr)
        onContentChanged();
}
