/*
 * Runs the profile manager against files on disk: each test opens a manager, changes its list, and
 * then reads the file or opens a second manager to see what was stored. Saves report through
 * completion callbacks that arrive with the message loop, so tests pump messages until a result is
 * recorded, or run the posted messages and check that none came. A manager opened again on the
 * same paths stands for a restart of the program. The tests cover the take-over of an older file,
 * damaged and oversized files, overwrite and removal rules, import and export, file permissions
 * and the sealing of one private number.
 */
#include "zarn_TestSupport.h"
#include "zarn_ScriptedPrompts.h"

#include "Profiles/zarn_LocalProfileManager.h"

#include <zarn_cloud/zarn_cloud.h>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace
{
using zarn::LocalProfile;
using zarn::LocalProfileManager;
using zarn::Participant;
using zarn::test::pumpMessagesUntil;
using zarn::test::runPostedMessages;
namespace IDs = zarn::IDs;

// Collects the outcome of completions in the order they arrive. The callbacks hold a pointer to
// this object, so it has to stay in place and outlive every save it was handed to.
struct SaveResults
{
    LocalProfileManager::Completion record()
    {
        return [this] (bool ok) { results.add (ok); };
    }

    bool waitForOne()
    {
        // Returns at once if an earlier result is still in the array. A test that waits a second
        // time has to clear results first or wait for a higher count.
        return pumpMessagesUntil ([this] { return ! results.isEmpty(); });
    }

    juce::Array<bool> results;
};

/** Every property of a participant set to a value of its own, with a role and a publisher. */
Participant makeFullParticipant()
{
    // Built with false, the participant brings no roles of its own; the overwrite test counts 0
    // roles for one made this way. The roles set below are therefore the only ones.
    Participant participant (false);

    // Setting a property that already exists changes neither the number nor the order of
    // properties, so walking them by index stays valid while they are written.
    for (int i = 0; i < participant.tree.getNumProperties(); ++i)
    {
        auto name = participant.tree.getPropertyName (i);
        auto current = participant.tree.getProperty (name);

        // Flags are flipped away from their default, and the number at index 3 becomes 1003, so a
        // lost or swapped field shows up. Text gets the property's own name plus a two-byte UTF-8
        // letter and characters that XML has to escape.
        if (current.isBool())
            participant.tree.setProperty (name, ! (bool) current, nullptr);
        else if (current.isInt() || current.isInt64())
            participant.tree.setProperty (name, (juce::int64) 1000 + i, nullptr);
        else
            participant.tree.setProperty (name, "value of " + name.toString() + " \xc3\xa9<&>\"", nullptr);
    }

    zarn::Role role ("Voice", "Lead Vocals");
    role.studioRef.id = (juce::int64) 77;
    role.studioRef.name = "Studio A";
    role.studioRef.role = "Recording";
    participant.setRoles ({ role, zarn::Role ("Keyboard / Piano", "Piano") });

    participant.addDefaultPublisherRef();
    // The object returned here works on the participant's own data: the values set on it are read
    // back later through the participant's copy, with no call to hand them over.
    auto publisher = participant.getPublisherRefs().getFirst();
    publisher.name = "Pub Co";
    publisher.split = "50.00";
    publisher.id = (juce::int64) 9;
    return participant;
}

juce::ValueTree withoutDroppedProperties (const juce::ValueTree& participant)
{
    // A ValueTree is a handle to shared data, so removing properties without this copy would also
    // strip them from the caller's participant.
    auto copy = participant.createCopy();

    for (auto& id : { IDs::participation_date, IDs::notes, IDs::order_index })
        copy.removeProperty (id, nullptr);

    return copy;
}

juce::StringArray namesOf (const LocalProfileManager& manager)
{
    return manager.getProfileNames();
}

// The two file paths are built from folder, so folder has to be declared before them. Each call of
// open() makes a separate manager on the same paths.
struct ProfileFiles
{
    zarn::test::TemporaryFolder folder;
    juce::File profileFile = folder.getChildFile ("LocalProfiles.ovd");
    juce::File legacyFile = folder.getChildFile ("Profiles.ovd");

    std::unique_ptr<LocalProfileManager> open() { return std::make_unique<LocalProfileManager> (profileFile, legacyFile); }
};
} // namespace

