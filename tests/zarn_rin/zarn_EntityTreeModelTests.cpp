// Default trees, sharing, binding and copying of the credit entities.

#include <gtest/gtest.h>

#include <zarn_rin/zarn_rin.h>

#include "zarn_TestSupport.h"

using namespace zarn;

namespace
{
// A file that cannot be parsed gives an invalid tree and no failure of its own, so the tests that
// load the main fixtures assert isValid before they compare.
juce::ValueTree fixtureTree (const juce::String& name)
{
    auto xml = juce::parseXML (test::dataFile ("model/" + name).loadFileAsString());
    return xml != nullptr ? juce::ValueTree::fromXml (*xml) : juce::ValueTree();
}

// The names come in the order the tree holds them, so a comparison with a list checks their order
// too.
juce::StringArray propertyNames (const juce::ValueTree& tree)
{
    juce::StringArray names;

    for (int i = 0; i < tree.getNumProperties(); ++i)
        names.add (tree.getPropertyName (i).toString());

    return names;
}
} // namespace

TEST (EntityDefaultTreeModel, ParticipantTreesMatchFixtures)
{
    const auto expected = fixtureTree ("default_participant.xml");
    ASSERT_TRUE (expected.isValid());

    Participant plain;
    EXPECT_EQ (plain.tree.getNumProperties(), 32);
    // The XML text covers tag names, property order and values in one go, but not the kind of
    // value: the number -1 and the text -1 are written alike. The next test looks at that.
    EXPECT_EQ (plain.tree.toXmlString(), expected.toXmlString());

    Participant withItems (true);
    EXPECT_EQ (withItems.tree.toXmlString(), fixtureTree ("default_participant_with_items.xml").toXmlString());
    EXPECT_EQ (Participant::createDefaultTree().toXmlString(), expected.toXmlString());
}

TEST (EntityDefaultTreeModel, ParticipantValueTypes)
{
    Participant participant;
    const auto& tree = participant.tree;

    EXPECT_TRUE (tree[IDs::id].isInt());
    EXPECT_TRUE (tree[IDs::linked_to_cloud_profile].isBool());
    EXPECT_TRUE (tree[IDs::is_union_member].isBool());
    EXPECT_TRUE (tree[IDs::name].isString());

    EXPECT_EQ (participant.id.get(), -1);
    EXPECT_EQ (participant.is_credited.get(), "Yes");
    EXPECT_EQ (participant.is_featured.get(), "No");
    EXPECT_FALSE (participant.linked_to_cloud_profile.get());

    EXPECT_TRUE (PublisherRef::createDefaultTree()[IDs::id].isInt());
    EXPECT_TRUE (StudioRef::createDefaultTree()[IDs::id].isInt());
}

TEST (EntityDefaultTreeModel, RinRecordingAndAlbumTreesMatchFixture)
{
    const auto expected = fixtureTree ("default_rin.xml");
    ASSERT_TRUE (expected.isValid());

    Rin rin;
    EXPECT_EQ (rin.tree.getNumProperties(), 0);
    EXPECT_EQ (rin.tree.toXmlString(), expected.toXmlString());

    const auto recording = rin.tree.getChildWithName (IDs::RECORDING);
    EXPECT_EQ (recording.getNumProperties(), 41);
    EXPECT_TRUE (recording[IDs::is_indie].isBool());
    EXPECT_TRUE (recording[IDs::has_union_sessions].isBool());
    EXPECT_EQ (recording.getNumChildren(), 1);

    // The first child of the recording is its ALBUMREF, and the first child of that is the ALBUM.
    const auto album = recording.getChild (0).getChild (0);
    EXPECT_EQ (album.getType(), IDs::ALBUM);
    EXPECT_EQ (album.getNumProperties(), 19);
    EXPECT_EQ (album.getNumChildren(), 0);

    EXPECT_EQ (Recording().tree.toXmlString(), recording.toXmlString());
    EXPECT_EQ (Album().tree.toXmlString(), album.toXmlString());
}

