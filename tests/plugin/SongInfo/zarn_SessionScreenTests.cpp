/*
 * Exercises the sessions page, whose rows of studio, start and end time are added through a popup,
 * edited in combo boxes, removed, and stored as numbered children of the song info. Tests put
 * sessions in place with store(), act on the page and compare stored() with the lines expected. A
 * row is removed by a posted message, so runPostedMessages() has to come between the click and the
 * check. Next depends on all rows together: one "Other" left in a row disables it. Sessions
 * written by other code replace the rows, and an older edit in the page must not overwrite them.
 */
#include "zarn_SongScreensTestSupport.h"

#include "Credits/Model/zarn_CreditIds.h"
#include "Credits/Model/zarn_CreditTree.h"

namespace
{
using namespace zarn::test;

struct SessionScreenTest : public SongScreensTest
{
    SessionComponent& page() { return screen<SessionComponent> ("SessionComponent"); }
    SessionsTable& table() { return page().sessionsTable; }

    // Throws instead of returning null, so a missing row ends the test as a reported failure
    // before the caller can use it.
    SessionsTable::SessionsRow& row (int index)
    {
        if (auto* found = table().getRow (index))
            return *found;

        throw std::runtime_error ("no row " + std::to_string (index));
    }
    // Looked up at each call, because one test replaces the whole list node with a new one.
    juce::ValueTree sessions() { return songInfo().getChildWithName (StateIds::SessionComponent); }

    // Adding a studio does not refill the popup's list. Tests call fillStudioNames() or trigger a
    // refill afterwards.
    void addStudio (const juce::String& name)
    {
        state().getChildWithName (StateIds::StudioGroup).appendChild (CreditTree::createStudio (name, "Canada"), nullptr);
    }

    /** Adds a row through the popup with the studio item and the time preset. */
    void addThroughPopup (int studioId, int presetId)
    {
        // Preset 1 gives 10:00 AM to 1:00 PM and preset 2 gives 2:00 PM to 5:00 PM. Preset 3
        // leaves both times at "Other", to be chosen in the row itself.
        clickShown (page().addButton);
        auto& popup = page().popup;
        ASSERT_TRUE (popup.isVisible());
        choose (popup.studioBox, studioId);
        choose (popup.timeBox, presetId);
        clickShown (popup.addTimeButton);
        EXPECT_FALSE (popup.isVisible());
    }

    /** The stored sessions as "studio|start|end" lines, in child order, with their types. */
    juce::StringArray stored()
    {
        juce::StringArray lines;

        // The child's type goes in front, so a gap or a wrong number shows up: "Session0:A|1:00
        // AM|2:00 AM".
        for (const auto& session : sessions())
            lines.add (session.getType().toString() + ":" + session["sessionStudio"].toString() + "|"
                       + session["sessionStartTime"].toString() + "|" + session["sessionEndTime"].toString());

        return lines;
    }

    // Replaces the stored list, numbering the sessions by position. Each one is filled before it
    // is appended, so a listener on the list does not meet a half-written session. No undo manager
    // is passed, so undo on the page does not take these changes back.
    void store (const juce::StringArray& lines)
    {
        auto list = sessions();
        list.removeAllChildren (nullptr);

        for (int i = 0; i < lines.size(); ++i)
        {
            const auto parts = juce::StringArray::fromTokens (lines[i], "|", "");
            juce::ValueTree session (SessionsTable::sessionType (i));
            session.setProperty ("sessionStudio", parts[0], nullptr);
            session.setProperty ("sessionStartTime", parts[1], nullptr);
            session.setProperty ("sessionEndTime", parts[2], nullptr);
            list.appendChild (session, nullptr);
        }
    }