TEST (ProfileManager, SaveLoadAndRoundTripOfEveryField)
{
    ProfileFiles files;
    auto participant = makeFullParticipant();
    SaveResults saved;

    {
        // The block ends this manager's life before the file is opened again, so the second
        // manager can only get the profile from disk.
        auto manager = files.open();
        manager->addProfile (LocalProfile::createFromParticipant ("Full", participant), saved.record());
        ASSERT_TRUE (saved.waitForOne());
        EXPECT_TRUE (saved.results[0]);
    }

    auto text = files.profileFile.loadFileAsString();
    // The written form matters as well as the content: an XML declaration first and line breaks of
    // carriage return plus line feed.
    EXPECT_TRUE (text.startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    EXPECT_TRUE (text.contains ("\r\n"));

    auto reopened = files.open();
    ASSERT_EQ (namesOf (*reopened), juce::StringArray ({ "Full" }));

    auto copy = reopened->getProfiles()[0].getParticipantCopy();
    // Compares properties and children all the way down, so a field added to the participant later
    // is covered here without a new check.
    EXPECT_TRUE (copy.tree.isEquivalentTo (withoutDroppedProperties (participant.tree)))
        << copy.tree.toXmlString() << "\n---\n"
        << withoutDroppedProperties (participant.tree).toXmlString();

    // Tells which property was stored by mistake; a failed tree comparison leaves that to be found
    // in the two dumps.
    for (auto& id : { IDs::participation_date, IDs::notes, IDs::order_index })
        EXPECT_FALSE (copy.tree.hasProperty (id)) << id.toString();

    ASSERT_EQ (copy.getRoles().size(), 2);
    EXPECT_EQ (copy.getRoles()[0].studioRef.name.get(), "Studio A");
    EXPECT_EQ (copy.getPublisherRefs()[0].split.get(), "50.00");

    copy.name = "changed";
    EXPECT_NE (reopened->getProfiles()[0].tree.getChild (0).getProperty (IDs::name).toString(), "changed")
        << "the copy does not write into the stored profile";
}

TEST (ProfileManager, OlderProfilesAreTakenOverOnceOnFirstStart)
{
    ProfileFiles files;
    zarn::test::dataFile ("widgets2/Profiles.ovd").copyFileTo (files.legacyFile);

    {
        auto manager = files.open();
        // Checked before any message is run: the older profiles are in memory as soon as the
        // constructor returns, while their save comes later.
        EXPECT_EQ (namesOf (*manager), juce::StringArray ({ "Jo Smith", "Lower Case" }));
        // Waits for the second name, so the whole import is on disk. The restart below needs this
        // file, because a profile file that exists is what it should find instead of importing
        // again.
        ASSERT_TRUE (pumpMessagesUntil ([&] { return files.profileFile.loadFileAsString().contains ("Lower Case"); }));

        auto jo = manager->getProfiles()[0].getParticipantCopy();
        EXPECT_EQ (jo.name.get(), "Jo Smith");
        EXPECT_EQ (jo.email.get(), "jo.smith@example.com") << "a later element of the same name wins";
        EXPECT_EQ (jo.city.get(), "Leeds");
        EXPECT_FALSE (jo.tree.hasProperty (IDs::notes));
        EXPECT_FALSE (jo.tree.hasProperty (IDs::participation_date));
        EXPECT_FALSE (jo.tree.hasProperty (IDs::order_index));
        EXPECT_FALSE (jo.tree.hasProperty ("ProfileName"));
        // This value stays a plain property of the participant and does not become a role: the
        // role list below has only the one entry.
        EXPECT_EQ (jo.tree.getProperty ("role").toString(), "Ignored Second Role");

        auto roles = jo.getRoles();
        ASSERT_EQ (roles.size(), 1);
        EXPECT_EQ (roles[0].category.get(), "Voice");
        EXPECT_EQ (roles[0].detail.get(), "Lead Vocals");

        auto lower = manager->getProfiles()[1].getParticipantCopy();
        // This participant carries its profile name a second time, under the lower-case property,
        // whereas the first one must have no ProfileName property.
        EXPECT_EQ (lower.tree.getProperty ("profilename").toString(), "Lower Case");
        ASSERT_EQ (lower.getRoles().size(), 1) << "a profile without a role still gets one";
        EXPECT_EQ (lower.getRoles()[0].category.get(), "");
        EXPECT_EQ (lower.getRoles()[0].detail.get(), "");
    }

    // The older file now offers a different name. If the second start read it again, "New" would
    // appear in the list.
    files.legacyFile.replaceWithText ("<Profiles><Profile><ProfileName>New</ProfileName></Profile></Profiles>");
    auto second = files.open();
    // Gives a late import or save the chance to happen before the list and the older file are
    // checked.
    runPostedMessages();
    EXPECT_EQ (namesOf (*second), juce::StringArray ({ "Jo Smith", "Lower Case" }));
    EXPECT_TRUE (files.legacyFile.loadFileAsString().contains ("New")) << "the older file is never written";
}

TEST (ProfileManager, DefaultFileIsCreatedAndOlderFileBesideItImported)
{
    // A manager built without paths uses this fixed folder, so the test has to empty it to know
    // its starting state. Whatever the folder holds is deleted here, between the two parts and at
    // the end.
    auto folder = zarn::DataFolder::getOrvaneFolder();
    folder.deleteRecursively();
    ASSERT_TRUE (folder.createDirectory());
    ASSERT_TRUE (zarn::test::dataFile ("widgets2/Profiles.ovd").copyFileTo (folder.getChildFile ("Profiles.ovd")));

    {
        LocalProfileManager manager;
        EXPECT_EQ (manager.getFile(), LocalProfileManager::getDefaultProfilesFile());
        EXPECT_EQ (manager.getDocumentTitle(), "LocalProfiles.ovd");
        EXPECT_EQ (manager.getProfiles().size(), 2);
        // Has to come before the block ends and takes the manager with it, as the save still needs
        // messages to be run.
        ASSERT_TRUE (pumpMessagesUntil ([&] { return manager.getFile().loadFileAsString().contains ("Jo Smith"); }));
    }

    folder.deleteRecursively();

    {
        // With neither file present the empty list must be on disk when the constructor returns,
        // since no messages are run here. A manager that is given its paths does not create its
        // file like this: the export test expects none.
        LocalProfileManager manager;
        EXPECT_TRUE (manager.getFile().existsAsFile());
        EXPECT_EQ (manager.getProfiles().size(), 0);
        EXPECT_TRUE (manager.getFile().loadFileAsString().contains ("<LOCAL_PROFILE_LIST/>"));
    }

    folder.deleteRecursively();
}

TEST (ProfileManager, DamagedFileIsKeptAside)
{
    ProfileFiles files;
    ASSERT_TRUE (zarn::test::dataFile ("widgets2/damaged.ovd").copyFileTo (files.profileFile));
    // Read before the manager opens the file, because opening it sets the damaged content aside.
    auto damaged = files.profileFile.loadFileAsString();

    auto manager = files.open();
    EXPECT_TRUE (manager->getProfiles().isEmpty());

    auto kept = files.folder.getChildFile ("LocalProfiles.ovd.damaged");
    ASSERT_TRUE (kept.existsAsFile());
    EXPECT_EQ (kept.loadFileAsString(), damaged);
    // The message has to hold the full path of the kept copy, so that whoever reads it can find
    // the file.
    EXPECT_TRUE (manager->getLoadProblem().contains (kept.getFullPathName())) << manager->getLoadProblem();

    SaveResults saved;
    manager->addProfile (LocalProfile::createFromParticipant ("New", Participant (true)), saved.record());
    ASSERT_TRUE (saved.waitForOne());
    EXPECT_EQ (kept.loadFileAsString(), damaged) << "the kept copy survives later saves";

    // A second damaged start keeps a second copy rather than replacing the first.
    files.profileFile.replaceWithText ("not xml");
    // The new manager is built before the assignment releases the old one, so both exist for a
    // moment. The old one has finished its save by then.
    manager = files.open();
    EXPECT_EQ (kept.loadFileAsString(), damaged);
    // The pattern matches the first copy and any name that adds to ".damaged", so the test does
    // not depend on how the second copy is named.
    EXPECT_EQ (files.folder.getFolder().getNumberOfChildFiles (juce::File::findFiles, "*.damaged*"), 2);
}

TEST (ProfileManager, AFileThatCantBeReadWholeIsNeverWrittenOver)
{
    ProfileFiles files;
    ASSERT_TRUE (files.profileFile.replaceWithText ("<LOCAL_PROFILE_LIST/>"));
    constexpr off_t tooLarge = 17 * 1024 * 1024;
    // Here truncate lengthens the file to 17 * 1024 * 1024 = 17825792 bytes and fills the new part
    // with zeros. The text still begins with a valid empty list, which the last check uses to see
    // that it was left alone.
    ASSERT_EQ (::truncate (files.profileFile.getFullPathName().toRawUTF8(), tooLarge), 0);

    auto manager = files.open();
    EXPECT_TRUE (manager->getProfiles().isEmpty());
    // An oversized file is reported as unreadable and stays where it is, unlike a damaged one,
    // which is set aside so that a new file can be written.
    EXPECT_TRUE (manager->getLoadProblem().contains ("can't be read")) << manager->getLoadProblem();

    SaveResults saved;
    manager->addProfile (LocalProfile::createFromParticipant ("New", Participant (true)), saved.record());
    ASSERT_TRUE (saved.waitForOne());
    // The completion runs for a failed save too, with false. The file keeps its size and its first
    // bytes even though a profile was added in memory.
    EXPECT_FALSE (saved.results.getFirst()) << "a failed save is not reported as done";
    EXPECT_EQ (files.profileFile.getSize(), (juce::int64) tooLarge);
    EXPECT_TRUE (files.profileFile.loadFileAsString().startsWith ("<LOCAL_PROFILE_LIST/>"));
}

TEST (ProfileManager, SaveProfileOverwriteRules)
{
    ProfileFiles files;
    auto manager = files.open();
    SaveResults saved;

    Participant first (true);
    first.name = "First";
    Participant other (true);
    other.name = "Other";

    // The second argument allows an existing profile to be replaced and the third asks for a save.
    // With both false, a new name is added in memory only.
    manager->saveProfile (LocalProfile::createFromParticipant ("A", first), false, false, nullptr);
    manager->saveProfile (LocalProfile::createFromParticipant ("B", other), false, false, nullptr);
    // Keeps a handle to the stored tree, so the test can tell later whether an overwrite changed
    // this tree or put another in its place.
    auto storedTree = manager->getProfileList().getChild (0);

    Participant replacement (false);
    replacement.name = "Replacement";

    manager->saveProfile (LocalProfile::createFromParticipant ("A", replacement), false, true, saved.record());
    // An empty array proves something only after the posted messages have run, as a completion
    // could still be waiting among them.
    runPostedMessages();
    EXPECT_TRUE (saved.results.isEmpty()) << "no overwrite, no save, no completion";
    EXPECT_EQ (manager->getProfiles()[0].getParticipantCopy().name.get(), "First");

    manager->overwriteProfile (LocalProfile::createFromParticipant ("A", replacement), saved.record());
    ASSERT_TRUE (saved.waitForOne());
    EXPECT_EQ (namesOf (*manager), juce::StringArray ({ "A", "B" }));
    // For ValueTree, == asks whether both handles refer to the same data, not whether the contents
    // match. An overwrite must update the tree in place, or handles held elsewhere would go on
    // showing the old profile.
    EXPECT_EQ (manager->getProfileList().getChild (0), storedTree) << "same place, same profile tree";
    EXPECT_EQ (manager->getProfiles()[0].getParticipantCopy().name.get(), "Replacement");
    // The replacement has no roles, so a count of 0 shows that the old participant was replaced
    // and not merged with it.
    EXPECT_EQ (manager->getProfiles()[0].getParticipantCopy().getRoles().size(), 0);

    // A stored profile without a participant is left as it is.
    juce::ValueTree bare (IDs::LOCAL_PROFILE);
    bare.setProperty (IDs::profile_name, "Bare", nullptr);
    manager->saveProfile (LocalProfile (bare), false, false, nullptr);
    manager->saveProfile (LocalProfile::createFromParticipant ("Bare", replacement), true, false, nullptr);
    // Index 2 is "Bare", after "A" and "B". No children means that even an allowed overwrite added
    // no participant to it.
    EXPECT_EQ (manager->getProfileList().getChild (2).getNumChildren(), 0);

    // Drops the result of the overwrite above, so that the emptiness check below speaks only for
    // the following call.
    saved.results.clear();
    manager->addProfile (LocalProfile::createFromParticipant ("B", replacement), saved.record());
    runPostedMessages();
    EXPECT_TRUE (saved.results.isEmpty());
    // Adding the existing name "B" neither replaces it nor makes a second entry: "A", "B" and
    // "Bare" remain.
    EXPECT_EQ (manager->getProfiles().size(), 3);
}

TEST (ProfileManager, RemoveAndRemoveAll)
{
    ProfileFiles files;
    auto manager = files.open();

    // The second "X" comes with overwriting allowed, so it falls on the first one and the list
    // holds "X" and "Y".
    for (auto name : { "X", "Y", "X" })
        manager->saveProfile (LocalProfile::createFromParticipant (name, Participant (true)), true, false, nullptr);

    SaveResults saved;
    // Removing an unknown name changes nothing, so there is no save and the completion is not
    // called. Callers must not wait for it.
    manager->removeProfile ("nobody", saved.record());
    runPostedMessages();
    EXPECT_TRUE (saved.results.isEmpty());

    manager->removeProfile ("X", saved.record());
    ASSERT_TRUE (saved.waitForOne());
    EXPECT_EQ (namesOf (*manager), juce::StringArray ({ "Y" }));

    manager->removeAllProfiles (saved.record());
    // The array already holds the result of removing "X", so waitForOne() would return too early;
    // the second result belongs to this call.
    ASSERT_TRUE (pumpMessagesUntil ([&] { return saved.results.size() == 2; }));
    EXPECT_TRUE (manager->getProfiles().isEmpty());
    // The space after the name matters: it matches a profile element followed by its attributes,
    // but not the LOCAL_PROFILE_LIST root, which is still there.
    EXPECT_FALSE (files.profileFile.loadFileAsString().contains ("LOCAL_PROFILE "));
}

TEST (ProfileManager, ImportAddsNewNamesAndRejectsOtherFiles)
{
    ProfileFiles files;
    auto manager = files.open();
    manager->saveProfile (LocalProfile::createFromParticipant ("Stored", Participant (true)), false, false, nullptr);

    SaveResults saved;
    manager->importProfilesFromFile (zarn::test::dataFile ("widgets2/import.ovd"), saved.record());
    ASSERT_TRUE (saved.waitForOne());
    EXPECT_TRUE (saved.results[0]);
    // Names are compared with their case, so "stored" joins "Stored". A name that occurs twice in
    // the imported file is taken once, from its first profile.
    EXPECT_EQ (namesOf (*manager), juce::StringArray ({ "Stored", "Twin", "stored" }));
    EXPECT_EQ (manager->getProfiles()[1].getParticipantCopy().name.get(), "First twin");

    for (auto file : { "widgets2/not-profiles.ovd", "widgets2/damaged.ovd", "widgets2/missing.ovd" })
    {
        SCOPED_TRACE (file);
        // With the file gone, any save would create it again and be noticed. A rejected import
        // still calls its completion, with false, unlike an unknown name in removeProfile.
        files.profileFile.deleteFile();
        SaveResults rejected;
        manager->importProfilesFromFile (zarn::test::dataFile (file), rejected.record());
        ASSERT_TRUE (rejected.waitForOne());
        EXPECT_FALSE (rejected.results[0]);
        runPostedMessages();
        EXPECT_FALSE (files.profileFile.exists()) << "nothing is saved";
        EXPECT_EQ (manager->getProfiles().size(), 3);
    }
}

TEST (ProfileManager, ExportWritesTheListAndChoosersCanBeCancelled)
{
    ProfileFiles files;
    auto manager = files.open();

    for (auto name : { "One", "Two", "Three" })
        manager->saveProfile (LocalProfile::createFromParticipant (name, Participant (true)), false, false, nullptr);

    zarn::test::ScriptedPrompts prompts;
    // An empty file stands for a cancelled chooser. Two are queued, one for the export and one for
    // the import.
    prompts.queueFile ({});
    prompts.queueFile ({});

    SaveResults results;
    manager->exportProfiles (prompts, results.record());
    manager->importProfiles (prompts, results.record());
    runPostedMessages();
    EXPECT_TRUE (results.results.isEmpty()) << "cancelled choosers do nothing";
    // The three profiles were added without asking for a save, so a file here could only come from
    // one of the cancelled calls.
    EXPECT_FALSE (files.profileFile.exists());

    const auto exported = files.folder.getChildFile ("export.ovd");
    prompts.queueFile (exported);
    manager->exportProfiles (prompts, results.record());
    // Checked without running messages: with these prompts the export has finished and reported
    // when the call returns.
    ASSERT_EQ (results.results, juce::Array<bool> ({ true }));

    // An exported file has the same form as a profile file, so a manager can open it directly as
    // its own.
    auto other = std::make_unique<LocalProfileManager> (exported, files.legacyFile);
    EXPECT_EQ (namesOf (*other), juce::StringArray ({ "One", "Two", "Three" }));
    EXPECT_EQ (manager->getFile(), files.profileFile) << "exporting does not move the document";
}

TEST (ProfileManager, ProfileFileIsPrivate)
{
    ProfileFiles files;
    auto manager = files.open();
    SaveResults saved;
    manager->addProfile (LocalProfile::createFromParticipant ("Private", Participant (true)), saved.record());
    ASSERT_TRUE (saved.waitForOne());

    struct stat info
    {};
    ASSERT_EQ (::stat (files.profileFile.getFullPathName().toRawUTF8(), &info), 0);
    // st_mode also holds the file type, so the mask keeps just the permission bits: 0100600 & 0777
    // gives 0600, read and write for the owner alone.
    EXPECT_EQ (info.st_mode & 0777, 0600u);
}

TEST (ProfileManager, TheProfileFileKeepsTheNumberSealedAndAnExportCarriesItAsItIs)
{
    ProfileFiles files;
    Participant participant (true);
    participant.name = "Ada";
    participant.ssn = "123456789";
    const auto exported = files.folder.getChildFile ("export.ovd");

    {
        auto manager = files.open();
        SaveResults saved;
        manager->addProfile (LocalProfile::createFromParticipant ("Ada", participant), saved.record());
        ASSERT_TRUE (saved.waitForOne());
        ASSERT_TRUE (saved.results[0]);
        manager->exportProfilesToFile (exported, saved.record());
        ASSERT_EQ (saved.results, juce::Array<bool> ({ true, true }));
    }

    const auto stored = files.profileFile.loadFileAsString();
    EXPECT_FALSE (stored.contains ("123456789")) << stored;
    // Shows that the profile was written and can be read, so the missing number is not simply the
    // result of an empty file.
    EXPECT_TRUE (stored.contains ("name=\"Ada\""));
    // The export holds the number in the clear because a sealed one is bound to its key: sealed
    // under another key it loads as empty, as the next test shows.
    EXPECT_TRUE (exported.loadFileAsString().contains ("ssn=\"123456789\""));

    EXPECT_EQ (files.open()->getProfiles()[0].getParticipantCopy().ssn.get(), "123456789");

    ProfileFiles other;
    auto importer = other.open();
    SaveResults imported;
    importer->importProfilesFromFile (exported, imported.record());
    ASSERT_TRUE (imported.waitForOne());
    EXPECT_EQ (importer->getProfiles()[0].getParticipantCopy().ssn.get(), "123456789");
    // The importing manager seals the number in its own file when it saves, although it came from
    // the export in the clear.
    EXPECT_FALSE (other.profileFile.loadFileAsString().contains ("123456789"));
}

TEST (ProfileManager, NumbersInTheClearStillReadAndOnesSealedElsewhereNeverLandInTheField)
{
    ProfileFiles files;
    // Seals a number with a key file of its own, which the managers in this test do not use.
    const auto foreignSealed = zarn::TokenProtector (files.folder.getChildFile ("other.key")).protect ("555443333");
    // Guards the second case: if the number came back unsealed, the test would only repeat the
    // clear-text case.
    ASSERT_TRUE (zarn::TokenProtector::hasProtectedForm (foreignSealed));

    // The value goes into the XML unescaped, so it must not contain quotes, angle brackets or
    // ampersands.
    const auto profileFileWith = [] (const juce::String& ssn) {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<LOCAL_PROFILE_LIST><LOCAL_PROFILE profile_name=\"P\">"
               "<PARTICIPANT name=\"P\" ssn=\""
            + ssn + "\"/></LOCAL_PROFILE></LOCAL_PROFILE_LIST>";
    };

    // Each pair gives the text in the file and what the field must hold after loading. The sealed
    // text itself must never show up as if it were a number.
    const std::pair<juce::String, juce::String> cases[] = {
        { "987654321", "987654321" }, // written before numbers were sealed
        { foreignSealed, "" },
    };

    for (const auto& [ssn, expected] : cases)
    {
        SCOPED_TRACE (ssn);
        ASSERT_TRUE (files.profileFile.replaceWithText (profileFileWith (ssn)));
        {
            auto manager = files.open();
            EXPECT_EQ (manager->getProfiles()[0].getParticipantCopy().ssn.get(), expected);

            // The same through an import of that file.
            ProfileFiles other;
            auto importer = other.open();
            SaveResults imported;
            // Has to run before the save below, which rewrites this file and removes the text
            // under test.
            importer->importProfilesFromFile (files.profileFile, imported.record());
            ASSERT_TRUE (imported.waitForOne());
            EXPECT_EQ (importer->getProfiles()[0].getParticipantCopy().ssn.get(), expected);

            SaveResults saved;
            // Nothing was changed, so the save is asked for directly. It is what turns the loaded
            // value into its new stored form.
            manager->saveAsync (saved.record());
            ASSERT_TRUE (saved.waitForOne());
            ASSERT_TRUE (saved.results[0]);
        }

        const auto rewritten = files.profileFile.loadFileAsString();
        // In the first case the number is now sealed; in the second the foreign text is gone for
        // good, and the field stays empty after another start.
        EXPECT_FALSE (rewritten.contains ("987654321") || rewritten.contains (foreignSealed)) << rewritten;
        EXPECT_EQ (files.open()->getProfiles()[0].getParticipantCopy().ssn.get(), expected);
    }
}