TEST (EntityDefaultTreeModel, SmallEntityTrees)
{
    struct Case
    {
        juce::ValueTree tree;
        juce::String type;
        juce::StringArray properties;
        juce::StringArray children;
    };

    // Most entities here are temporaries, but their trees outlive them: a juce::ValueTree is a
    // counted reference to shared data.
    const Case cases[] = {
        { Role().tree, "ROLE", { "category", "detail" }, { "STUDIO_REF" } },
        { StudioRef().tree, "STUDIO_REF", { "id", "order_index", "name", "role" }, {} },
        { PublisherRef().tree, "PUBLISHER_REF", { "id", "ref_id", "order_index", "name", "role", "split" }, {} },
        { AlbumRef().tree, "ALBUMREF", { "track_number", "disc_number" }, { "ALBUM" } },
        { Equipment().tree, "EQUIPMENT", { "name" }, {} },
        { Equipment::createTree(), "EQUIPMENT", { "name" }, {} },
        { RinFile ("a", "b", "c").tree, "RIN_FILE", { "path", "track_number", "album_title" }, {} },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.type.toStdString());
        EXPECT_EQ (c.tree.getType().toString(), c.type);
        EXPECT_EQ (propertyNames (c.tree), c.properties);

        juce::StringArray children;
        for (const auto& child : c.tree)
            children.add (child.getType().toString());
        EXPECT_EQ (children, c.children);
        // A ValueTree can have only one parent, so a default tree has to come free of one to be
        // put into a list.
        EXPECT_FALSE (c.tree.getParent().isValid());
    }
}

TEST (EntityDefaultTreeModel, ConstructorsFromTexts)
{
    Role role ("Brass", "Alpen Horn");
    EXPECT_EQ (role.tree[IDs::category].toString(), "Brass");
    EXPECT_EQ (role.tree[IDs::detail].toString(), "Alpen Horn");
    EXPECT_EQ (role.studioRef.id.get(), -1);
    // Equality of two ValueTrees means the same underlying data, not equal contents, so this shows
    // that studioRef is a view of the child and not a copy. The same holds wherever these tests
    // compare a tree with a tree.
    EXPECT_EQ (role.studioRef.tree, role.tree.getChildWithName (IDs::STUDIO_REF));

    StudioRef studio ("3", "Big Room", "Mixing");
    EXPECT_EQ (studio.tree.toXmlString(), juce::ValueTree::fromXml (R"(<STUDIO_REF id="-1" order_index="3" name="Big Room" role="Mixing"/>)").toXmlString());

    // The three texts are order_index, name and split. The id starts at -1, and ref_id and role
    // start empty.
    PublisherRef publisher ("4", "Pub Co", "50");
    EXPECT_EQ (publisher.tree.toXmlString(), juce::ValueTree::fromXml (R"(<PUBLISHER_REF id="-1" ref_id="" order_index="4" name="Pub Co" role="" split="50"/>)").toXmlString());

    RinFile file ("/music/a.xml", "7", "Album");
    EXPECT_EQ (file.tree.toXmlString(), juce::ValueTree::fromXml (R"(<RIN_FILE path="/music/a.xml" track_number="7" album_title="Album"/>)").toXmlString());
}

//==============================================================================
TEST (EntitySharingModel, CopiesShareTheTree)
{
    Participant source;
    Participant copy (source);
    copy.name = "Ann";
    EXPECT_EQ (source.name.get(), "Ann");
    EXPECT_EQ (copy.tree, source.tree);

    // This one starts with a default tree of its own. Assignment has to bind the members to the
    // source's tree, or the write to email would end in the old one.
    Participant assigned;
    assigned = source;
    assigned.email = "ann@example.com";
    EXPECT_EQ (source.email.get(), "ann@example.com");

    RinFile file ("p", "1", "t");
    RinFile fileCopy (file);
    fileCopy.track_number = "2";
    EXPECT_EQ (file.track_number.get(), "2");

    Equipment equipment;
    Equipment equipmentCopy (equipment);
    equipmentCopy.name = "Console";
    EXPECT_EQ (equipment.tree[IDs::name].toString(), "Console");

    Rin rin;
    Rin rinCopy (rin);
    Participant added;
    added.name = "Bob";
    rin.addParticipant (added);
    ASSERT_EQ (rinCopy.getParticipants().size(), 1);
    EXPECT_EQ (rinCopy.getParticipants()[0].name.get(), "Bob");
    EXPECT_EQ (rinCopy.recording.tree, rin.recording.tree);

    // A child view obtained from a recording outlives the recording view.
    AlbumRef albumRef;
    {
        Recording recording;
        albumRef = recording.albumRef;
    }
    albumRef.album.album_title = "Kept";
    EXPECT_EQ (albumRef.tree.getChildWithName (IDs::ALBUM)[IDs::album_title].toString(), "Kept");
}

