// Participant queries, ordering, merging and list operations.

#include <gtest/gtest.h>

#include <zarn_rin/zarn_rin.h>

#include "zarn_TestSupport.h"

using namespace zarn;

namespace
{
// The order index is text, as in the model, so that tests can pass blanks, signs or no number at
// all.
Participant makeParticipant (const juce::String& name, const juce::String& orderIndex = {})
{
    Participant participant;
    participant.name = name;
    participant.order_index = orderIndex;
    return participant;
}

// The studio name goes into the role's studio reference. Left empty, it stands for a role without
// a studio.
Role makeRole (const juce::String& category, const juce::String& detail, const juce::String& studio = {})
{
    Role role (category, detail);
    role.studioRef.name = studio;
    return role;
}

juce::StringArray names (const juce::Array<Participant>& participants)
{
    juce::StringArray result;

    for (const auto& participant : participants)
        result.add (participant.name.get());

    return result;
}
} // namespace

TEST (ParticipantEntityModel, CompareOrderIndex)
{
    struct Case
    {
        const char* a;
        const char* b;
        int expected;
    };

    // The texts are compared by the number they start with, so "2" comes before "10". Leading
    // blanks and tabs are skipped, a sign is honoured, reading stops at the first character that
    // is not a digit ("3a" equals "3"), and text without a number counts as 0. The very long
    // number must still compare as larger than 1 and not wrap round.
    const Case cases[] = {
        { "2", "10", -1 },
        { "10", "2", 1 },
        { "", "0", 0 },
        { " 7", "7", 0 },
        { "\t 7", "8", -1 },
        { "3a", "3", 0 },
        { "abc", "", 0 },
        { "-1", "0", -1 },
        { "+4", "4", 0 },
        { "007", "7", 0 },
        { "99999999999999999999999", "1", 1 },
    };

    for (const auto& c : cases)
    {
        // The quotes make empty texts and leading blanks visible in a failure message.
        SCOPED_TRACE (std::string ("\"") + c.a + "\" vs \"" + c.b + "\"");
        EXPECT_EQ (makeParticipant ("x", c.a).compareOrderIndex (makeParticipant ("y", c.b)), c.expected);
    }
}

TEST (ParticipantEntityModel, SortIsNumericAndStable)
{
    juce::Array<Participant> participants { makeParticipant ("ten", "10"), makeParticipant ("emptyA", ""),
                                            makeParticipant ("two", "2"), makeParticipant ("zero", "0"),
                                            makeParticipant ("emptyB", ""), makeParticipant ("twoB", " 2") };

    sortParticipantsByOrderIndex (participants);
    // Both empty indexes count as 0, so they tie with "zero" and keep the order in which they were
    // given. In the same way " 2" ties with "2" and stays behind it.
    EXPECT_EQ (names (participants), juce::StringArray ({ "emptyA", "zero", "emptyB", "two", "twoB", "ten" }));

    // Sorting again changes nothing, so saving twice gives the same order.
    sortParticipantsByOrderIndex (participants);
    EXPECT_EQ (names (participants), juce::StringArray ({ "emptyA", "zero", "emptyB", "two", "twoB", "ten" }));
}

TEST (ParticipantEntityModel, SetParticipantsAfterSortingReordersTheList)
{
    Rin rin;
    rin.setParticipants ({ makeParticipant ("c", "3"), makeParticipant ("a", "1"), makeParticipant ("b", "2") });

    auto participants = rin.getParticipants();
    sortParticipantsByOrderIndex (participants);
    // Sorting works on the array; this call puts the new order into the document. The list must be
    // replaced, not extended, hence the child count of 3 below.
    rin.setParticipants (participants);

    EXPECT_EQ (names (rin.getParticipants()), juce::StringArray ({ "a", "b", "c" }));
    EXPECT_EQ (rin.participantList.tree.getNumChildren(), 3);

    rin.setParticipants ({});
    EXPECT_EQ (rin.participantList.tree.getNumChildren(), 0);
}

TEST (ParticipantEntityModel, RoleQueries)
{
    Participant studio;
    studio.setRoles ({ makeRole ("Studio", "Mixing") });
    EXPECT_TRUE (studio.isStudio());
    // A studio counts as an organization too, but an organization is not a studio, as the third
    // participant shows. Categories and details are matched with their exact case.
    EXPECT_TRUE (studio.isOrganization());
    EXPECT_TRUE (studio.hasRoleWithDetail ("Mixing"));
    EXPECT_FALSE (studio.hasRoleWithDetail ("mixing"));

    Participant lowerCase;
    lowerCase.setRoles ({ makeRole ("organization", "Distribution Company") });
    EXPECT_FALSE (lowerCase.isOrganization());
    EXPECT_FALSE (lowerCase.isStudio());

    Participant organization;
    organization.setRoles ({ makeRole ("Organization", "Distribution Company") });
    EXPECT_TRUE (organization.isOrganization());
    EXPECT_FALSE (organization.isStudio());

    // This participant wraps a bare node without a role list. Searching for an empty category must
    // not mistake the absent roles for a match.
    Participant bare (juce::ValueTree (IDs::PARTICIPANT), nullptr);
    EXPECT_FALSE (bare.hasRoleWithCategory (""));
}

