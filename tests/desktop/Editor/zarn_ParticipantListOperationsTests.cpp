// Whole-list operations: matching, merging an import with its references renumbered, importing
// from a file and copying one participant into every loaded file on disk.

#include "Editor/Participants/Model/zarn_ParticipantListOperations.h"

#include "zarn_ParticipantTestSupport.h"

namespace zarn::test
{
namespace
{
namespace IDs = zarn::IDs;
namespace Ops = ParticipantListOperations;

// Role pairs are written as type, then detail. Merging adds a role only where the pair is missing,
// so reusing these constants keeps the fixtures from differing by a typo.
const std::pair<const char*, const char*> publisherRole { "Organization", "Publishing Company" };
const std::pair<const char*, const char*> composerRole { "Contributor", "Composer" };

// The studio role takes its detail from firstSessionType(), the same value setStudio() writes into
// a reference, so a studio and the roles that point at it agree.
zarn::Participant studioIn (zarn::Rin& document, const juce::String& orderIndex, const juce::String& name)
{
    auto studio = addParticipant (document, orderIndex, name);
    studio.roleList.tree.appendChild (zarn::Role ("Studio", firstSessionType()).tree, nullptr);
    return studio;
}

// The role must already exist at roleIndex. Although role is a local variable, the writes reach
// the participant because the object is a handle on shared tree data. orderIndex is the studio's
// number within the participant's own document.
void setStudio (zarn::Participant& participant, int roleIndex, const juce::String& orderIndex, const juce::String& name)
{
    auto role = participant.getRoles()[roleIndex];
    role.studioRef.order_index = orderIndex;
    role.studioRef.name = name;
    role.studioRef.role = firstSessionType();
}

// Returns the first exact match, so it can't tell two participants of one name apart. ADD_FAILURE
// is non-fatal and, unlike ASSERT_*, is allowed in a function that returns a value. The caller
// therefore goes on with an empty participant, and its later expectations may fail as well.
zarn::Participant byName (const zarn::Rin& document, const juce::String& name)
{
    for (auto& participant : document.getParticipants())
        if (participant.name.get() == name)
            return participant;

    ADD_FAILURE() << "no participant " << name;
    return zarn::Participant();
}

// Keeps list order, so a single comparison checks who is present, in what sequence and under which
// number, for example "Ann=1".
juce::StringArray namesAndIndexes (const zarn::Rin& document)
{
    juce::StringArray result;

    for (auto& participant : document.getParticipants())
        result.add (participant.name.get() + "=" + participant.order_index.get());

    return result;
}

// A blank reference row shows up as "=", which lets a test tell a row that was kept from one that
// was dropped.
juce::StringArray publisherRefsOf (const zarn::Participant& participant)
{
    juce::StringArray result;

    for (auto& reference : participant.getPublisherRefs())
        result.add (reference.name.get() + "=" + reference.order_index.get());

    return result;
}

juce::ValueTree rinFileList (const juce::Array<juce::File>& files)
{
    juce::ValueTree list (IDs::RIN_FILE_LIST);

    for (auto& file : files)
        list.appendChild (zarn::RinFile (file.getFullPathName(), {}, {}).tree, nullptr);

    return list;
}

// A document whose copied participant ("Zed") names the publisher "Pub Co" and works at "Big Room".
struct CopySource
{
    // The numbers 1 and 2 in Zed's links are valid in this document alone. The target files number
    // their participants differently, so a link copied without renumbering would point at somebody
    // else.
    CopySource()
    {
        addParticipant (document, "1", "Pub Co", { publisherRole });
        studioIn (document, "2", "Big Room");
        zed = addParticipant (document, "3", "Zed", { composerRole });
        zed.isni = "0000000121032683";
        setStudio (zed, 0, "2", "Big Room");
        addPublisherRef (zed, "1", "Pub Co", "50");
    }