namespace
{
// Copies, assignments and moves of one entity are further views of the source's tree: a write
// through a view's member reaches the source's tree through the source's undo manager, and a
// moved-from entity is left without a tree.
template <typename Entity, typename Member>
void expectViewsOfOneTree (Member member)
{
    const auto makeSource = [] (juce::UndoManager& undo) { return Entity (Entity::createDefaultTree(), &undo); };

    // The member is written with the name of the check and then undone, after which it must read
    // empty. So the caller has to pick a text member whose default is empty: is_credited of a
    // Participant, which starts as Yes, would fail.
    const auto check = [&] (const char* how, Entity& view, const Entity& source, juce::UndoManager& undo) {
        SCOPED_TRACE (how);
        EXPECT_EQ (view.tree, source.tree);
        EXPECT_EQ (view.undoManager, &undo);

        member (view) = juce::String (how);
        EXPECT_EQ (member (source).get(), juce::String (how));
        EXPECT_TRUE (undo.canUndo());
        undo.undo();
        EXPECT_EQ (member (source).get(), juce::String());
    };

    {
        // Declared before the entities so that it is destroyed after them, as they keep a plain
        // pointer to it. A fresh one in each block makes canUndo speak of that block's write
        // alone.
        juce::UndoManager undo;
        const auto source = makeSource (undo);
        Entity copy (source);
        check ("copy", copy, source, undo);
    }
    {
        juce::UndoManager undo;
        const auto source = makeSource (undo);
        Entity assigned;
        assigned = source;
        check ("assignment", assigned, source, undo);
    }
    {
        juce::UndoManager undo;
        const auto source = makeSource (undo);
        // The donor is a second view to move from, because check still compares against source.
        Entity donor (source);
        Entity moved (std::move (donor));
        EXPECT_FALSE (donor.tree.isValid());
        check ("move", moved, source, undo);
    }
    {
        juce::UndoManager undo;
        const auto source = makeSource (undo);
        Entity donor (source);
        Entity moveAssigned;
        moveAssigned = std::move (donor);
        check ("move assignment", moveAssigned, source, undo);
    }
}
} // namespace

// The lambdas take and return auto& because they are called with both a plain view, to write, and
// a const source, to read; without the returned reference the write would go to a copy. Those for
// AlbumRef, Recording, Rin and Role reach into a nested entity, which shows that the inner views
// follow along with the outer one.
TEST (EntitySharingModel, EveryEntityCopiesAndMovesAsViewsOfOneTree)
{
    // clang-format off
    { SCOPED_TRACE ("Album");        expectViewsOfOneTree<Album> ([] (auto& e) -> auto& { return e.album_title; }); }
    { SCOPED_TRACE ("AlbumRef");     expectViewsOfOneTree<AlbumRef> ([] (auto& e) -> auto& { return e.album.genre; }); }
    { SCOPED_TRACE ("Equipment");    expectViewsOfOneTree<Equipment> ([] (auto& e) -> auto& { return e.name; }); }
    { SCOPED_TRACE ("Participant");  expectViewsOfOneTree<Participant> ([] (auto& e) -> auto& { return e.legal_name; }); }
    { SCOPED_TRACE ("PublisherRef"); expectViewsOfOneTree<PublisherRef> ([] (auto& e) -> auto& { return e.split; }); }
    { SCOPED_TRACE ("Recording");    expectViewsOfOneTree<Recording> ([] (auto& e) -> auto& { return e.albumRef.disc_number; }); }
    { SCOPED_TRACE ("Rin");          expectViewsOfOneTree<Rin> ([] (auto& e) -> auto& { return e.recording.title; }); }
    { SCOPED_TRACE ("Role");         expectViewsOfOneTree<Role> ([] (auto& e) -> auto& { return e.studioRef.name; }); }
    { SCOPED_TRACE ("StudioRef");    expectViewsOfOneTree<StudioRef> ([] (auto& e) -> auto& { return e.role; }); }
    // clang-format on
}

