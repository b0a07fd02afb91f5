/*
 * Checks how the configuration store loads, changes and saves the session and preferences in its
 * XML file. A store reads the file when constructed, works on its own copy in memory, and writes
 * the whole document back on save(). The tests go from a first start and round trips to files that
 * are damaged, unreadable or of another kind, and end with several stores on one file. Problems
 * met while loading are kept outside any single store and handed out by the static
 * takeLoadProblem(), so tests that check them empty it first.
 */
#include "Config/zarn_LocalConfigStore.h"

#include <zarn_cloud/zarn_cloud.h>

#include "zarn_TestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace
{
int modeOf (const juce::File& file)
{
    // The struct keyword is needed because the function stat() hides the type of the same name.
    // Zeroed first, the result is mode 0 if the call fails, which matches none of the expected
    // modes.
    struct stat info
    {};
    ::stat (file.getFullPathName().toRawUTF8(), &info);
    // Masks off the file type bits, leaving the permissions for user, group and others.
    return (int) (info.st_mode & 0777);
}

// Returns the token's text just as it stands in the file, still protected. Any missing element on
// the way gives an empty string instead of a null access.
juce::String storedToken (const juce::File& file)
{
    const auto xml = juce::parseXML (file.loadFileAsString());
    auto* session = xml != nullptr ? xml->getChildByName ("Session") : nullptr;
    auto* token = session != nullptr ? session->getChildByName ("Token") : nullptr;
    return token != nullptr ? token->getAllSubText() : juce::String();
}
} // namespace

TEST (LocalConfigStore, FirstStartCreatesPrivateFoldersAndAnEmptyDocument)
{
    const auto file = LocalConfigStore::getDefaultFile();
    const auto programFolder = file.getParentDirectory();

    EXPECT_EQ (file, juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory).getChildFile ("Orvane").getChildFile ("Trellisk").getChildFile ("sessioncfg"));
    // Removes both folder levels, so the modes checked below are those the store itself gives when
    // creating them.
    programFolder.getParentDirectory().deleteRecursively();

    // Construction alone must create the folders and the file, as save() is never called here.
    const LocalConfigStore store;

    EXPECT_EQ (store.getSessionId(), "");
    EXPECT_EQ (store.getSessionToken(), "");
    EXPECT_FALSE (store.getShouldPersist());
    EXPECT_EQ (store.getRinDirectory(), "");

    ASSERT_TRUE (file.existsAsFile());
    EXPECT_EQ (modeOf (file), 0600);
    EXPECT_EQ (modeOf (programFolder), 0700);
    EXPECT_EQ (modeOf (programFolder.getParentDirectory()), 0700);
    // Compared as a whole to fix the layout: CRLF line ends, a blank line after the declaration,
    // and both sections present though empty.
    EXPECT_EQ (file.loadFileAsString(),
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<VellomarConfig>\r\n  <Session/>\r\n  <Preferences/>\r\n</VellomarConfig>\r\n");
}

TEST (LocalConfigStore, EveryValueRoundTripsAndTheTokenIsNeverInTheClear)
{
    zarn::test::TemporaryFolder folder;
    const auto file = folder.getChildFile ("sessioncfg");
    const juce::String token ("tok-3f9c2a1b-7d");

    {
        LocalConfigStore store (file);
        store.setSessionId ("1234");
        store.setSessionToken (token);
        store.setShouldPersist (true);
        store.setRinDirectory ("/home/user/RIN files");
        // The window position is an attribute of the session element, not a child with text like
        // the other values, so it is set through the element directly.
        store.getSessionElement()->setAttribute (LocalConfigStore::lastWindowPositionAttribute, "fs 10 20 800 600");
        ASSERT_TRUE (store.save());
    }

    const auto text = file.loadFileAsString();
    EXPECT_FALSE (text.contains (token));
    EXPECT_TRUE (text.contains ("<Id>1234</Id>"));
    EXPECT_TRUE (text.contains ("<ShouldPersist>true</ShouldPersist>"));
    EXPECT_TRUE (text.contains ("\r\n"));
    EXPECT_EQ (modeOf (file), 0600);
    // A protector created here can read what the store's own wrote, so protection doesn't depend
    // on state kept in one object.
    EXPECT_EQ (zarn::TokenProtector().unprotect (storedToken (file)), std::optional<juce::String> (token));

    // A second store has only the file to go by, so these values prove what was saved rather than
    // what was held in memory.
    const LocalConfigStore reloaded (file);
    EXPECT_EQ (reloaded.getSessionId(), "1234");
    EXPECT_EQ (reloaded.getSessionToken(), token);
    EXPECT_TRUE (reloaded.getShouldPersist());
    EXPECT_EQ (reloaded.getRinDirectory(), "/home/user/RIN files");
    EXPECT_EQ (reloaded.getSessionElement()->getStringAttribute (LocalConfigStore::lastWindowPositionAttribute),
               "fs 10 20 800 600");

    // Clearing the session.
    {
        LocalConfigStore store (file);
        // Empty values must replace the stored ones. Were they skipped on save, signing out would
        // leave the old session in the file.
        store.setSessionId ({});
        store.setSessionToken ({});
        store.setShouldPersist (false);
        ASSERT_TRUE (store.save());
    }

    const LocalConfigStore cleared (file);
    EXPECT_EQ (cleared.getSessionId(), "");
    EXPECT_EQ (cleared.getSessionToken(), "");
    EXPECT_FALSE (cleared.getShouldPersist());
}

