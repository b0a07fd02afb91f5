#include "zarn_EntriesTestSupport.h"

#include "Application/zarn_CommandIds.h"

namespace
{
/** Stands where the entries page stands above the lists and keeps the commands it receives. */
class CommandCatcher final : public juce::Component, public juce::ApplicationCommandTarget
{
public:
    juce::ApplicationCommandTarget* getNextCommandTarget() override { return nullptr; }
    void getAllCommands (juce::Array<juce::CommandID>& ids) override { ids.addArray ({ CommandIds::updateRecording, CommandIds::updateRelease }); }
    // juce presumes a command disabled until its info says otherwise. Clearing the flags is what
    // lets perform be reached.
    void getCommandInfo (juce::CommandID, juce::ApplicationCommandInfo& info) override { info.flags = 0; }

    bool perform (const InvocationInfo& info) override
    {
        // Order and repeats are kept, so a test can compare the whole sequence of commands.
        // Returning true tells juce the command was handled and ends its search for a target.
        received.add (info.commandID);
        return true;
    }

    juce::Array<juce::CommandID> received;
};

class EntryListsTest : public zarn::test::EntriesTest
{
protected:
    EntryListsTest()
    {
        // The lists become children of the catcher, not of the window, so that a search up through
        // the parents meets the catcher first.
        window.addAndMakeVisible (catcher);
        catcher.setBounds (0, 0, 1100, 900);
        catcher.addAndMakeVisible (releases);
        catcher.addAndMakeVisible (recordings);
        // The width of 1000 is what the expected row width of 900 rests on: 50 stay free on either
        // side. The lists do not overlap, as the releases end at y = 305 and the recordings start
        // at 350.
        releases.setBounds (0, 0, 1000, 305);
        recordings.setBounds (0, 350, 1000, 355);
    }

    void addThreeRecordings()
    {
        // Row index and id differ by one: rows[0] carries id "1" and rows[2] carries "3". The date
        // pattern has room for a single digit, so it holds up to 9 rows.
        for (int i = 1; i <= 3; ++i)
            recordings.addEntry ("Ada Lane", "Song " + juce::String (i), "2024-01-0" + juce::String (i), "Private / Unlocked",
                                 juce::String (i));
    }

    // Makes a menu choice and returns once its effects can be checked. The asynchronous
    // notification reaches the row only while messages are pumped, hence the wait of up to 2000
    // ms.
    void choose (EntryRow& row, int id)
    {
        row.getActionsBox().setSelectedId (id, juce::sendNotificationAsync);
        // The menu takes the choice back at once: it never shows one.
        EXPECT_TRUE (zarn::test::pumpMessagesUntil ([&] { return row.getActionsBox().getSelectedId() == 0; }, 2000));
        zarn::test::runPostedMessages();
    }

    CommandCatcher catcher;
    RecordingEntriesComponent recordings { prompts };
    RecordingReleasesComponent releases { prompts };
};

// Flattens a menu to one text per entry, "id text" or "-" for a separator, so ids, wording and
// order are compared in one go. Submenus are not entered.
juce::StringArray menuTexts (juce::ComboBox& box)
{
    juce::StringArray texts;

    for (juce::PopupMenu::MenuItemIterator it (*box.getRootMenu()); it.next();)
        texts.add (it.getItem().isSeparator ? "-" : juce::String (it.getItem().itemID) + " " + it.getItem().text);

    return texts;
}
} // namespace

TEST_F (EntryListsTest, RowsAreShadedFromTheFirstOnAndLaidOutInColumns)
{
    addThreeRecordings();
    releases.addEntry ("Greatest Hits", "Ada Lane", "44", "alb44");
    releases.addEntry ("B-Sides", "Ada Lane", "45", "alb45");

    ASSERT_EQ (recordings.rows.size(), 3);
    EXPECT_TRUE (recordings.rows[0]->isShaded());
    EXPECT_FALSE (recordings.rows[1]->isShaded());
    EXPECT_TRUE (recordings.rows[2]->isShaded());
    EXPECT_FALSE (releases.rows[1]->isShaded());

    // Rows start at y = 110 and follow each other every 50, so the third is at 110 + 2 * 50 = 210.
    EXPECT_EQ (recordings.rows[0]->getBounds(), juce::Rectangle<int> (50, 110, 900, 50));
    EXPECT_EQ (recordings.rows[2]->getBounds(), juce::Rectangle<int> (50, 210, 900, 50));

    // Columns are 10 apart: 100 + 162 + 10 = 272, and so on up to 616 + 134 + 10 = 760, where the
    // actions box starts.
    const juce::Rectangle<int> recordingLabels[] = { { 100, 0, 162, 50 }, { 272, 0, 162, 50 }, { 444, 0, 162, 50 }, { 616, 0, 134, 50 } };

    for (int i = 0; i < 4; ++i)
        EXPECT_EQ (recordings.rows[0]->getLabels()[i]->getBounds(), recordingLabels[i]) << i;

    EXPECT_EQ (recordings.rows[0]->getActionsBox().getBounds(), juce::Rectangle<int> (760, 10, 130, 30));
    EXPECT_EQ (releases.rows[0]->getLabels()[0]->getBounds(), juce::Rectangle<int> (110, 0, 320, 50));
    EXPECT_EQ (releases.rows[0]->getLabels()[1]->getBounds(), juce::Rectangle<int> (440, 0, 310, 50));
    EXPECT_EQ (releases.rows[0]->getLabels()[0]->getComponentID(), "album_title");
    EXPECT_EQ (releases.rows[0]->getLabels()[1]->getComponentID(), "artist_name");

    // A shaded row fills itself; an unshaded one lets the list's white show.
    const auto image = recordings.createComponentSnapshot (recordings.getLocalBounds());
    // Row 0 covers y 110 to 159 and row 1 covers 160 to 209, so 130 probes a shaded row and 185 an
    // unshaded one.
    EXPECT_EQ (image.getPixelAt (400, 130).getARGB(), 0xffededed);
    EXPECT_EQ (image.getPixelAt (400, 185).getARGB(), 0xffffffff);
    EXPECT_EQ (image.getPixelAt (0, 0).getARGB(), 0xff000000);

    recordings.clearRows();
    EXPECT_EQ (recordings.getNumRows(), 0);
    // The row components must leave the list as well, not just the array that counts them.
    EXPECT_EQ (recordings.getNumChildComponents(), 0);
}