TEST (EntitySharingModel, SelfAssignmentKeepsBindings)
{
    Participant participant;
    auto& same = participant;
    // An assignment that let go of its own tree before reading the other's would lose both here,
    // as they are one object.
    participant = same;
    participant.name = "Same";
    EXPECT_EQ (participant.tree[IDs::name].toString(), "Same");

    Rin rin;
    // Assigning must neither empty this list nor add its items a second time.
    rin.recording.unionSessions.add ({ 1, "Tracking", {}, {} });
    auto& sameRin = rin;
    rin = sameRin;
    EXPECT_EQ (rin.recording.unionSessions.size(), 1);
}

TEST (EntitySharingModel, MovedEntityKeepsTheTree)
{
    Participant source;
    source.name = "Moved";
    const auto tree = source.tree;

    Participant moved (std::move (source));
    EXPECT_EQ (moved.tree, tree);
    EXPECT_FALSE (source.tree.isValid());
    moved.city = "Oslo";
    EXPECT_EQ (tree[IDs::city].toString(), "Oslo");
}

TEST (EntitySharingModel, WritesGoThroughTheUndoManager)
{
    juce::UndoManager undo;
    Participant participant (Participant::createDefaultTree(), &undo);

    participant.name = "First";
    // Without a new transaction, both writes would be undone together and name would fall back to
    // its default.
    undo.beginNewTransaction();
    participant.name = "Second";
    undo.undo();
    EXPECT_EQ (participant.name.get(), "First");

    // Writing the value the member already reads records nothing.
    undo.clearUndoHistory();
    // The history had to be cleared first, as the earlier write of First would still make canUndo
    // true.
    participant.name = "First";
    EXPECT_FALSE (undo.canUndo());
}

TEST (EntitySharingModel, MissingPropertiesReadDefaultsAndAreAddedOnWrite)
{
    juce::ValueTree bare (IDs::PARTICIPANT);
    Participant participant (bare, nullptr);
    // The Yes, No and -1 of a new Participant come from its default tree, not from the members, so
    // over a bare tree these read empty and 0.
    EXPECT_EQ (participant.is_credited.get(), "");
    EXPECT_EQ (participant.is_featured.get(), "");
    EXPECT_EQ (participant.id.get(), 0);

    juce::ValueTree fileTree (IDs::RIN_FILE);
    RinFile file (fileTree, nullptr);
    EXPECT_EQ (file.track_number.get(), "");
    // This equals what the member already reads, but the property is missing, so the write still
    // adds it. With the property there, as in the test above, an equal write records nothing.
    file.track_number = "";
    EXPECT_TRUE (fileTree.hasProperty (IDs::track_number));

    // A text that is no number reads as 0 for the integer id.
    bare.setProperty (IDs::id, "abc", nullptr);
    EXPECT_EQ (participant.id.get(), 0);
}

//==============================================================================
TEST (EntityBindModel, BindCreatesMissingChildrenUndoably)
{
    struct Case
    {
        juce::String name;
        // Builds the entity and drops it at once. The tree is passed by value, but that copies
        // only the reference, so the children added by binding show in the tree of the case.
        std::function<void (juce::ValueTree, juce::UndoManager*)> wrap;
        juce::ValueTree bare;
        juce::String expectedChildren;
    };

    const Case cases[] = {
        { "participant", [] (juce::ValueTree t, juce::UndoManager* u) { Participant p (t, u); }, juce::ValueTree (IDs::PARTICIPANT), "ROLE_LIST PUBLISHER_REF_LIST" },
        { "role", [] (juce::ValueTree t, juce::UndoManager* u) { Role r (t, u); }, juce::ValueTree (IDs::ROLE), "STUDIO_REF" },
        { "recording", [] (juce::ValueTree t, juce::UndoManager* u) { Recording r (t, u); }, juce::ValueTree (IDs::RECORDING), "ALBUMREF" },
        { "album ref", [] (juce::ValueTree t, juce::UndoManager* u) { AlbumRef a (t, u); }, juce::ValueTree (IDs::ALBUMREF), "ALBUM" },
        { "rin", [] (juce::ValueTree t, juce::UndoManager* u) { Rin r (t, u); }, juce::ValueTree (IDs::RIN), "RECORDING PARTICIPANT_LIST EQUIPMENT_LIST" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name.toStdString());
        juce::UndoManager undo;
        c.wrap (c.bare, &undo);

        juce::StringArray children;
        for (const auto& child : c.bare)
            children.add (child.getType().toString());
        EXPECT_EQ (children.joinIntoString (" "), c.expectedChildren);
        EXPECT_EQ (c.bare.getNumProperties(), 0) << "binding must not add properties";

        // One undo takes back all the children, three in the case of the Rin, so binding has to
        // add them within a single transaction.
        undo.undo();
        EXPECT_EQ (c.bare.getNumChildren(), 0);
    }
}

