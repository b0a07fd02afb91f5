#pragma once

#include "zarn_ParticipantRows.h"
#include "zarn_PublisherField.h"

/**
    The publisher rows of the expanded participant editor, one per PUBLISHER_REF of the
    participant, or one empty row while it has none (its reference joins the list once it is
    edited). It reports rows added or removed and a row's wish to create a new publisher.
*/
class ParticipantPublisherList : public zarn::ViewportChild, private juce::ValueTree::Listener
{
public:
    /** Told when a row picks "Create New Publisher". */
    class Listener
    {
    public:
        virtual ~Listener() = default;

        /** The edited participant and the reference of the row that asked. */
        virtual void createNewPublisher (zarn::Participant participant, zarn::PublisherRef askingReference) = 0;
    };

    /** Rows for the PUBLISHER_REF_LIST tree (shared), offering the publishers of the item list. */
    ParticipantPublisherList (const juce::ValueTree& publisherRefList, juce::UndoManager* undoManager,
                              const juce::ValueTree& publisherItems);
    ~ParticipantPublisherList() override;

    /** Called after a row was added or removed. */
    std::function<void()> onContentChanged;

    /** Appends a row for the PUBLISHER_REF tree. */
    void addPublisherField (const juce::ValueTree& publisherRefTree);

    void setListener (Listener* newListener) noexcept { listener = newListener; }

    int getNumRows() const noexcept { return publisherFields.size(); }
    PublisherField* getRow (int index) const noexcept { return publisherFields[index]; }

    /** The list's height for the number of rows. */
    static int heightFor (int numRows) noexcept { return numRows * rowHeight + juce::jmax (0, numRows - 1) * rowGap; }

    static constexpr int rowHeight = 24;
    static constexpr int rowGap = 15;

    void resized() override;
    int getContentHeight() override;

private:
    void valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child) override;
    void valueTreeChildRemoved (juce::ValueTree& parent, juce::ValueTree& child, int index) override;

    juce::ValueTree publisherRefListTree;
    juce::UndoManager* undoManager = nullptr;
    juce::ValueTree publisherItems;
    juce::OwnedArray<PublisherField> publisherFields;
    ParticipantRows::StandInItem standIn;
    Listener* listener = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ParticipantPublisherList)
};