TEST (LocalConfigStore, ReadsFilesWrittenByHandOrByOlderVersions)
{
    zarn::test::TemporaryFolder folder;
    const auto file = folder.getChildFile ("sessioncfg");

    // A token that was never protected is used as it stands. Element names match in any case and
    // the root's name isn't checked, but the flag must be exactly "true": both "TRUE" and "true "
    // with a trailing space count as false.
    const struct
    {
        const char* xml;
        const char* id;
        const char* token;
        bool persist;
    } cases[] = {
        { "<VellomarConfig><Session><Id>7</Id><Token>plain-token</Token><ShouldPersist>true</ShouldPersist></Session></VellomarConfig>",
          "7", "plain-token", true },
        { "<VellomarConfig><Session><ShouldPersist>TRUE</ShouldPersist></Session><Preferences/></VellomarConfig>", "", "", false },
        { "<VellomarConfig><session><id>8</id><TOKEN>t</TOKEN><ShouldPersist>true </ShouldPersist></session></VellomarConfig>",
          "8", "t", false },
        { "<OtherRoot><Session><Id>9</Id></Session></OtherRoot>", "9", "", false },
        { "<VellomarConfig/>", "", "", false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.xml);
        ASSERT_TRUE (file.replaceWithText (c.xml));

        const LocalConfigStore store (file);
        EXPECT_EQ (store.getSessionId(), c.id);
        EXPECT_EQ (store.getSessionToken(), c.token);
        EXPECT_EQ (store.getShouldPersist(), c.persist);
        // Callers may use the session element without a null check, even when the file has none:
        // it is added to the document in memory.
        EXPECT_NE (store.getSessionElement(), nullptr);

        // Loading alone never rewrites an existing, readable file.
        EXPECT_EQ (file.loadFileAsString(), c.xml);
    }
}

TEST (LocalConfigStore, MissingChildrenAreAddedOnceAndSavedOnRequest)
{
    zarn::test::TemporaryFolder folder;
    const auto file = folder.getChildFile ("sessioncfg");
    ASSERT_TRUE (file.replaceWithText ("<VellomarConfig><Session><Token>x</Token></Session></VellomarConfig>"));

    LocalConfigStore store (file);
    EXPECT_EQ (store.getSessionId(), "");

    store.setSessionId ("42");
    // Setting the same value again must reuse the element that the first call added.
    store.setSessionId ("42");
    store.setRinDirectory ("/music");
    ASSERT_TRUE (store.save());

    const auto xml = juce::parseXML (file.loadFileAsString());
    ASSERT_NE (xml, nullptr);
    auto* session = xml->getChildByName ("Session");
    ASSERT_NE (session, nullptr);
    // The Token from the file and the one added Id. ShouldPersist was never set, so it isn't
    // written.
    EXPECT_EQ (session->getNumChildElements(), 2);
    // JUCE keeps text as a child element, so a count of one shows that the second call replaced
    // the text instead of adding to it.
    EXPECT_EQ (session->getChildByName ("Id")->getNumChildElements(), 1);
    EXPECT_EQ (session->getChildByName ("Id")->getAllSubText(), "42");
    EXPECT_EQ (xml->getChildByName ("Preferences")->getChildByName ("RinDirectory")->getAllSubText(), "/music");
}