    bool nextEnabled() { return nextOf (page()).isEnabled(); }
};

TEST_F (SessionScreenTest, RowsAddedThroughThePopupAreSavedByNextAndShownAfterReopening)
{
    for (const auto* name : { "beta", "Alpha", "", "alpha" })
        addStudio (name);
    page().popup.fillStudioNames();

    show<SessionComponent> ("SessionComponent");
    EXPECT_EQ (table().getNumRows(), 0);
    // A list without rows is complete, so next is enabled.
    EXPECT_TRUE (nextEnabled());

    // Three names, the empty one skipped, sorted ignoring case.
    auto& popup = page().popup;
    ASSERT_EQ (popup.studioBox.getNumItems(), 3);
    // "Alpha" and "alpha" both stay in the list, and their order is left open. That is why the
    // chosen text is read from the box further down instead of being written out.
    EXPECT_TRUE (popup.studioBox.getItemText (0).equalsIgnoreCase ("alpha"));
    EXPECT_TRUE (popup.studioBox.getItemText (1).equalsIgnoreCase ("alpha"));
    EXPECT_EQ (popup.studioBox.getItemText (2), "beta");

    // Cancel adds nothing and the next opening shows "Select" with ADD TIME disabled.
    clickShown (page().addButton);
    choose (popup.studioBox, 3);
    choose (popup.timeBox, 1);
    EXPECT_TRUE (popup.addTimeButton.isEnabled());
    clickShown (popup.cancelButton);
    runPostedMessages();
    EXPECT_FALSE (popup.isVisible());
    EXPECT_EQ (table().getNumRows(), 0);
    EXPECT_EQ (popup.studioBox.getSelectedId(), 0);
    EXPECT_EQ (popup.timeBox.getSelectedId(), 0);
    EXPECT_FALSE (popup.addTimeButton.isEnabled());

    // Item 3 is "beta" and item 1 one of the two alphas. The third row starts with "Other" in both
    // boxes, which disables next and exit alike.
    addThroughPopup (3, 1);
    addThroughPopup (1, 2);
    addThroughPopup (3, 3);
    EXPECT_FALSE (nextEnabled());
    EXPECT_FALSE (exitOf (page()).isEnabled());

    // A listed time in both boxes of the "Other" row lets the page go on.
    choose (row (2).startBox, 5);
    EXPECT_FALSE (nextEnabled());
    // Both boxes of the row must have a listed time; the start alone was not enough.
    choose (row (2).endBox, 8);
    EXPECT_TRUE (nextEnabled());
    saveSongShot (*editor, "sessions");

    clickShown (page().addButton);
    choose (popup.studioBox, 3);
    choose (popup.timeBox, 3);
    saveSongShot (*editor, "sessions-popup");
    clickShown (popup.cancelButton);

    const auto alpha = popup.studioBox.getItemText (0);
    clickShown (nextOf (page()));
    EXPECT_TRUE (showing ("SamplesComponent"));
    EXPECT_EQ (stored(), juce::StringArray ("Session0:beta|10:00 AM|1:00 PM", "Session1:" + alpha + "|2:00 PM|5:00 PM", "Session2:beta|1:00 AM|1:45 AM"));
    // After a save by next there is nothing left to undo, so a later back cannot take these rows
    // away.
    EXPECT_FALSE (pageUndo().canUndo());

    reopenEditor();
    EXPECT_EQ (table().getStudios(), juce::StringArray ("beta", alpha, "beta"));
    EXPECT_EQ (table().getStartTimes(), juce::StringArray ({ "10:00 AM", "2:00 PM", "1:00 AM" }));
    EXPECT_EQ (table().getEndTimes(), juce::StringArray ({ "1:00 PM", "5:00 PM", "1:45 AM" }));
    // The times used here fit quarter-hour items counted from 1 at midnight: 10:00 AM is 600
    // minutes, and 600 / 15 + 1 = 41. In the same way item 5 is 1:00 AM and item 8 is 1:45 AM.
    EXPECT_EQ (row (0).startBox.getSelectedId(), 41);
}

TEST_F (SessionScreenTest, BackUndoesAndLeadsToTheLabelPageExitSavesAndLeadsToTheCredits)
{
    addStudio ("Studio A");
    page().popup.fillStudioNames();
    store ({ "Studio A|9:05 AM|10:00 AM" });
    show<SessionComponent> ("SessionComponent");

    // A stored time that is no item shows as text and is kept.
    EXPECT_EQ (row (0).startBox.getText(), "9:05 AM");
    EXPECT_EQ (row (0).startBox.getSelectedId(), 0);

    addThroughPopup (1, 1);
    // The row just added is dropped from the page as well as from the state, so one row is left
    // when the page is shown again.
    clickShown (backOf (page()));
    EXPECT_TRUE (showing ("RecordLabelComponent"));
    EXPECT_EQ (stored(), juce::StringArray ("Session0:Studio A|9:05 AM|10:00 AM"));

    show<SessionComponent> ("SessionComponent");
    EXPECT_EQ (table().getNumRows(), 1);
    addThroughPopup (1, 2);
    clickShown (exitOf (page()));
    EXPECT_TRUE (showing ("CreditScreenComponent"));
    // 9:05 AM has to come through the save unchanged although no item is selected for it.
    EXPECT_EQ (stored(), juce::StringArray ({ "Session0:Studio A|9:05 AM|10:00 AM", "Session1:Studio A|2:00 PM|5:00 PM" }));
}

TEST_F (SessionScreenTest, NextFollowsEveryRowAfterEachChangeAndRemoval)
{
    store ({ "A|Other|Other", "B|10:00 AM|1:00 PM", "C|2:00 PM|5:00 PM" });
    show<SessionComponent> ("SessionComponent");
    runPostedMessages();
    // The last row's own times are listed, but the first row still shows "Other".
    EXPECT_FALSE (nextEnabled());

    // Row 1 is complete before and after this change, and the row removed next is complete too.
    // Neither step may enable next while row 0 shows "Other", so the check has to cover every row
    // and not just the one touched.
    choose (row (1).startBox, 42);
    EXPECT_FALSE (nextEnabled());

    row (2).removeButton.onClick();
    runPostedMessages();
    EXPECT_EQ (table().getNumRows(), 2);
    EXPECT_FALSE (nextEnabled());

    // Removing the only row with "Other" while others remain lets the page go on.
    row (0).removeButton.onClick();
    runPostedMessages();
    EXPECT_EQ (table().getStudios(), juce::StringArray ("B"));
    // B was row 1. Its index has to follow the removal, or it would no longer match its position
    // in the table.
    EXPECT_EQ (row (0).index, 0);
    EXPECT_TRUE (nextEnabled());

    row (0).removeButton.onClick();
    runPostedMessages();
    EXPECT_EQ (table().getNumRows(), 0);
    EXPECT_TRUE (nextEnabled());

    // Saved without gaps in the numbering.
    store ({ "A|1:00 AM|2:00 AM", "B|3:00 AM|4:00 AM", "C|5:00 AM|6:00 AM" });
    // The page took over the three new sessions without messages being run, so row 1 is already B.
    // Without it, C moves up from Session2 to Session1 when saved.
    row (1).removeButton.onClick();
    runPostedMessages();
    clickShown (nextOf (page()));
    EXPECT_EQ (stored(), juce::StringArray ({ "Session0:A|1:00 AM|2:00 AM", "Session1:C|5:00 AM|6:00 AM" }));
}

TEST_F (SessionScreenTest, ARowIsRemovedOnlyAfterItsClickHasReturned)
{
    store ({ "A|1:00 AM|2:00 AM" });
    show<SessionComponent> ("SessionComponent");
    auto* first = &row (0);
    // A SafePointer turns null when its component is deleted, so it can tell that the row is gone
    // without touching freed memory.
    juce::Component::SafePointer<juce::Component> watch (first);

    // The button belongs to the row. Deleting the row inside the click would destroy the button
    // while its own callback is still running, so row and count have to be unchanged when the call
    // returns.
    first->removeButton.onClick();
    EXPECT_NE (watch, nullptr);
    EXPECT_EQ (table().getNumRows(), 1);

    runPostedMessages();
    EXPECT_EQ (watch, nullptr);
    EXPECT_EQ (table().getNumRows(), 0);
}

TEST_F (SessionScreenTest, SessionsSavedElsewhereAreShownAndNeverOverwrittenWithAStaleCopy)
{
    store ({ "A|1:00 AM|2:00 AM" });
    show<SessionComponent> ("SessionComponent");
    choose (row (0).endBox, 12);
    EXPECT_TRUE (table().wasEdited());
    // The page is hidden with an edit that has not been stored.
    show<juce::Component> ("CreditScreenComponent");

    // The credit's sessions page saves another list while this page is hidden with its edit.
    store ({ "B|3:00 AM|4:00 AM", "C|Other|Other" });
    // The new list replaces the rows even while the page is hidden, and the pending edit goes with
    // them. Otherwise closing the editor would write session A back over B and C.
    EXPECT_EQ (table().getStudios(), juce::StringArray ({ "B", "C" }));
    closeEditor();
    EXPECT_EQ (stored(), juce::StringArray ({ "Session0:B|3:00 AM|4:00 AM", "Session1:C|Other|Other" }));

    openEditor();
    show<SessionComponent> ("SessionComponent");
    EXPECT_EQ (table().getStudios(), juce::StringArray ({ "B", "C" }));
    EXPECT_FALSE (nextEnabled());

    // Shown again after the list was replaced: the rows are the new list's.
    show<juce::Component> ("CreditScreenComponent");
    // This time the list node itself is exchanged, not just its children. The page still has the
    // two old rows after store() has filled the new node, and it reads the new list when it is
    // shown.
    juce::ValueTree replacement (StateIds::SessionComponent);
    songInfo().removeChild (sessions(), nullptr);
    songInfo().addChild (replacement, 0, nullptr);
    store ({ "B|3:00 AM|4:00 AM" });
    EXPECT_EQ (table().getNumRows(), 2);
    show<SessionComponent> ("SessionComponent");
    EXPECT_EQ (table().getStudios(), juce::StringArray ("B"));
    EXPECT_TRUE (nextEnabled());

    // Next without an edit writes nothing.
    struct Counter : juce::ValueTree::Listener
    {
        // Removing sessions and adding equal ones would leave the same content, so changes are
        // counted instead of comparing the stored lines.
        int changes = 0;
        void valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier&) override { ++changes; }
        void valueTreeChildAdded (juce::ValueTree&, juce::ValueTree&) override { ++changes; }
        void valueTreeChildRemoved (juce::ValueTree&, juce::ValueTree&, int) override { ++changes; }
    } counter;
    // JUCE ties a listener to the ValueTree object it was added to. A named handle is needed,
    // since the temporary returned by sessions() would take the listener with it.
    auto list = sessions();
    list.addListener (&counter);
    clickShown (nextOf (page()));
    list.removeListener (&counter);
    EXPECT_EQ (counter.changes, 0);

