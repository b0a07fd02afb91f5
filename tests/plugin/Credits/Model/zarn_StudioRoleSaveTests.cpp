/*
 * Tests how a studio entry of the current credit is saved, and how a session's numbered roles are
 * read back. The fixture builds a state with two studios and one credit; a test adds entries to
 * it, calls the fixture's save, which selects an entry by studio id and may mark it as being
 * edited, and compares a one-line summary of the credit. The cases cover new entries, entries
 * joining one another, changed session types, undo and absent trees. The reading test at the end
 * works on loose session nodes without the fixture.
 */
#include "zarn_StudioEntries.h"

#include "Credits/Model/zarn_CreditIds.h"
#include "Credits/Model/zarn_CreditTree.h"
#include "Credits/Model/zarn_StudioRoleSave.h"
#include "Processor/zarn_StateIds.h"
#include "Processor/zarn_StateTree.h"

#include <gtest/gtest.h>

namespace
{
using namespace CreditIds;
using zarn::test::studios::addEntry;
using zarn::test::studios::addStudio;
using zarn::test::studios::entries;

/** A state with two studios and a current credit, for saving entries into. */
struct StudioRoleSaveTest : public ::testing::Test
{
    // The members are handles to nodes inside root, not copies, so a test sees through them
    // whatever a save changes in the state.
    StudioRoleSaveTest()
    {
        credit = CreditTree::addCredit (root);
        roles = credit.getChildWithName (RolesComponent);
        blackbird = addStudio (root, "Blackbird", "United States of America");
        quietRoom = addStudio (root, "Quiet Room", "United Kingdom");
    }

    /** Saves into the entry of the identifier; editing marks it as an entry being modified
        under the session key. */
    void save (const juce::String& entryId, const StudioRoleSave::Input& input, const juce::String& editedKey = {},
               juce::UndoManager* undo = nullptr)
    {
        // The save finds its entry through currentStudioId. A new entry has an empty studioId, so
        // an empty entryId selects it.
        roles.setProperty (currentStudioId, entryId, nullptr);

        // An edit needs both marks: the session key the roles came from, and the flag on the entry
        // itself. An entry with this studio id must therefore exist before an edited key is
        // passed.
        if (editedKey.isNotEmpty())
        {
            roles.setProperty (currentSessionType, editedKey, nullptr);
            roles.getChildWithProperty (studioId, entryId).setProperty (studioRolesIsBeingModified, true, nullptr);
        }

        StudioRoleSave::save (root, input, undo);
    }

    juce::String id (const juce::ValueTree& studio) const { return studio[studioId].toString(); }
    // Reads like "Blackbird: Mixing=Producer,Drums Tracking=Bass | Quiet Room: ...": sessions are
    // parted by a space, entries by a bar, and "<>" stands for an entry without a studio.
    juce::String summary() const { return entries (root, credit); }
    int studioCount() const { return root.getChildWithName (StateIds::StudioGroup).getNumChildren(); }

    juce::ValueTree root = StateTree::createDefault();
    juce::ValueTree credit, roles, blackbird, quietRoom;
};
} // namespace