TEST_F (EntryListsTest, MenusOfferTheirActionsAndShowNoChoice)
{
    addThreeRecordings();
    releases.addEntry ("Greatest Hits", "Ada Lane", "44", "alb44");

    EXPECT_EQ (menuTexts (recordings.rows[0]->getActionsBox()),
               (juce::StringArray { "1 Lock Recording", "2 Unlock Recording", "-", "3 Set As Searchable", "4 Set As Non-Searchable", "-",
                                    "5 Set As Public", "6 Set As Private", "-", "7 Copy Share Link", "-", "8 Download RIN File", "-",
                                    "9 Delete Recording" }));
    EXPECT_EQ (menuTexts (releases.rows[0]->getActionsBox()),
               (juce::StringArray { "1 Lock Release", "2 Unlock Release", "-", "3 Set As Public", "4 Set As Private", "-",
                                    "5 Download All RINs", "-", "6 Delete Release" }));
    EXPECT_EQ (recordings.rows[0]->getActionsBox().getTextWhenNothingSelected(), "");
}

TEST_F (EntryListsTest, ChangesAreHandedUpWithTheRowsIdAndCode)
{
    addThreeRecordings();
    releases.addEntry ("Greatest Hits", "Ada Lane", "44", "alb44");

    choose (*recordings.rows[1], 3);
    EXPECT_EQ (recordings.pendingId, "2");
    EXPECT_EQ (recordings.pendingAction, 3);

    // Code 3 is "Set As Searchable" for a recording but "Set As Public" for a release. The code
    // has a meaning only together with the command that carries it.
    choose (*releases.rows[0], 3);
    EXPECT_EQ (releases.pendingId, "44");
    EXPECT_EQ (releases.pendingAction, 3);

    choose (*recordings.rows[2], 9);
    EXPECT_EQ (recordings.pendingId, "3");
    EXPECT_EQ (recordings.pendingAction, 9);

    EXPECT_EQ (catcher.received, (juce::Array<juce::CommandID> { CommandIds::updateRecording, CommandIds::updateRelease, CommandIds::updateRecording }));
}

TEST_F (EntryListsTest, CopyShareLinkPutsTheRecordingsAddressOnTheClipboardOnly)
{
    addThreeRecordings();
    recordings.hashIds.set ("1", "Xy7");
    recordings.hashIds.set ("3", "a b");
    const auto site = juce::String (service.baseUrl());

    // The second row's id "2" has no hash, so its link stops after the slash. The blank in "a b"
    // must be escaped as %20.
    const std::pair<int, juce::String> cases[] = {
        { 0, site + "recordings/Xy7" },
        { 1, site + "recordings/" },
        { 2, site + "recordings/a%20b" },
    };

    for (const auto& [row, link] : cases)
    {
        SCOPED_TRACE (row);
        // Replaces the link of the round before, which could otherwise pass for a fresh copy.
        juce::SystemClipboard::copyTextToClipboard ("before");
        choose (*recordings.rows[row], 7);
        EXPECT_EQ (juce::SystemClipboard::getTextFromClipboard(), link);
    }

    // Action 7 is settled inside the list: no command goes up, nothing stays pending, and neither
    // a prompt nor a request is made.
    EXPECT_TRUE (catcher.received.isEmpty());
    EXPECT_EQ (recordings.pendingAction, 0);
    EXPECT_TRUE (prompts.notices.isEmpty());
    EXPECT_EQ (service.requestCount(), 0u);
}

// Each row added is placed on its own; the page around the list is not laid out again for every
// row (which grew with the square of a long reply).
TEST (EntryLists, RowsAddedArePlacedWithoutLayingOutThePageEachTime)
{
    struct CountingPage : juce::Component
    {
        // The page itself is never given a size, so a count above 0 could only come from the list
        // making it lay itself out.
        void resized() override { ++layouts; }
        int layouts = 0;
    };

    zarn::test::ScriptedPrompts prompts;
    CountingPage page;
    RecordingEntriesComponent list { prompts };
    page.addAndMakeVisible (list);
    // Starts at the height of an empty list, so all 200 rows are added beyond the room it was
    // first given.
    list.setBounds (0, 0, 1000, EntryList::heightFor (0));

    for (int i = 0; i < 200; ++i)
        list.addEntry ("Artist", "Song " + juce::String (i), "2024-01-01", "Private / Unlocked", juce::String (i));

    EXPECT_EQ (page.layouts, 0);

    // The first two rows and the last are enough to show a constant step. With a head of 110 and
    // rows of 50, row 199 belongs at 110 + 199 * 50 = 10060.
    for (int i : { 0, 1, 199 })
        EXPECT_EQ (list.rows[i]->getBounds(), juce::Rectangle<int> (EntryList::sideMargin, EntryList::headHeight + i * EntryList::rowHeight, 1000 - 2 * EntryList::sideMargin, EntryList::rowHeight));
}