TEST (ParticipantEntityModel, RoleListGetterSetterAndDefaults)
{
    Participant participant;
    EXPECT_TRUE (participant.getRoles().isEmpty());

    participant.addDefaultRole();
    // The second call must add nothing, so it is harmless to ask for a default role or publisher
    // reference more than once.
    participant.addDefaultRole();
    EXPECT_EQ (participant.getRoles().size(), 1);

    participant.addDefaultPublisherRef();
    participant.addDefaultPublisherRef();
    EXPECT_EQ (participant.getPublisherRefs().size(), 1);

    const Role brass ("Brass", "Tuba");
    const Role voice ("Voice", "Vocals");
    participant.setRoles ({ brass, voice });
    auto roles = participant.getRoles();
    ASSERT_EQ (roles.size(), 2);
    // Equality of value trees means the same underlying node, so the list holds the role's own
    // node and not a copy.
    EXPECT_EQ (roles[0].tree, brass.tree);

    roles.swap (0, 1);
    // The swapped roles are already children of this list. Setting them again must reorder those
    // nodes without losing or doubling any.
    participant.setRoles (roles);
    EXPECT_EQ (participant.getRoles()[0].detail.get(), "Vocals");
    EXPECT_EQ (participant.roleList.tree.getNumChildren(), 2);

    participant.setRoles ({});
    EXPECT_EQ (participant.roleList.tree.getNumChildren(), 0);
}

TEST (ParticipantEntityModel, RoleViewGainsMissingStudioReference)
{
    Participant participant;
    // The role node is added without its studio reference, and getRoles() has to supply the
    // missing child so that studioRef can be used. Its id then reads -1.
    participant.roleList.tree.appendChild (juce::ValueTree (IDs::ROLE), nullptr);

    const auto roles = participant.getRoles();
    ASSERT_EQ (roles.size(), 1);
    EXPECT_TRUE (roles[0].tree.getChildWithName (IDs::STUDIO_REF).isValid());
    EXPECT_EQ (roles[0].studioRef.id.get(), -1);
}

TEST (ParticipantEntityModel, CopyFrom)
{
    struct Case
    {
        juce::String name;
        juce::String targetName, targetEmail;
        juce::Array<Role> targetRoles;
        juce::Array<Role> sourceRoles;
        juce::String expectedName, expectedEmail;
        juce::StringArray expectedRoles; // "detail@studio"
    };

    // A text field is filled only if the target's is empty. A source role is skipped if the target
    // already has one with the same detail and studio; the category is not compared, so "Other"
    // matches "Engineer" in the third case. Source roles are not compared with each other, which
    // is why two equal ones both arrive in the last case.
    const Case cases[] = {
        { "fills empty fields, keeps filled ones", "Kept", "", {}, {}, "Kept", "src@example.com", {} },
        { "adds role at another studio", "A", "", { makeRole ("Engineer", "Mixing Engineer", "B") }, { makeRole ("Engineer", "Mixing Engineer", "A") }, "A", "src@example.com", { "Mixing Engineer@B", "Mixing Engineer@A" } },
        { "skips a matching pair", "A", "", { makeRole ("Engineer", "Mixing Engineer", "A") }, { makeRole ("Other", "Mixing Engineer", "A") }, "A", "src@example.com", { "Mixing Engineer@A" } },
        { "appends both equal source roles", "", "mine@example.com", {}, { makeRole ("Brass", "Tuba"), makeRole ("Brass", "Tuba") }, "Source", "mine@example.com", { "Tuba@", "Tuba@" } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name.toStdString());

        Participant target;
        target.name = c.targetName;
        target.email = c.targetEmail;
        target.setRoles (c.targetRoles);

        Participant source (true);
        source.name = "Source";
        source.email = "src@example.com";
        source.setRoles (c.sourceRoles);

        target.copyFrom (source);

        EXPECT_EQ (target.name.get(), c.expectedName);
        EXPECT_EQ (target.email.get(), c.expectedEmail);

        juce::StringArray roles;
        for (const auto& role : target.getRoles())
        {
            roles.add (role.detail.get() + "@" + role.studioRef.name.get());
            // A tree node can have only one parent, so taking over the source's nodes would pull
            // them out of the source. The size check at the end of the loop guards the same rule.
            EXPECT_NE (role.tree.getParent(), source.roleList.tree) << "roles are deep copies";
        }
        EXPECT_EQ (roles, c.expectedRoles);
        EXPECT_EQ (target.getPublisherRefs().size(), 0) << "publisher references are not merged";
        EXPECT_EQ (source.getRoles().size(), c.sourceRoles.size());
    }
}