TEST (EntityBindModel, BareRecordingGainsAlbumReferenceAndAlbum)
{
    juce::ValueTree bare (IDs::RECORDING);
    Recording recording (bare, nullptr);

    EXPECT_EQ (recording.albumRef.track_number.get(), "");
    EXPECT_EQ (recording.albumRef.disc_number.get(), "");
    // The ALBUM is found two levels down in the tree that was passed in, and it is the same one
    // the album member views.
    EXPECT_EQ (bare.getChildWithName (IDs::ALBUMREF).getChildWithName (IDs::ALBUM), recording.albumRef.album.tree);

    recording.primary_image = "cover.png";
    EXPECT_EQ (bare[IDs::primary_image].toString(), "cover.png");

    // user_id lives only in the recording's tree; the album has a member for it.
    Recording fresh;
    EXPECT_TRUE (fresh.tree.hasProperty (IDs::user_id));
    fresh.albumRef.album.user_id = "u1";
    EXPECT_EQ (fresh.albumRef.album.tree[IDs::user_id].toString(), "u1");
}

TEST (EntityBindModel, ExistingChildrenAreReused)
{
    auto tree = Participant::createDefaultTree (true);
    const auto roles = tree.getChildWithName (IDs::ROLE_LIST);
    Participant participant (tree, nullptr);

    EXPECT_EQ (participant.roleList.tree, roles);
    // Still ROLE_LIST and PUBLISHER_REF_LIST only: binding must not add a second list beside one
    // that is there.
    EXPECT_EQ (tree.getNumChildren(), 2);
    EXPECT_EQ (participant.getRoles().size(), 1);
}

TEST (EntityBindModel, InvalidTreeIsHarmless)
{
    Participant participant (juce::ValueTree(), nullptr);
    EXPECT_TRUE (participant.getRoles().isEmpty());
    // There is no tree to store this in, so the value read back is the member's own. The role
    // calls that follow have nothing to add to and must leave no role behind.
    participant.name = "Ghost";
    EXPECT_EQ (participant.name.get(), "Ghost");
    participant.setRoles ({ Role ("Brass", "Tuba") });
    participant.addDefaultRole();
    EXPECT_FALSE (participant.hasRoleWithCategory ("Brass"));
}

TEST (EntityListModel, IndexAccessAndMovingItemsBetweenLists)
{
    Participant first;
    Participant second;
    first.setRoles ({ Role ("Brass", "Tuba"), Role ("Voice", "Vocals") });

    EXPECT_EQ (first.roleList.size(), 2);
    EXPECT_EQ (first.roleList[1].detail.get(), "Vocals");
    // An index past the end, here 5 in a list of two, gives a role without a tree rather than
    // failing.
    EXPECT_FALSE (first.roleList[5].tree.isValid());

    // A role tree appended to another participant leaves its former list.
    second.roleList.add (first.roleList[0]);
    EXPECT_EQ (first.roleList.size(), 1);
    EXPECT_EQ (second.roleList[0].detail.get(), "Tuba");

    // Appending a tree the list already holds adds nothing.
    second.roleList.add (second.roleList[0]);
    EXPECT_EQ (second.roleList.size(), 1);
}

TEST (EntityListModel, AlbumViewsFollowAssignment)
{
    Recording a;
    Recording b;
    a.albumRef.album.album_title = "A";
    b.albumRef.album.album_title = "B";

    AlbumRef ref = a.albumRef;
    EXPECT_EQ (ref.album.album_title.get(), "A");
    // Until now ref was a view of a's tree; assigning must bind its nested album anew as well, or
    // it would go on reading A.
    ref = b.albumRef;
    EXPECT_EQ (ref.album.album_title.get(), "B");
    EXPECT_EQ (ref.tree, b.albumRef.tree);

    Album album;
    album = a.albumRef.album;
    // The default tree that album began with is out of use by now, so this write lands in the
    // recording a.
    album.genre = "Jazz";
    EXPECT_EQ (a.albumRef.album.genre.get(), "Jazz");
}
