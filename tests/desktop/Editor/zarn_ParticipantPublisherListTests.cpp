/*
 * Drives the publisher rows of a participant's editor and reads the outcome back from the document
 * tree they are bound to. The fixture makes one publisher, one writer and a blank reference on the
 * writer, and an item manager over the same participant list supplies the choices. The tests press
 * a row's callbacks or pick from its box, then look at the reference.
 */
#include "zarn_ParticipantTestSupport.h"

using namespace zarn::test;

struct PublisherChoices : public ::testing::Test
{
    PublisherChoices()
    {
        publisher = addParticipant (document, "1", "Pub Co", { { "Organization", "Publishing Company" } });
        writer = addParticipant (document, "2", "Ann", { { "Contributor", "Songwriter" } });
        reference = addPublisherRef (writer, "", "", "");
    }

    zarn::Rin document;
    zarn::Participant publisher, writer;
    zarn::PublisherRef reference;
    // Must stay below document, whose participant list its initialiser reads. It is built before
    // the constructor body adds the participants, so it has to notice later additions.
    zarn::RoleReferenceItemManager items { document.participantList };
};

TEST_F (PublisherChoices, OneEmptyReferenceShowsOneRowAndThePlusButtonAddsRows)
{
    ParticipantPublisherList list (writer.publisherRefList.tree, nullptr, items.publisherItemList.tree);
    ASSERT_EQ (list.getNumRows(), 1);

    auto* row = list.getRow (0);
    EXPECT_FALSE (row->isRemovable());
    EXPECT_EQ (row->getPublisherBox().getTextWhenNothingSelected(), "Select Publisher");
    EXPECT_EQ (row->getSplitField().getText(), "");
    EXPECT_EQ (itemTextsOf (row->getPublisherBox()), juce::StringArray ({ "None", "Create New Publisher", "Pub Co" }));
    EXPECT_EQ (itemIdOf (row->getPublisherBox(), "Create New Publisher"), 1212);

    row->onAdd();
    ASSERT_EQ (list.getNumRows(), 2);
    EXPECT_TRUE (list.getRow (1)->isRemovable());
    EXPECT_EQ (list.getContentHeight(), 2 * 24 + 15);

    list.getRow (1)->onRemove();
    EXPECT_EQ (list.getNumRows(), 1);
    EXPECT_EQ (writer.publisherRefList.size(), 1);
}

TEST_F (PublisherChoices, ChoosingAndResettingThePublisherKeepsTheSplit)
{
    PublisherField row (reference.tree, nullptr, items.publisherItemList.tree, false);
    row.getSplitField().getEditor().setText ("50", true);
    EXPECT_EQ (reference.split.get(), "50");

    row.getPublisherBox().setSelectedId (itemIdOf (row.getPublisherBox(), "Pub Co"), juce::sendNotificationSync);
    EXPECT_EQ (reference.name.get(), "Pub Co");
    EXPECT_EQ (reference.order_index.get(), "1");
    EXPECT_EQ (reference.split.get(), "50");

    // No new selection is made here: the chosen reference follows its publisher's order index from
    // 1 to 3.
    publisher.order_index = "3";
    EXPECT_EQ (reference.order_index.get(), "3");

    // Resetting clears the name and order index only; the split typed before the choice stays 50.
    row.getPublisherBox().setSelectedId (zarn::ResettableComboBox::resetItemId, juce::sendNotificationSync);
    EXPECT_EQ (reference.name.get(), "");
    EXPECT_EQ (reference.order_index.get(), "");
    EXPECT_EQ (reference.split.get(), "50");
}

TEST_F (PublisherChoices, AParticipantIsNotOfferedAsItsOwnPublisher)
{
    // The reference hangs on the publisher itself, so "Pub Co" drops out and two fixed entries
    // remain.
    auto own = addPublisherRef (publisher, "", "", "");
    PublisherField row (own.tree, nullptr, items.publisherItemList.tree, false);
    EXPECT_EQ (itemTextsOf (row.getPublisherBox()), juce::StringArray ({ "None", "Create New Publisher" }));
}