    zarn::Rin document;
    // Shares its data with the entry in document: links set through zed are also in the file saved
    // from document.
    zarn::Participant zed;
};
} // namespace

TEST (ParticipantMatching, SameNameMatchesUnlessAnIdentifierDiffers)
{
    zarn::Rin document;
    // The list under test is: index 0 with a legal name and an ISNI, index 1 with just an IPN,
    // index 2 with no name. An identifier that is empty on either side does not count as a
    // difference.
    auto ann = addParticipant (document, "1", "Ann");
    ann.legal_name = "Ann Lee";
    ann.isni = "1";
    addParticipant (document, "2", "Ann").ipn = "X";
    addParticipant (document, "3", "");
    const auto existing = document.getParticipants();

    struct Case
    {
        const char* name;
        const char* legalName;
        const char* isni;
        const char* ipn;
        // Position in existing, or -1 for no match. Example: ISNI "2" rules out index 0, which has
        // "1", but not index 1, which has none, so the result is 1. Adding IPN "Y" rules out index
        // 1 too, as it holds "X", and gives -1.
        int expected;
    };

    const Case cases[] = {
        { "Ann", "Ann Lee", "", "", 0 }, // same legal name
        { "Ann", "", "", "", 0 }, // nothing to tell them apart
        { "Ann", "", "2", "", 1 }, // the first one's ISNI differs
        { "Ann", "Ann B", "", "", 1 }, // the first one's legal name differs
        { "Ann", "", "2", "Y", -1 }, // both differ
        { "ann", "", "", "", -1 }, // names compare exactly
        { "", "", "", "", -1 }, // nobody is recognised by a missing name
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.name) + "/" + c.legalName + "/" + c.isni + "/" + c.ipn);
        zarn::Participant imported (false);
        imported.name = c.name;
        imported.legal_name = c.legalName;
        imported.isni = c.isni;
        imported.ipn = c.ipn;
        EXPECT_EQ (Ops::findMatchingParticipant (existing, imported), c.expected);
    }
}

TEST (ParticipantMerge, MatchesTakeTheImportWithoutClearingAndTheRestFollowTheList)
{
    zarn::Rin target;
    auto ann = addParticipant (target, "1", "Ann", { composerRole });
    ann.legal_name = "Ann Lee";
    ann.email = "ann@example.com";
    addParticipant (target, "2", "Bob").isni = "111";

    // Numbers follow the list size: with Ann and Bob present, Cy gets 3, Di 4 and Ed 5.
    for (auto* name : { "Cy", "Di", "Ed" })
        addParticipant (target, juce::String (target.participantList.size() + 1), name);

    zarn::Rin import;
    auto importedAnn = addParticipant (import, "1", "Ann", { composerRole, { "Contributor", "Lyricist" } });
    importedAnn.legal_name = "Ann Lee";
    importedAnn.city = "Paris";
    addParticipant (import, "2", "Bob").isni = "222";
    // Eve's studio comes after her in the import, so its new number is not yet known when the list
    // is walked up to her. References can be resolved only once the later entries have their
    // numbers too.
    auto eve = addParticipant (import, "3", "Eve", { composerRole });
    studioIn (import, "4", "Big Room");
    setStudio (eve, 0, "4", "Big Room");

    Ops::mergeParticipants (import.participantList.tree, target.participantList.tree);

    EXPECT_EQ (import.participantList.size(), 0) << "the import is moved, not copied";
    // Ann is absorbed by the existing entry. The other three are appended after 5 in import order,
    // so Eve's studio goes from 4 to 8.
    EXPECT_EQ (namesAndIndexes (target), juce::StringArray ({ "Ann=1", "Bob=2", "Cy=3", "Di=4", "Ed=5", "Bob=6", "Eve=7", "Big Room=8" }));

    EXPECT_EQ (ann.email.get(), "ann@example.com") << "an empty imported field clears nothing";
    EXPECT_EQ (ann.city.get(), "Paris");
    // Fatal on purpose, since the next line reads index 1.
    ASSERT_EQ (ann.roleList.size(), 2) << "a role is added only when missing";
    EXPECT_EQ (ann.getRoles()[1].detail.get(), "Lyricist");
    // Read by position, because byName() would return the first Bob, whose ISNI is 111.
    EXPECT_EQ (target.getParticipants()[5].isni.get(), "222") << "a different ISNI is someone else";

    EXPECT_EQ (byName (target, "Eve").getRoles()[0].studioRef.order_index.get(), "8") << "the studio reference follows";
}