TEST (LocalConfigStore, AFileThatIsNotXmlIsReplacedByAnEmptyDocument)
{
    zarn::test::TemporaryFolder folder;
    const auto file = folder.getChildFile ("sessioncfg");
    ASSERT_TRUE (file.replaceWithText ("this is not xml <"));

    // The pending problem is shared by all stores in the process, so one left by an earlier test
    // is dropped here.
    LocalConfigStore::takeLoadProblem();
    const LocalConfigStore store (file);
    EXPECT_EQ (store.getSessionId(), "");
    EXPECT_TRUE (file.loadFileAsString().contains ("<VellomarConfig>"));
    // The old content is kept byte for byte beside the new file, so the user can still recover
    // something from it.
    EXPECT_EQ (folder.getChildFile ("sessioncfg.damaged").loadFileAsString(), "this is not xml <");

    // The user is told once where the old file is; the replaced file then loads quietly.
    const auto problem = LocalConfigStore::takeLoadProblem();
    EXPECT_TRUE (problem.contains ("damaged")) << problem;
    EXPECT_TRUE (problem.contains (folder.getChildFile ("sessioncfg.damaged").getFullPathName())) << problem;
    EXPECT_EQ (LocalConfigStore::takeLoadProblem(), "");
    const LocalConfigStore again (file);
    EXPECT_EQ (LocalConfigStore::takeLoadProblem(), "");
}

TEST (LocalConfigStore, DeeplyNestedOrUnreadableFilesAreKeptAndNeverWrittenOver)
{
    zarn::test::TemporaryFolder folder;

    {
        // Nested far deeper than any configuration: refused without recursing, kept aside.
        const auto file = folder.getChildFile ("nested");
        // 60000 elements are opened and never closed. A parser that calls itself for each level
        // could run out of stack here.
        const auto deep = "<VellomarConfig>" + juce::String::repeatedString ("<a>", 60000) + "</VellomarConfig>";
        ASSERT_TRUE (file.replaceWithText (deep));

        const LocalConfigStore store (file);
        EXPECT_EQ (store.getSessionId(), "");
        EXPECT_EQ (folder.getChildFile ("nested.damaged").loadFileAsString(), deep);
    }

    {
        // There but too large to read: left alone, and saving refuses to replace it.
        const auto file = folder.getChildFile ("large");
        ASSERT_TRUE (file.replaceWithText ("<VellomarConfig><Session><Id>9</Id></Session></VellomarConfig>"));
        constexpr off_t tooLarge = 5 * 1024 * 1024;
        // Besides shortening, truncate() can lengthen a file, filling it with zero bytes. The file
        // keeps its valid start and grows to 5242880 bytes, so its size is the reason it isn't
        // read.
        ASSERT_EQ (::truncate (file.getFullPathName().toRawUTF8(), tooLarge), 0);

        LocalConfigStore::takeLoadProblem();
        LocalConfigStore store (file);
        const auto problem = LocalConfigStore::takeLoadProblem();
        EXPECT_TRUE (problem.contains ("can't be read")) << problem;
        EXPECT_TRUE (problem.contains (file.getFullPathName())) << problem;
        store.setSessionId ("1");
        // What the store holds is an empty document plus the new Id, so writing it would destroy
        // content that was never loaded.
        EXPECT_FALSE (store.save());
        EXPECT_EQ (file.getSize(), (juce::int64) tooLarge);
        // The zero bytes end the string after the original text, so comparing the start is enough
        // to show it is intact.
        EXPECT_TRUE (file.loadFileAsString().startsWith ("<VellomarConfig><Session><Id>9</Id>"));
    }

    {
        // A FIFO in its place blocks nothing: it can't be read, and it stays.
        const auto file = folder.getChildFile ("fifo");
        // Opening a FIFO for reading normally waits for a writer, and none ever comes here, so a
        // store that simply opened it would hang the test.
        ASSERT_EQ (::mkfifo (file.getFullPathName().toRawUTF8(), 0600), 0);

        LocalConfigStore::takeLoadProblem();
        LocalConfigStore store (file);
        EXPECT_TRUE (LocalConfigStore::takeLoadProblem().contains ("can't be read"));
        store.setSessionId ("1");
        EXPECT_FALSE (store.save());
        // A save that went through would have put a regular file in this place.
        EXPECT_FALSE (zarn::RegularFile::isRegular (file));
    }

    {
        // Entities that would expand a few kilobytes into megabytes: a damaged file, kept aside.
        const auto file = folder.getChildFile ("entities");
        juce::String entities ("<!DOCTYPE VellomarConfig [<!ENTITY a \"" + juce::String::repeatedString ("x", 100) + "\">");

        // Each level names the one before it ten times: "a" is 100 characters, "b" 1000, and so on
        // up to "g" with 100 million.
        for (char level = 'b'; level <= 'g'; ++level)
            entities << "<!ENTITY " << juce::String::charToString (level) << " \""
                     << juce::String::repeatedString ("&" + juce::String::charToString ((juce::juce_wchar) (level - 1)) + ";", 10) << "\">";

        const auto text = entities + "]><VellomarConfig><Session><Id>&g;</Id></Session></VellomarConfig>";
        ASSERT_TRUE (file.replaceWithText (text));

        const LocalConfigStore store (file);
        // The Id refers to the largest entity, so an empty value shows that no expansion reached
        // the caller.
        EXPECT_EQ (store.getSessionId(), "");
        EXPECT_EQ (folder.getChildFile ("entities.damaged").loadFileAsString(), text);
    }
}