TEST (ParticipantEntityModel, CopyFromGoesThroughTheUndoManager)
{
    juce::UndoManager undo;
    Participant target (Participant::createDefaultTree(), &undo);
    auto source = makeParticipant ("Source");
    source.setRoles ({ makeRole ("Brass", "Tuba") });

    // The whole merge belongs to one transaction, so a single undo must take back both the name
    // and the added role.
    undo.beginNewTransaction();
    target.copyFrom (source);
    EXPECT_EQ (target.name.get(), "Source");
    undo.undo();
    EXPECT_EQ (target.name.get(), "");
    EXPECT_EQ (target.getRoles().size(), 0);
}

TEST (ParticipantEntityModel, ResetFromTemplate)
{
    struct Case
    {
        juce::String name;
        bool templateHasItems;
        bool templateValid;
    };

    // The three templates cover copying real items, falling back to defaults when the lists are
    // empty, and resetting from a participant whose tree is invalid.
    const Case cases[] = { { "template with items", true, true },
                           { "template without items", false, true },
                           { "invalid template", false, false } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name.toStdString());

        Participant target;
        // A property that the template lacks must be gone after the reset, which shows that old
        // properties are removed and not just overwritten.
        target.tree.setProperty ("extra", "x", nullptr);
        target.name = "Old";
        target.setRoles ({ makeRole ("Brass", "Tuba"), makeRole ("Voice", "Vocals") });

        Participant templ = c.templateValid ? Participant() : Participant (juce::ValueTree(), nullptr);
        // An invalid tree cannot hold properties, so this template is left without a name or
        // items.
        if (c.templateValid)
        {
            templ.name = "Template";
            if (c.templateHasItems)
            {
                templ.setRoles ({ makeRole ("Studio", "Mixing", "Room") });
                templ.publisherRefList.add (PublisherRef ("1", "Pub", "100"));
            }
        }

        juce::UndoManager undo;
        target.undoManager = &undo;
        target.resetFromTemplate (templ);
        // The undo manager is attached only after the setup above, so an empty history shows that
        // the reset itself bypasses it.
        EXPECT_FALSE (undo.canUndo());

        EXPECT_FALSE (target.tree.hasProperty ("extra"));
        // A valid template brings its full set of 32 properties, and an invalid one leaves none.
        // Adding a property to the participant model means changing this number.
        EXPECT_EQ (target.tree.getNumProperties(), c.templateValid ? 32 : 0);
        EXPECT_EQ (target.name.get(), c.templateValid ? "Template" : "");

        const auto roles = target.getRoles();
        // Two roles existed before the reset, so one role means they were replaced. Without
        // template items, the one role and one publisher reference are blank defaults.
        ASSERT_EQ (roles.size(), 1);
        ASSERT_EQ (target.getPublisherRefs().size(), 1);

        if (c.templateHasItems)
        {
            EXPECT_EQ (roles[0].detail.get(), "Mixing");
            EXPECT_EQ (roles[0].studioRef.name.get(), "Room");
            // The role must be a copy with its own node, so that later edits do not reach the
            // template.
            EXPECT_NE (roles[0].tree, templ.getRoles()[0].tree);
            EXPECT_EQ (target.getPublisherRefs()[0].split.get(), "100");
        }
        else
        {
            EXPECT_EQ (roles[0].detail.get(), "");
            EXPECT_EQ (target.getPublisherRefs()[0].name.get(), "");
        }
    }
}

TEST (ParticipantEntityModel, PublisherRefKeepsRefIdInTheTreeOnly)
{
    PublisherRef ref ("2", "Pub", "25");
    // The first constructor argument, "2", shows up in none of role, ref_id and id; the last keeps
    // its default of -1.
    EXPECT_EQ (ref.role.get(), "");
    EXPECT_EQ (ref.tree[IDs::ref_id].toString(), "");
    EXPECT_EQ (ref.id.get(), -1);
}

TEST (ParticipantEntityModel, IsPublisher)
{
    struct Case
    {
        const char* detail;
        bool expected;
    };

    const Case cases[] = { { "Publishing Company", true }, { "publishing company", false }, { "Distribution Company", false }, { "", false } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.detail);
        Participant participant;
        // The deciding role is placed second, so the query has to look beyond the first role. The
        // detail must match in exact case.
        participant.setRoles ({ Role ("Voice", "Vocals"), Role ("Organization", c.detail) });
        EXPECT_EQ (participant.isPublisher(), c.expected);
    }

    EXPECT_FALSE (Participant().isPublisher());
    // The list of publisher role names holds this one entry, so extending it means updating this
    // check and the table above.
    EXPECT_EQ (getPublisherRoleNames(), juce::StringArray ("Publishing Company"));
}