TEST (ParticipantMerge, ReferencesFollowGappedAndUnsortedNumbering)
{
    zarn::Rin target;
    addParticipant (target, "1", "Ann");
    auto pubCo = addParticipant (target, "2", "Pub Co", { publisherRole });
    addParticipant (target, "3", "Cal");

    // Listed out of order, numbered with gaps, one of them already in the target.
    zarn::Rin import;
    // Import numbers map as 9 to 4, 4 to 5, 2 to 6 and 12 to 2. Several old numbers are also valid
    // in the target for other people: an untranslated "4" would make Wes his own publisher, and an
    // untranslated studio "2" would be Pub Co.
    auto writer = addParticipant (import, "9", "Wes", { composerRole, { "Contributor", "Lyricist" } });
    addParticipant (import, "4", "New Pub", { publisherRole });
    studioIn (import, "2", "Big Room");
    addParticipant (import, "12", "Pub Co", { publisherRole });
    addPublisherRef (writer, "4", "New Pub", "40");
    addPublisherRef (writer, "12", "Pub Co", "30");
    addPublisherRef (writer, "7", "Gone", "30"); // points at nobody in the import
    addPublisherRef (writer, "", "", ""); // an empty row stays
    setStudio (writer, 0, "2", "Big Room");
    // No import entry has number 5, but New Pub ends up with 5 in the target. Keeping the stale
    // number would silently link this role to a publisher.
    setStudio (writer, 1, "5", "Nowhere");

    Ops::mergeParticipants (import.participantList.tree, target.participantList.tree);

    // New numbers follow the order of the import list, not its old numbering: Wes, formerly 9,
    // comes first and gets 4.
    EXPECT_EQ (namesAndIndexes (target), juce::StringArray ({ "Ann=1", "Pub Co=2", "Cal=3", "Wes=4", "New Pub=5", "Big Room=6" }));
    // writer was created in the import and still reads the renumbered data, because its tree was
    // moved into the target.
    EXPECT_EQ (publisherRefsOf (writer), juce::StringArray ({ "New Pub=5", "Pub Co=2", "=" }));
    EXPECT_EQ (writer.getRoles()[0].studioRef.order_index.get(), "6");
    EXPECT_EQ (writer.getRoles()[1].studioRef.name.get(), "") << "a reference to nobody is dropped";
    EXPECT_EQ (pubCo.order_index.get(), "2") << "a match keeps its number";
}

TEST (ParticipantImport, AFileThatDoesNotLoadChangesNothing)
{
    TemporaryFolder folder;
    zarn::Rin target;
    addParticipant (target, "1", "Ann");
    // A deep copy is needed here. A plain ValueTree assignment would refer to the same data and
    // change along with the target, so the comparison below could not fail.
    const auto before = target.participantList.tree.createCopy();

    const auto broken = folder.getChildFile ("broken.rin");
    // The root element is left unclosed, so the file exists but is not well-formed XML.
    ASSERT_TRUE (broken.replaceWithText ("<RecordingInformationNotification>"));

    for (const auto& file : { broken, folder.getChildFile ("missing.rin") })
    {
        SCOPED_TRACE (file.getFileName());
        EXPECT_FALSE (Ops::importParticipantsFromRinFile (file, target.participantList.tree));
        EXPECT_TRUE (target.participantList.tree.isEquivalentTo (before));
    }
}

TEST (ParticipantImport, AFileBringsItsParticipantsWithTheirLinks)
{
    TemporaryFolder folder;
    CopySource source;
    const auto file = folder.getChildFile ("source.rin");
    ASSERT_TRUE (zarn::saveRinFile (source.document, file));

    zarn::Rin target;
    addParticipant (target, "1", "Ann");
    addParticipant (target, "2", "Pub Co", { publisherRole });

    EXPECT_TRUE (Ops::importParticipantsFromRinFile (file, target.participantList.tree));
    // Pub Co matches number 2, and the others follow as 3 and 4. Zed's publisher link changes from
    // 1, which is Ann here, to 2, and his studio link from 2 to 3.
    EXPECT_EQ (namesAndIndexes (target), juce::StringArray ({ "Ann=1", "Pub Co=2", "Big Room=3", "Zed=4" }));

    const auto zed = byName (target, "Zed");
    EXPECT_EQ (publisherRefsOf (zed), juce::StringArray ({ "Pub Co=2" }));
    EXPECT_EQ (zed.getRoles()[0].studioRef.order_index.get(), "3");
}