TEST (LocalConfigStore, AFolderInPlaceOfTheFileGivesEmptyValues)
{
    zarn::test::TemporaryFolder folder;
    const auto file = folder.getChildFile ("sessioncfg");
    // A folder can be neither read as a file nor replaced by one. The store still works in memory,
    // and the failure shows only in the result of save().
    ASSERT_TRUE (file.createDirectory());

    LocalConfigStore store (file);
    EXPECT_EQ (store.getSessionId(), "");
    store.setSessionId ("1");
    EXPECT_FALSE (store.save());
    EXPECT_TRUE (file.isDirectory());
}

TEST (LocalConfigStore, TheLaterSaveWins)
{
    zarn::test::TemporaryFolder folder;
    const auto file = folder.getChildFile ("sessioncfg");

    // Both stores load before either one saves, so neither ever sees the other's change.
    LocalConfigStore first (file);
    LocalConfigStore second (file);
    first.setSessionId ("first");
    second.setRinDirectory ("/second");

    ASSERT_TRUE (first.save());
    ASSERT_TRUE (second.save());

    const LocalConfigStore result (file);
    // save() writes the whole document without merging. The second store's copy had no Id, so the
    // one saved by the first is gone. Code that changes one value should therefore load, set and
    // save without keeping a store for long.
    EXPECT_EQ (result.getSessionId(), "");
    EXPECT_EQ (result.getRinDirectory(), "/second");
}

// Guards against a load catching the file missing or half written. A reader would then see no
// session, and the writer, which also loads before each save, would write the empty session back
// and lose it for good.
TEST (LocalConfigStore, LoadsDuringSavesAlwaysSeeTheStoredSession)
{
    zarn::test::TemporaryFolder folder;
    const auto file = folder.getChildFile ("sessioncfg");

    {
        LocalConfigStore store (file);
        store.setSessionId ("persistent-user");
        store.setSessionToken ("persistent-token");
        ASSERT_TRUE (store.save());
    }

    // Atomic because the writer and four readers use them without a lock. The readers only count
    // here, and the checks are made on the main thread after all have ended.
    std::atomic<bool> done { false };
    std::atomic<int> lost { 0 };

    std::thread writer ([&] {
        for (int i = 0; i < 300; ++i)
        {
            // A new store in each round takes the session from the file, so it survives 300
            // rewrites only if every one of these loads succeeds.
            LocalConfigStore store (file);
            store.setRinDirectory ("/folder/" + juce::String (i));
            store.save();
        }

        done = true;
    });

    std::vector<std::thread> readers;

    for (int r = 0; r < 4; ++r)
        readers.emplace_back ([&] {
            while (! done)
            {
                const LocalConfigStore store (file);

                if (store.getSessionId() != "persistent-user" || store.getSessionToken() != "persistent-token")
                    ++lost;
            }
        });

    // The writer is joined first because it sets the flag that ends the readers' loops.
    writer.join();

    for (auto& reader : readers)
        reader.join();

    EXPECT_EQ (lost.load(), 0);
    // One visible entry and no hidden ones remain: no temporary file was left behind, and no load
    // mistook a file being saved for a damaged one and put it aside.
    EXPECT_EQ (folder.getFolder().getNumberOfChildFiles (juce::File::findFilesAndDirectories | juce::File::ignoreHiddenFiles, "*"), 1);
    EXPECT_EQ (folder.getFolder().getNumberOfChildFiles (juce::File::findFiles, ".*"), 0);
}
