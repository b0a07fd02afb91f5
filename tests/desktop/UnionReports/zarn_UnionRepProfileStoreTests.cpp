/*
 * Checks a profile store against real files in a temporary folder, looking at both the bytes on
 * disk and the list in memory. Changes to the list are written from the message loop, so a test
 * makes its change, pumps messages until the Writes counter reaches the expected total, and then
 * reads the file. The counter has to be attached to the store before the first change, or a
 * completion could go uncounted. One sample text, twoProfiles, is both the exact output expected
 * from two adds and the input for the loading tests.
 */
#include "UnionReports/Afm/zarn_UnionRepProfileStore.h"

#include "zarn_TestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace
{
// Masks the mode down to the nine permission bits, so the file type bits cannot upset a comparison
// with an octal value such as 0600.
int modeOf (const juce::File& file)
{
    struct stat info
    {};
    ::stat (file.getFullPathName().toRawUTF8(), &info);
    return (int) (info.st_mode & 0777);
}

// Counts the store's writes as its completions report them.
struct Writes
{
    // Both callbacks capture this, so the object must keep its address for as long as the store
    // can still report a write.
    explicit Writes (zarn::UnionRepProfileStore& store)
    {
        store.onSaved = [this] (bool ok) { saved.add (ok); };
        store.onRemoved = [this] (bool ok) { removed.add (ok); };
    }

    // One finished write raises one of the two lists by one entry, failed writes included, so the
    // sum is the number to wait for when the kind does not matter.
    int total() const { return saved.size() + removed.size(); }

    juce::Array<bool> saved, removed;
};

// Compared byte for byte, so the CRLF line ends, the blank line and the wrapped attributes all
// count. The second profile holds the characters that need escaping, and its empty fields are
// written as empty attributes rather than left out.
const char* const twoProfiles =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
    "\r\n"
    "<UNION_REP_PROFILES>\r\n"
    "  <UNION_REPRESENTATIVE profile_name=\"Tidewater\" name=\"Dana Wu\" address=\"400 Market Street\"\r\n"
    "                        phone=\"555-0142\" record_co=\"Tidewater Records\"/>\r\n"
    "  <UNION_REPRESENTATIVE profile_name=\"A &amp; B\" name=\"&quot;Kit&quot;\" address=\"\" phone=\"\"\r\n"
    "                        record_co=\"&lt;none&gt;\"/>\r\n"
    "</UNION_REP_PROFILES>\r\n";
} // namespace

TEST (UnionRepProfileStore, TheFirstProfileCreatesTheFileWithExactBytes)
{
    zarn::test::TemporaryFolder folder;
    // The test does not create the subfolder, so the first write has to.
    const auto file = folder.getChildFile ("Trellisk/UnionRepProfiles.ovd");

    zarn::UnionRepProfileStore store (file);
    Writes writes (store);
    EXPECT_TRUE (store.names().isEmpty());
    // Opening a store on a missing file gives an empty list and must not touch the disk.
    EXPECT_FALSE (file.exists());

    // No messages run between the two adds, yet each reports its own completion, which is why the
    // wait is for 2.
    store.add ({ "Tidewater", "Dana Wu", "400 Market Street", "555-0142", "Tidewater Records" });
    store.add ({ "A & B", "\"Kit\"", "", "", "<none>" });
    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return writes.total() == 2; }));

    EXPECT_EQ (writes.saved, juce::Array<bool> (true, true));
    EXPECT_EQ (file.loadFileAsString(), twoProfiles);
    // Read and write for the owner and nothing for anyone else, since the profiles hold names,
    // addresses and phone numbers.
    EXPECT_EQ (modeOf (file), 0600);
}

TEST (UnionRepProfileStore, AWrittenFileReadsBackInOrder)
{
    zarn::test::TemporaryFolder folder;
    const auto file = folder.getChildFile ("UnionRepProfiles.ovd");
    file.replaceWithText (twoProfiles);

    const zarn::UnionRepProfileStore store (file);

    EXPECT_EQ (store.names(), juce::StringArray ("Tidewater", "A & B"));
    // Lookup uses the unescaped name: the file says "A &amp; B", the caller asks for "A & B".
    const auto found = store.find ("A & B");
    EXPECT_EQ (found.name.get(), "\"Kit\"");
    EXPECT_EQ (found.record_co.get(), "<none>");
    EXPECT_EQ (store.find ("Tidewater").phone.get(), "555-0142");

    // An unknown name gives a profile with an invalid tree whose fields read as empty. The tree is
    // what tells a missing profile from one with blank fields.
    const auto missing = store.find ("Nobody");
    EXPECT_FALSE (missing.tree.isValid());
    EXPECT_EQ (missing.record_co.get(), "");
}

TEST (UnionRepProfileStore, EveryChangeWritesTheWholeListOnce)
{
    zarn::test::TemporaryFolder folder;
    const auto file = folder.getChildFile ("UnionRepProfiles.ovd");
    file.replaceWithText (twoProfiles);

    zarn::UnionRepProfileStore store (file);
    Writes writes (store);

    store.add ({ "Tidewater", "Second Rep", "", "", "" });
    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return writes.total() == 1; }));
    EXPECT_EQ (store.names(), juce::StringArray ("Tidewater", "A & B", "Tidewater"));

    // Same name twice: both kept; lookups and removal act on the first.
    EXPECT_EQ (store.find ("Tidewater").name.get(), "Dana Wu");
    // Takes out the first Tidewater, Dana Wu, and leaves "A & B" followed by the second Tidewater.
    store.remove ("Tidewater");
    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return writes.total() == 2; }));
    EXPECT_EQ (writes.removed, juce::Array<bool> (true));
    EXPECT_EQ (store.find ("Tidewater").name.get(), "Second Rep");

    // The profile returned by find is a live handle on the store's list, so assigning a field
    // changes the store and causes a write.
    store.find ("A & B").phone = "555-0000";
    // Swaps the two remaining profiles through the shared parent tree. A change of order alone
    // also counts as a change.
    store.getAll()[0].tree.getParent().moveChild (0, 1, nullptr);
    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return writes.total() == 4; }));
    // Gives any surplus write a chance to show, so that 4 is the exact count and not just a total
    // passed on the way.
    zarn::test::runPostedMessages();
    EXPECT_EQ (writes.total(), 4);
    EXPECT_EQ (writes.saved, juce::Array<bool> (true, true, true));

    const zarn::UnionRepProfileStore reloaded (file);
    EXPECT_EQ (reloaded.names(), juce::StringArray ("Tidewater", "A & B"));
    EXPECT_EQ (reloaded.find ("A & B").phone.get(), "555-0000");
}