TEST_F (StudioRoleSaveTest, NewEntriesFindTheirStudioByNameAndCountryOrMakeOne)
{
    // An existing studio, its name typed in other letter case.
    addEntry (credit, "", {});
    // The role given twice must come out twice, since repeated roles are not merged. The studio
    // record keeps its own spelling, not the one typed here.
    save ("", { "BLACKBIRD", "united states of america", "Mixing", { "Mixing Engineer", "Mixing Engineer" } });

    EXPECT_EQ (studioCount(), 2);
    EXPECT_EQ (summary(), "Blackbird: Mixing=Mixing Engineer,Mixing Engineer");
    EXPECT_EQ (roles[currentStudioId].toString(), id (blackbird));
    EXPECT_EQ (roles[currentSessionType].toString(), "Mixing");
    EXPECT_TRUE ((bool) roles.getChild (0)[studioRolesIsReadyToLoad]);
    EXPECT_FALSE ((bool) roles.getChild (0)[studioRolesIsBeingModified]);
    EXPECT_EQ (blackbird[studioName].toString(), "Blackbird");

    // The same name in another country, and no session type: a new record, roles under "NONE".
    addEntry (credit, "", {});
    save ("", { "Blackbird", "Canada", "", { "Producer" } });

    ASSERT_EQ (studioCount(), 3);
    // The fixture's two studios hold indexes 0 and 1, so a studio made by the save is at 2.
    const auto made = root.getChildWithName (StateIds::StudioGroup).getChild (2);
    EXPECT_EQ (made[studioName].toString(), "Blackbird");
    EXPECT_EQ (made[countryOfStudio].toString(), "Canada");
    EXPECT_TRUE (made.getChildWithName (RIN_Unused_Sessions).isValid());
    EXPECT_EQ (made.getChildWithName (RIN_Unused_Sessions).getNumChildren(), 0);
    EXPECT_EQ (id (made).length(), 32);
    EXPECT_TRUE (id (made).containsOnly ("0123456789abcdef"));
    EXPECT_EQ (roles[currentStudioId].toString(), id (made));
    EXPECT_EQ (roles[currentSessionType].toString(), "NONE");
    // The summary shows names without countries, so both entries read "Blackbird"; the studio ids
    // checked before tell them apart.
    EXPECT_EQ (summary(), "Blackbird: Mixing=Mixing Engineer,Mixing Engineer | Blackbird: NONE=Producer");

    // "Pre-Production" keeps its hyphen in the key; no roles give an empty session.
    addEntry (credit, "", {});
    save ("", { "Quiet Room", "United Kingdom", "Pre-Production", {} });
    EXPECT_EQ (roles.getChild (2).getChildWithName (RolesList).getChild (0).getType().toString(), "Pre-Production");
    EXPECT_EQ (roles.getChild (2).getChildWithName (RolesList).getChild (0).getNumProperties(), 0);
}

TEST_F (StudioRoleSaveTest, ANewEntryForAStudioTheCreditHasJoinsItsEntry)
{
    addEntry (credit, id (blackbird), { { "Mixing", { "Mixing Engineer" } } });
    addEntry (credit, "", {});
    save ("", { "Blackbird", "United States of America", "Mixing", { "Assistant Engineer", "Mixing Engineer" } });

    // The blank entry is gone and its roles follow those already there. "Mixing Engineer" was in
    // the session and is appended all the same, which gives three roles.
    EXPECT_EQ (summary(), "Blackbird: Mixing=Mixing Engineer,Assistant Engineer,Mixing Engineer");
    EXPECT_EQ (roles[currentStudioId].toString(), id (blackbird));
}

TEST_F (StudioRoleSaveTest, ANewStudioNeverJoinsAnotherEntry)
{
    // Another entry without a studio (an older state's, no studioId at all).
    addEntry (credit, "", {});
    // This entry lacks the property altogether while the one being saved has an empty one. Both
    // read as an empty string, so a search for an entry of the same studio could take one for the
    // other.
    auto older = addEntry (credit, "", { { "Mixing", { "Old Role" } } });
    older.removeProperty (studioId, nullptr);

    save ("", { "Echo Chamber", "Canada", "Mixing", { "New Role" } });

    ASSERT_EQ (studioCount(), 3);
    EXPECT_EQ (summary(), "Echo Chamber: Mixing=New Role | <>: Mixing=Old Role");
    EXPECT_EQ (roles[currentStudioId].toString(), roles.getChild (0)[studioId].toString());
}