    show<SessionComponent> ("SessionComponent");
    // Starts a transaction of its own for the edit below, so that undoing it takes back nothing
    // else.
    pageUndo().beginNewTransaction();

    // Rows edited but not saved are stored when the editor closes, as one undoable change.
    choose (row (0).endBox, 20);
    closeEditor();
    // Item 20 is 4:45 AM: 285 / 15 + 1 = 20.
    EXPECT_EQ (stored()[0], "Session0:B|3:00 AM|4:45 AM");
    EXPECT_TRUE (pageUndo().canUndo());
    pageUndo().undoCurrentTransactionOnly();
    EXPECT_EQ (stored()[0], "Session0:B|3:00 AM|4:00 AM");
}

TEST_F (SessionScreenTest, StudioListIsRefilledByStudioRoles)
{
    addStudio ("Room 1");
    auto& popup = page().popup;
    // The studio is in the state, but nothing has told the popup to read it yet.
    EXPECT_EQ (popup.studioBox.getNumItems(), 0);

    auto credit = CreditTree::addCredit (state());
    auto roles = credit.getChildWithName (CreditIds::RolesComponent);
    juce::ValueTree studioRoles (CreditIds::StudioRolesComponent);
    roles.appendChild (studioRoles, nullptr);
    // Adding a StudioRolesComponent to a credit's roles refills the box at once, with no messages
    // run.
    EXPECT_EQ (popup.studioBox.getNumItems(), 1);

    choose (popup.studioBox, 1);
    choose (popup.timeBox, 2);
    EXPECT_TRUE (popup.addTimeButton.isEnabled());
    addStudio ("Room 2");
    // This refill also clears the selection and so disables the add button. The names are sorted,
    // so an item ID kept from before could stand for another studio afterwards.
    studioRoles.setProperty (CreditIds::studioRolesIsReadyToLoad, true, nullptr);
    runPostedMessages();
    EXPECT_EQ (popup.studioBox.getNumItems(), 2);
    EXPECT_EQ (popup.studioBox.getSelectedId(), 0);
    EXPECT_FALSE (popup.addTimeButton.isEnabled());
}
} // namespace