TEST (AddToAllLoadedRins, StopsAtAFileThatCannotBeWritten)
{
    TemporaryFolder folder;
    CopySource source;
    juce::Array<juce::File> files;

    for (int i = 1; i <= 3; ++i)
    {
        zarn::Rin document;
        document.recording.title = "Song " + juce::String (i);
        addParticipant (document, "1", "Ann");
        addParticipant (document, "2", "Pub Co", { publisherRole });
        files.add (folder.getChildFile ("song" + juce::String (i) + ".rin"));
        ASSERT_TRUE (zarn::saveRinFile (document, files.getLast()));
    }

    // Blocks the second of three files, so the test can see what happens before, at and after the
    // failure.
    ASSERT_TRUE (files[1].setReadOnly (true));
    const auto secondBefore = files[1].loadFileAsString();
    const auto thirdBefore = files[2].loadFileAsString();

    const auto result = Ops::addToAllLoadedRins (source.zed.tree, rinFileList (files));
    // Made writable again straight after the call, ahead of the checks, because Windows refuses to
    // delete read-only files.
    files[1].setReadOnly (false);

    EXPECT_TRUE (result.failed());
    EXPECT_TRUE (result.getErrorMessage().isNotEmpty());

    // Read back from disk: the file written before the failure keeps its new participant, so there
    // is no rollback.
    const auto first = zarn::loadRinFile (files[0]).rin;
    EXPECT_EQ (namesAndIndexes (first), juce::StringArray ({ "Ann=1", "Pub Co=2", "Zed=3" }));
    const auto zed = byName (first, "Zed");
    // The link is found by name. Its number in the source, 1, belongs to Ann in this file.
    EXPECT_EQ (publisherRefsOf (zed), juce::StringArray ({ "Pub Co=2" })) << "linked to that file's publisher";
    EXPECT_EQ (zed.isni.get(), source.zed.isni.get());

    EXPECT_EQ (files[1].loadFileAsString(), secondBefore);
    // The third file could be written but is left as it was, since the run ends at the first write
    // error.
    EXPECT_EQ (files[2].loadFileAsString(), thirdBefore);
    EXPECT_EQ (source.zed.order_index.get(), "3") << "the document in the editor is not changed";
}

TEST (AddToAllLoadedRins, LeavesDuplicatesAndFilesThatDoNotLoadAlone)
{
    TemporaryFolder folder;
    CopySource source;

    const auto broken = folder.getChildFile ("broken.rin");
    ASSERT_TRUE (broken.replaceWithText ("not a RIN file"));
    const auto missing = folder.getChildFile ("missing.rin");

    zarn::Rin holding;
    // This Zed has no identifiers, so nothing sets him apart from the one being copied and he
    // counts as the same person.
    addParticipant (holding, "1", "Zed");
    const auto holdingFile = folder.getChildFile ("holding.rin");
    ASSERT_TRUE (zarn::saveRinFile (holding, holdingFile));

    zarn::Rin gapped;
    addParticipant (gapped, "1", "Ann");
    addParticipant (gapped, "5", "Cal");
    const auto gappedFile = folder.getChildFile ("gapped.rin");
    ASSERT_TRUE (zarn::saveRinFile (gapped, gappedFile));

    const auto holdingBefore = holdingFile.loadFileAsString();
    auto list = rinFileList ({ broken, missing, holdingFile, gappedFile });
    // Appended by hand because rinFileList() turns its files into full paths, and this entry has
    // to stay relative.
    list.appendChild (zarn::RinFile ("relative.rin", {}, {}).tree, nullptr);

    // Skipped entries do not count as errors, unlike a failed write. The gapped file comes after
    // three of them, which shows that a skip does not end the run.
    EXPECT_TRUE (Ops::addToAllLoadedRins (source.zed.tree, list).wasOk());

    EXPECT_EQ (broken.loadFileAsString(), "not a RIN file");
    EXPECT_FALSE (missing.exists());
    EXPECT_EQ (holdingFile.loadFileAsString(), holdingBefore) << "already holds the participant";

    const auto written = zarn::loadRinFile (gappedFile).rin;
    // The highest number is 5, so Zed gets 6. Counting entries would give 3, which leaves the
    // numbering out of step with the list.
    EXPECT_EQ (namesAndIndexes (written), juce::StringArray ({ "Ann=1", "Cal=5", "Zed=6" })) << "one past the highest";
    const auto zed = byName (written, "Zed");
    // The link is dropped rather than kept with its old number 1, which would make Ann the
    // publisher.
    EXPECT_TRUE (zed.getPublisherRefs().isEmpty()) << "no publisher of that name there";
    EXPECT_EQ (zed.getRoles()[0].studioRef.name.get(), "");
}
} // namespace zarn::test