TEST_F (StudioRoleSaveTest, EditingAnEntryMovesItsRolesToANewSessionTypeAndDropsTheOldOne)
{
    addEntry (credit, id (blackbird), { { "Mixing", { "Mixing Engineer" } }, { "Tracking", { "Recording Engineer" } } });
    addEntry (credit, id (quietRoom), { { "Mixing", { "Mastering Engineer" } } });

    // The edited session is "Mixing" and the new type "Tracking", which the entry already has. The
    // saved roles go in front of its "Recording Engineer", and "Mixing" disappears. Quiet Room's
    // session of the same name is left as it is.
    save (id (blackbird), { "Blackbird", "United States of America", "Tracking", { "Mixing Engineer", "Producer" } }, "Mixing");

    EXPECT_EQ (summary(), "Blackbird: Tracking=Mixing Engineer,Producer,Recording Engineer | Quiet Room: Mixing=Mastering Engineer");
    EXPECT_EQ (roles[currentSessionType].toString(), "Tracking");
    EXPECT_FALSE ((bool) roles.getChild (0)[studioRolesIsBeingModified]);
}

TEST_F (StudioRoleSaveTest, AnEditedEntryJoiningAnotherTakesItsOtherSessionsAlong)
{
    addEntry (credit, id (blackbird), { { "Mixing", { "Mixing Engineer" } }, { "Mastering", { "Mastering Engineer" } } });
    addEntry (credit, id (quietRoom), { { "Mixing", { "Assistant Engineer" } }, { "Overdub", { "Producer" } } });

    // Blackbird's mixing roles move to Quiet Room, which the credit already has.
    save (id (blackbird), { "Quiet Room", "United Kingdom", "Mixing", { "Mixing Engineer" } }, "Mixing");

    // The saved role goes to the end of Quiet Room's own "Mixing", and "Mastering", which was not
    // part of the edit, is added after "Overdub". Blackbird's entry is then gone from the credit.
    EXPECT_EQ (summary(), "Quiet Room: Mixing=Assistant Engineer,Mixing Engineer Overdub=Producer Mastering=Mastering Engineer");
    EXPECT_EQ (roles[currentStudioId].toString(), id (quietRoom));
}

TEST_F (StudioRoleSaveTest, AChangedSessionTypeDropsTheOldOneFromTheEditedEntryOnly)
{
    addEntry (credit, id (blackbird), { { "Mixing", { "Mixing Engineer" } } });
    addEntry (credit, id (quietRoom), { { "Mixing", { "Assistant Engineer" } }, { "Tracking", { "Producer" } } });

    // Studio and session type change in one save, so the old key "Mixing" exists in both entries;
    // dropping it from the joined entry would lose "Assistant Engineer".
    save (id (blackbird), { "Quiet Room", "United Kingdom", "Tracking", { "Recording Engineer" } }, "Mixing");

    // The other entry keeps its own mixing roles, and its tracking roles are not doubled.
    EXPECT_EQ (summary(), "Quiet Room: Mixing=Assistant Engineer Tracking=Producer,Recording Engineer");
}

TEST_F (StudioRoleSaveTest, WritesGoThroughTheGivenUndoManagerAndTheFlagsThroughNone)
{
    juce::UndoManager creditUndo, pageUndo;
    addEntry (credit, "", {});
    // The fixture's save writes this property without an undo manager. Setting it before the copy
    // is taken keeps it out of the final comparison.
    roles.setProperty (currentStudioId, "", nullptr);

    // A new credit from next: nothing to undo.
    EXPECT_EQ (StudioRoleSave::undoManagerForNext (root, &creditUndo), nullptr);
    credit.setProperty (isBeingModified, true, nullptr);
    EXPECT_EQ (StudioRoleSave::undoManagerForNext (root, &creditUndo), &creditUndo);
    credit.setProperty (isBeingModified, false, nullptr);

    // A ValueTree assignment would share the node and change with it; createCopy makes a separate
    // tree to compare with later.
    const auto before = credit.createCopy();
    const auto studiosBefore = root.getChildWithName (StateIds::StudioGroup).createCopy();
    // A fresh transaction makes the single undo below take back the whole save, the new studio as
    // well as the entry.
    pageUndo.beginNewTransaction();
    save ("", { "Echo Chamber", "Canada", "Mixing", { "Producer" } }, {}, &pageUndo);
    ASSERT_EQ (studioCount(), 3);

    pageUndo.undo();
    EXPECT_EQ (studioCount(), 2);
    EXPECT_EQ (root.getChildWithName (StateIds::StudioGroup).toXmlString(), studiosBefore.toXmlString());
    // Everything but the two flags is back.
    auto entry = roles.getChild (0);
    // This flag was written without an undo manager and outlives the undo. It is put back by hand
    // so that the rest of the credit can be compared as text.
    EXPECT_TRUE ((bool) entry[studioRolesIsReadyToLoad]);
    entry.setProperty (studioRolesIsReadyToLoad, false, nullptr);
    EXPECT_EQ (credit.toXmlString(), before.toXmlString());
}