TEST (UnionRepProfileStore, RemovingAnUnknownNameWritesNothingAndTheNextWriteCountsAsARemoval)
{
    zarn::test::TemporaryFolder folder;
    const auto file = folder.getChildFile ("UnionRepProfiles.ovd");
    zarn::UnionRepProfileStore store (file);
    Writes writes (store);

    store.remove ("Nobody");
    zarn::test::runPostedMessages();
    EXPECT_EQ (writes.total(), 0);
    EXPECT_FALSE (file.exists());

    store.add ({ "P", "", "", "", "" });
    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return writes.total() == 1; }));
    // The removal of "Nobody" wrote nothing but is still remembered, so this add completes through
    // onRemoved. That uses it up, and the next add reports through onSaved.
    EXPECT_EQ (writes.removed.size(), 1);

    store.add ({ "Q", "", "", "", "" });
    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return writes.total() == 2; }));
    EXPECT_EQ (writes.saved.size(), 1);
}

TEST (UnionRepProfileStore, AFileWithAnotherRootKeepsItsRootAndChildren)
{
    zarn::test::TemporaryFolder folder;
    const auto file = folder.getChildFile ("UnionRepProfiles.ovd");
    file.replaceWithText ("<OLD_PROFILES><UNION_REPRESENTATIVE profile_name=\"Kept\" phone=\"1\"/></OLD_PROFILES>");

    zarn::UnionRepProfileStore store (file);
    Writes writes (store);
    EXPECT_EQ (store.names(), juce::StringArray ("Kept"));
    EXPECT_EQ (store.find ("Kept").address.get(), "");

    store.add ({ "New", "", "", "", "" });
    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return writes.total() == 1; }));
    EXPECT_TRUE (file.loadFileAsString().contains ("<OLD_PROFILES>"));
    EXPECT_EQ (zarn::UnionRepProfileStore (file).names(), juce::StringArray ("Kept", "New"));
}

TEST (UnionRepProfileStore, ADamagedFileIsKeptAsideAndTheListStartsEmpty)
{
    zarn::test::TemporaryFolder folder;
    const auto file = folder.getChildFile ("UnionRepProfiles.ovd");
    // The text stops inside an attribute value, so it cannot be parsed as XML.
    const juce::String damaged ("<UNION_REP_PROFILES><UNION_REPRESENTATIVE profile_name=\"Half");
    file.replaceWithText (damaged);

    zarn::UnionRepProfileStore store (file);
    Writes writes (store);
    EXPECT_TRUE (store.names().isEmpty());
    // The copy exists as soon as the store is opened, before a later write can replace the damaged
    // original.
    EXPECT_EQ (file.getSiblingFile ("UnionRepProfiles.ovd.damaged").loadFileAsString(), damaged);

    store.add ({ "Fresh", "", "", "", "" });
    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return writes.total() == 1; }));
    EXPECT_EQ (writes.saved, juce::Array<bool> (true));
    EXPECT_EQ (zarn::UnionRepProfileStore (file).names(), juce::StringArray ("Fresh"));
    EXPECT_EQ (file.getSiblingFile ("UnionRepProfiles.ovd.damaged").loadFileAsString(), damaged);
}

TEST (UnionRepProfileStore, AFailedWriteIsReportedAndTheProfilesStayInMemory)
{
    zarn::test::TemporaryFolder folder;
    // A folder in the file's place: nothing can replace it.
    const auto file = folder.getChildFile ("UnionRepProfiles.ovd");
    file.createDirectory();

    zarn::UnionRepProfileStore store (file);
    Writes writes (store);
    store.add ({ "Kept in memory", "", "", "", "" });
    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return writes.total() == 1; }));

    EXPECT_EQ (writes.saved, juce::Array<bool> (false));
    EXPECT_EQ (store.names(), juce::StringArray ("Kept in memory"));
    EXPECT_TRUE (file.isDirectory());
}

TEST (UnionRepProfileStore, AWriteStillWaitingWhenTheStoreGoesIsDoneAtOnce)
{
    zarn::test::TemporaryFolder folder;
    const auto file = folder.getChildFile ("UnionRepProfiles.ovd");
    bool heard = false;

    {
        // No messages are pumped in this block, so the write is still waiting when the store is
        // destroyed. The destructor has to do it there and then, or the profile would be lost.
        zarn::UnionRepProfileStore store (file);
        store.onSaved = [&] (bool) { heard = true; };
        store.add ({ "Last", "", "", "", "" });
    }

    EXPECT_EQ (zarn::UnionRepProfileStore (file).names(), juce::StringArray ("Last"));
    // Runs after the file was read back, which shows that the write did not depend on the message
    // loop. The callback must stay silent for a store that is gone.
    zarn::test::runPostedMessages();
    EXPECT_FALSE (heard);
}
