/*
 * Drives the wizards for a new studio and a new publisher as a user would: type() enters text and
 * delivers the posted change messages before the create button is read. The studio wizard needs a
 * name and a session type, the publisher wizard just a name. createParticipant() then returns the
 * participant, with leading spaces in the typed name kept.
 */
#include "zarn_ParticipantTestSupport.h"

using namespace zarn::test;

TEST (NewStudioWizard, CreateNeedsANameAndASessionTypeAndReturnCreatesOnlyThen)
{
    NewStudioWizard wizard;
    int created = 0;
    wizard.onCreate = [&] { ++created; };
    EXPECT_EQ (wizard.getTitle(), "Create New Studio");
    EXPECT_EQ (wizard.getSessionTypeBox().getNumItems(), zarn::DdexValues::getValuesForCategory ("Studio").size());

    type (wizard.getNameEditor(), "Big Room");
    EXPECT_FALSE (wizard.getCreateButton().isEnabled());
    // The key's handler is called directly; with a name but no session type yet, it must not reach
    // onCreate.
    wizard.getNameEditor().onReturnKey();
    EXPECT_EQ (created, 0);

    // Id 1 is the first session type, which the role's detail is compared with further down.
    wizard.getSessionTypeBox().setSelectedId (1, juce::sendNotificationSync);
    EXPECT_TRUE (wizard.getCreateButton().isEnabled());

    type (wizard.getNameEditor(), {});
    EXPECT_FALSE (wizard.getCreateButton().isEnabled());
    wizard.getNameEditor().onReturnKey();
    EXPECT_EQ (created, 0);

    type (wizard.getNameEditor(), " Big Room");
    wizard.getNameEditor().onReturnKey();
    EXPECT_EQ (created, 1);

    const auto studio = wizard.createParticipant();
    EXPECT_EQ (studio.name.get(), " Big Room");
    ASSERT_EQ (studio.roleList.size(), 1);
    EXPECT_EQ (studio.getRoles()[0].category.get(), "Studio");
    EXPECT_EQ (studio.getRoles()[0].detail.get(), firstSessionType());
    EXPECT_EQ (studio.publisherRefList.size(), 0);
}

TEST (NewPublisherWizard, ThePublisherHasOnlyItsNameAndThePublishingRole)
{
    NewPublisherWizard wizard;
    int cancelled = 0;
    wizard.onCancel = [&] { ++cancelled; };
    EXPECT_FALSE (wizard.getCreateButton().isEnabled());

    type (wizard.getNameEditor(), "  Pub Co");
    EXPECT_TRUE (wizard.getCreateButton().isEnabled());

    const auto publisher = wizard.createParticipant();
    EXPECT_EQ (publisher.name.get(), "  Pub Co");
    ASSERT_EQ (publisher.roleList.size(), 1);
    EXPECT_EQ (publisher.getRoles()[0].category.get(), "Organization");
    EXPECT_EQ (publisher.getRoles()[0].detail.get(), "Publishing Company");

    // A blank participant with just the name set supplies the expected values, so a default that
    // the wizard altered fails under its key.
    auto expected = zarn::Participant (false).tree;
    expected.setProperty (zarn::IDs::name, "  Pub Co", nullptr);

    for (int i = 0; i < expected.getNumProperties(); ++i)
    {
        const auto key = expected.getPropertyName (i);
        EXPECT_EQ (publisher.tree.getProperty (key), expected.getProperty (key)) << key.toString();
    }

    EXPECT_TRUE (wizard.keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
    EXPECT_EQ (cancelled, 1);
}