TEST_F (StudioRoleSaveTest, MissingTreesEndTheSaveQuietly)
{
    // No entry of the current id: nothing is written.
    roles.setProperty (currentStudioId, "nothing", nullptr);
    const auto before = root.createCopy();
    // Called directly because roles already names an id that no entry has.
    StudioRoleSave::save (root, { "Blackbird", "United States of America", "Mixing", { "Producer" } }, nullptr);
    EXPECT_TRUE (root.isEquivalentTo (before));

    // An entry without its list: the studio is set, no roles and no flags.
    auto entry = addEntry (credit, "", {});
    // The studio is written before the list is needed, so this save gets halfway: studioId is
    // filled in, while the ready flag stays off.
    entry.removeChild (entry.getChildWithName (RolesList), nullptr);
    save ("", { "Blackbird", "United States of America", "Mixing", { "Producer" } });
    EXPECT_EQ (entry[studioId].toString(), id (blackbird));
    EXPECT_FALSE ((bool) entry[studioRolesIsReadyToLoad]);
}

TEST (StudioRoleSave, ReadsRoleZeroUpwardsWhereverTheKeysStand)
{
    // role0 up to role(n-1) for a node of n properties, whatever their order; a missing one,
    // another property or a key that only looks like one ("role01") reads as empty.
    struct Case
    {
        const char* name;
        std::vector<std::pair<const char*, juce::var>> properties;
        juce::StringArray roles;
    };

    // The number of properties sets how many roles are read. In "a gap" there are two, so role0
    // and role1 are read: role1 is absent and gives "", and role2 lies beyond the range, so "Keys"
    // is not returned. A boolean true becomes the text "1".
    const Case cases[] = {
        { "in order", { { "role0", "Drums" }, { "role1", "Bass" } }, { "Drums", "Bass" } },
        { "reversed", { { "role1", "Bass" }, { "role0", "Drums" } }, { "Drums", "Bass" } },
        { "a gap", { { "role0", "Drums" }, { "role2", "Keys" } }, { "Drums", "" } },
        { "a padded key", { { "role01", "Keys" }, { "role0", "Drums" } }, { "Drums", "" } },
        { "another property", { { "notes", "x" }, { "role1", "Bass" } }, { "", "Bass" } },
        { "no digits", { { "role", "x" }, { "role0", "Drums" } }, { "Drums", "" } },
        { "a boolean", { { "role0", true } }, { "1" } },
        { "none", {}, {} },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        juce::ValueTree session ("Mixing");

        for (const auto& [key, value] : c.properties)
            session.setProperty (key, value, nullptr);

        EXPECT_EQ (StudioRoleSave::readRoles (session), c.roles);
    }

    // Many properties, read through the node's binary form: reversed, and in order.
    juce::ValueTree reversed ("Mixing"), inOrder ("Mixing");
    juce::StringArray expected;

    // At i = 0 the reversed node gets role39 and the ordered one role0, so one node ends with
    // role0 and the other with role39. Both must read as "Role 0" to "Role 39".
    for (int i = 0; i < 40; ++i)
    {
        expected.add ("Role " + juce::String (i));
        reversed.setProperty (roleKey (39 - i), "Role " + juce::String (39 - i), nullptr);
        inOrder.setProperty (roleKey (i), "Role " + juce::String (i), nullptr);
    }

    EXPECT_EQ (StudioRoleSave::readRoles (reversed), expected);
    EXPECT_EQ (StudioRoleSave::readRoles (inOrder), expected);
}
