/*
 * Drives the SAG form's session time rows without a page: the tests pick entries in the boxes and
 * click buttons, then read the result back from the form state, the rows' notes and their frames.
 * The container and the form share one list of session times, so a change made on either side is
 * expected on the other. The fixture's callbacks add or remove entries when a row's button asks
 * for it. Box choices are sent synchronously and checked at once, while removing a row and closing
 * the custom editor are checked after the posted messages have run.
 */
#include "UnionReports/Sag/zarn_SagFormSteps.h"
#include "UnionReports/Sag/zarn_SagSessionTimeEditorContainer.h"

#include "zarn_TestSupport.h"

#include <gtest/gtest.h>

namespace
{
struct SessionTimes : public ::testing::Test
{
    SessionTimes()
    {
        container.setSize (1100, 300);
        // The container passes a row's add or remove click to these callbacks, and the form's list
        // is changed here; the rows then follow the list.
        container.onAddSessionTime = [this] { form.sessionTimes.add (zarn::SessionTimeInfo()); };
        container.onRemoveSessionTime = [this] (const zarn::SessionTimeInfo& info) { form.sessionTimes.remove (info); };
    }

    // The entry returned is a handle onto the form's data, not a snapshot: writing to its times,
    // as the overnight test does, changes the form and the row showing it.
    zarn::SessionTimeInfo first() const { return form.sessionTimes.getAll()[0]; }

    zarn::SagFormGeneratorState form;
    // Built on the form, so it has to be declared after it; it is then also destroyed before it.
    zarn::SagSessionTimeEditorContainer container { form };
};

juce::Array<zarn::SagRecording> threeRecordings()
{
    juce::Array<zarn::SagRecording> recordings;

    for (int i = 0; i < 3; ++i)
    {
        zarn::SagRecording recording;
        // References count from 0 and track numbers from 1, so "Song 1" is reference 0. The ids
        // expected in the rows, such as "0,1,2", count from 0 too.
        recording.recording_reference = i;
        recording.track_number = juce::String (i + 1);
        recording.title = "Song " + juce::String (i + 1);
        recordings.add (recording);
    }

    return recordings;
}
} // namespace

TEST (SessionTimeInfo, TimesOfDayAndTheirOrder)
{
    const struct
    {
        const char* text;
        // Minutes since midnight, or -1 for text that is not accepted as a time.
        int minutes;
    } times[] = { { "12:00am", 0 }, { "12:45pm", 12 * 60 + 45 }, { "1:00pm", 13 * 60 }, { "11:45pm", 23 * 60 + 45 }, { "9:15 am", 9 * 60 + 15 }, { "10:00", -1 }, { "13:00pm", -1 }, { "1:5pm", -1 }, { "", -1 }, { "x:00am", -1 } };

    // 12am is hour 0 and 12pm stays hour 12, so "12:45pm" is 12 * 60 + 45 = 765. A space before am
    // or pm is accepted; a missing suffix, an hour of 13, a one-digit minute and a non-numeric
    // hour are not.
    for (const auto& t : times)
        EXPECT_EQ (zarn::SessionTimeInfo::minutesOfDay (t.text), t.minutes) << t.text;

    const struct
    {
        const char *start, *end;
        // An end earlier than the start still makes a complete range and sets nextDay. Equal times
        // set empty instead, and a range with one time missing sets none of the three.
        bool complete, nextDay, empty;
    } ranges[] = {
        { "2:00pm", "2:15pm", true, false, false },
        { "10:00pm", "2:00am", true, true, false }, // past midnight
        { "2:00pm", "1:00pm", true, true, false },
        { "2:00pm", "2:00pm", false, false, true },
        { "12:00am", "12:00am", false, false, true },
        { "2:00pm", "", false, false, false },
        { "", "2:00pm", false, false, false },
    };

    for (const auto& r : ranges)
    {
        SCOPED_TRACE (juce::String (r.start) + "-" + r.end);
        zarn::SessionTimeInfo info;
        info.start_time = r.start;
        info.end_time = r.end;
        EXPECT_EQ (info.hasCompleteRange(), r.complete);
        EXPECT_EQ (info.endsNextDay(), r.nextDay);
        EXPECT_EQ (info.isEmptyRange(), r.empty);
    }

    zarn::SessionTimeInfo info;
    info.start_time = "10:00pm";
    info.end_time = "2:00am";
    EXPECT_EQ (info.getHoursText(), "10:00pm-2:00am"); // the values stay as chosen
}

TEST_F (SessionTimes, PresetsWriteTheirTimesAndOtherShowsTheQuarterHours)
{
    // A new form already holds one blank session time, so there is a row before anything is added.
    ASSERT_EQ (container.getNumRows(), 1);
    auto& range = container.getRow (0)->timeRange;
    EXPECT_FALSE (range.isRemovable());
    // 0 is what a combo box returns when nothing is selected.
    EXPECT_EQ (range.presetBox.getSelectedId(), 0);

    // The synchronous notification runs the box's callback before the call returns, so the form
    // can be read on the next line.
    range.presetBox.setSelectedId (1, juce::sendNotificationSync);
    EXPECT_EQ (first().start_time.get(), "10:00am");
    EXPECT_EQ (first().end_time.get(), "1:00pm");
    range.presetBox.setSelectedId (2, juce::sendNotificationSync);
    EXPECT_EQ (first().getHoursText(), "2:00pm-5:00pm");

    // The third entry opens the custom editor. It also empties the times the preset before it
    // wrote and clears the preset box's own selection.
    range.presetBox.setSelectedId (3, juce::sendNotificationSync);
    EXPECT_EQ (first().getHoursText(), "");
    ASSERT_TRUE (range.isCustomEditorShown());
    EXPECT_FALSE (range.presetBox.isVisible());
    EXPECT_EQ (range.presetBox.getSelectedId(), 0);

    auto& custom = *range.getCustomEditor();
    EXPECT_EQ (custom.startBox.getTextWhenNothingSelected(), "Start Time");
    EXPECT_EQ (custom.endBox.getTextWhenNothingSelected(), "End Time");
    // 24 hours of 4 quarters make 96 entries. Item 47 is 47 * 15 = 705 minutes, 11:45am, and item
    // 48 starts the afternoon.
    ASSERT_EQ (custom.startBox.getNumItems(), 96);
    EXPECT_EQ (custom.startBox.getItemText (0), "12:00am");
    EXPECT_EQ (custom.startBox.getItemText (47), "11:45am");
    EXPECT_EQ (custom.startBox.getItemText (48), "12:00pm");
    EXPECT_EQ (custom.endBox.getItemText (95), "11:45pm");

    // Ids are one above the item's index: id 41 is index 40, 40 * 15 = 600 minutes, and id 62 is
    // index 61, 915 minutes.
    custom.startBox.setSelectedId (41, juce::sendNotificationSync); // 10:00am
    custom.endBox.setSelectedId (62, juce::sendNotificationSync); // 3:15pm
    EXPECT_EQ (first().getHoursText(), "10:00am-3:15pm");
    EXPECT_FALSE (range.isHighlighted());

    // The X: both times emptied once the boxes' notifications arrive, presets back.
    custom.closeButton.onClick();
    // Emptying the times is only checked after this, because the boxes' notifications are posted
    // rather than run inside the click.
    zarn::test::runPostedMessages();
    EXPECT_EQ (first().start_time.get(), "");
    EXPECT_EQ (first().end_time.get(), "");
    EXPECT_TRUE (range.presetBox.isVisible());
    EXPECT_FALSE (range.isCustomEditorShown());
    EXPECT_EQ (range.presetBox.getSelectedId(), 0);
}

TEST_F (SessionTimes, AnEndBeforeTheStartEndsTheNextDayAndOnlyAnEmptyRangeIsRefused)
{
    container.setRecordings (threeRecordings());
    auto* row = container.getRow (0);
    auto& range = row->timeRange;
    range.presetBox.setSelectedId (3, juce::sendNotificationSync);
    auto& custom = *range.getCustomEditor();
    zarn::SagFormEditSessionInfoState step (form);

    custom.startBox.setSelectedId (89, juce::sendNotificationSync); // 10:00pm
    // With the end still missing there is no range to judge, so no note appears.
    EXPECT_EQ (row->getRangeNote(), "");
    custom.endBox.setSelectedId (9, juce::sendNotificationSync); // 2:00am

    // Past midnight: kept, said beside the row, and the form can go on.
    EXPECT_EQ (first().getHoursText(), "10:00pm-2:00am");
    EXPECT_EQ (row->getRangeNote(), zarn::SessionTimeEditor::nextDayNote);
    EXPECT_FALSE (range.isHighlighted());
    // The return value tells whether a row still needs attention. An overnight range does not,
    // even when the check is allowed to frame rows.
    EXPECT_FALSE (container.highlightIfMissing (false));
    EXPECT_FALSE (range.isHighlighted());
    // The step is evaluated by hand here, since no wizard is running to do it after a change.
    step.evaluate();
    EXPECT_TRUE (step.getSubSteps()[2].done);

    // The same start and end: refused, framed, and the note says why.
    custom.endBox.setSelectedId (89, juce::sendNotificationSync); // 10:00pm
    EXPECT_EQ (first().getHoursText(), "10:00pm-10:00pm");
    EXPECT_TRUE (range.isHighlighted());
    EXPECT_EQ (row->getRangeNote(), zarn::SessionTimeEditor::emptyRangeNote);
    // An empty range is reported even with the argument that keeps incomplete rows unframed.
    EXPECT_TRUE (container.highlightIfMissing (true));
    step.evaluate();
    EXPECT_FALSE (step.getSubSteps()[2].done);

    // Moving the end past the start, 92 * 15 = 1380 minutes against 1320, takes away the frame and
    // the note without a separate reset.
    custom.endBox.setSelectedId (93, juce::sendNotificationSync); // 11:00pm
    EXPECT_FALSE (container.highlightIfMissing (true));
    EXPECT_FALSE (range.isHighlighted());
    EXPECT_EQ (row->getRangeNote(), "");
    step.evaluate();
    EXPECT_TRUE (step.getSubSteps()[2].done);

    // A later session time of no time keeps the times sub-step open as well.
    form.sessionTimes.add (zarn::SessionTimeInfo());
    // Writing through this handle changes the second entry in the form, bypassing the row's boxes.
    auto later = form.sessionTimes.getAll()[1];
    later.start_time = "5:00pm";
    later.end_time = "5:00pm";
    step.evaluate();
    EXPECT_FALSE (step.getSubSteps()[2].done);
    EXPECT_TRUE (container.highlightIfMissing (false));
    EXPECT_TRUE (container.getRow (1)->timeRange.isHighlighted());
    EXPECT_EQ (container.getRow (1)->getRangeNote(), zarn::SessionTimeEditor::emptyRangeNote);
}

TEST_F (SessionTimes, RowsFollowTheListAndARowIsRemovedAfterItsClick)
{
    container.setRecordings (threeRecordings());
    EXPECT_EQ (first().recording_ids.get(), "0,1,2");

    // The one button serves both purposes: on the first row, which cannot be removed, it adds a
    // session time, and on a removable row it removes that row.
    container.getRow (0)->timeRange.getCurrentButton().onClick();
    ASSERT_EQ (container.getNumRows(), 2);
    auto* second = container.getRow (1);
    EXPECT_TRUE (second->timeRange.isRemovable());
    EXPECT_EQ (form.sessionTimes.getAll()[1].recording_ids.get(), "0,1,2");
    // The rows are 77 high with 15 between them, below a fixed 50: 219 in all.
    EXPECT_EQ (container.getContentHeight(), 50 + 77 + 15 + 77);

    // Toggles are indexed from 0, so this unticks the second recording and leaves "0,2".
    second->trackSelector.getToggle (1)->setToggleState (false, juce::sendNotificationSync);
    EXPECT_EQ (form.sessionTimes.getAll()[1].recording_ids.get(), "0,2");

    // The remove button: the row stays while its click runs and goes once it has returned.
    juce::Component::SafePointer<zarn::SessionTimeEditor> removed (second);
    second->timeRange.getCurrentButton().onClick();
    // Deleting the row inside the click would destroy the button, and the callback being run,
    // while still in use. The list therefore still has both entries here.
    EXPECT_NE (removed, nullptr);
    EXPECT_EQ (form.sessionTimes.size(), 2);
    zarn::test::runPostedMessages();
    EXPECT_EQ (removed, nullptr);
    EXPECT_EQ (form.sessionTimes.size(), 1);
    EXPECT_EQ (container.getNumRows(), 1);

    // Other recordings: every row ticks them all again.
    auto recordings = threeRecordings();
    // Dropping the last recording leaves two, so the ids become "0,1" instead of keeping a
    // reference to one that is gone.
    recordings.removeLast();
    container.setRecordings (recordings);
    EXPECT_EQ (first().recording_ids.get(), "0,1");
    container.setRecordings ({});
    EXPECT_EQ (first().recording_ids.get(), "");
    EXPECT_EQ (container.getContentHeight(), 50 + 25);
}

TEST_F (SessionTimes, TheCheckFramesIncompleteRowsOnlyWhenAsked)
{
    container.getRow (0)->timeRange.getCurrentButton().onClick();
    auto& complete = container.getRow (0)->timeRange;
    auto& incomplete = container.getRow (1)->timeRange;
    complete.presetBox.setSelectedId (1, juce::sendNotificationSync);
    // Only the start is set, which makes the second row incomplete without touching its boxes.
    form.sessionTimes.getAll()[1].start_time = "10:00am";

    // A frame left on a complete row must be cleared by the next check, whichever argument it
    // gets.
    complete.setHighlighted (true);
    // With true, the missing time is reported in the return value but the incomplete row stays
    // unframed; with false, further down, it is framed.
    EXPECT_TRUE (container.highlightIfMissing (true));
    EXPECT_FALSE (complete.isHighlighted());
    EXPECT_FALSE (incomplete.isHighlighted());

    EXPECT_TRUE (container.highlightIfMissing (false));
    EXPECT_TRUE (incomplete.isHighlighted());
    EXPECT_FALSE (complete.isHighlighted());
}

TEST_F (SessionTimes, TheTrackSelectorGivesWayToTheCustomEditorOnNarrowRows)
{
    container.setRecordings (threeRecordings());
    auto* row = container.getRow (0);

    // The presets take 425 of the 900, which leaves the track selector 475.
    row->setSize (900, 77);
    EXPECT_EQ (row->timeRange.getWidth(), 425);
    EXPECT_TRUE (row->trackSelector.isVisible());

    row->timeRange.presetBox.setSelectedId (3, juce::sendNotificationSync);
    // The custom editor needs 585, and the 315 left over at this width is too little for the track
    // selector, so it is hidden.
    EXPECT_EQ (row->timeRange.getWidth(), 585);
    EXPECT_FALSE (row->trackSelector.isVisible());

    row->setSize (1100, 77);
    EXPECT_EQ (row->timeRange.getWidth(), 585);
    EXPECT_TRUE (row->trackSelector.isVisible());
    // At 1100 the editor leaves 1100 - 585 = 515, and the selector gets that less 25.
    EXPECT_EQ (row->trackSelector.getWidth(), 515 - 25);
}

TEST_F (SessionTimes, AnOvernightRowKeepsShowingItsNoteWhateverElseTheFormShows)
{
    // The page gives the section the height its rows ask for.
    container.onContentChanged = [this] { container.setSize (container.getWidth(), container.getContentHeight()); };

    const auto expectNoteShown = [this] (const char* when) {
        SCOPED_TRACE (when);
        auto* row = container.getRow (0);
        // A failed ASSERT leaves only this lambda, so the pointer is not used when null but the
        // test itself goes on.
        ASSERT_NE (row, nullptr);
        const auto& note = row->getRangeNoteLabel();
        EXPECT_EQ (note.getText(), zarn::SessionTimeEditor::nextDayNote);
        EXPECT_TRUE (note.isVisible());
        EXPECT_EQ (note.getHeight(), 20);
        // A label can be visible and still be cut off, so its bounds must lie within the row, and
        // the row's bottom within the container.
        EXPECT_TRUE (row->getLocalBounds().contains (note.getBounds())) << note.getBounds().toString() << " in " << row->getLocalBounds().toString();
        EXPECT_GE (container.getHeight(), row->getBottom());
    };

    // No recordings, one and three are tried at full width, then one and three on a narrower
    // container.
    const struct
    {
        int recordings, width;
    } cases[] = { { 0, 1100 }, { 1, 1100 }, { 3, 1100 }, { 1, 700 }, { 3, 700 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.recordings) + " recordings at " + juce::String (c.width));
        auto recordings = threeRecordings();
        // The count may exceed what is left, as removeRange stops at the array's end: for 1
        // recording it starts at index 1 and removes two.
        recordings.removeRange (c.recordings, recordings.size());
        container.setSize (c.width, container.getContentHeight());
        container.setRecordings (recordings);

        auto time = first();
        time.start_time = "10:00pm";
        time.end_time = "2:00am";
        expectNoteShown ("once the end is before the start");

        // The form moves on: another session time below, recordings offered again.
        form.sessionTimes.add (zarn::SessionTimeInfo());
        expectNoteShown ("with a second row");
        container.setRecordings (recordings);
        expectNoteShown ("with the recordings offered again");

        // Back to a single row with empty times, so the next case starts as this one did. On the
        // way, an end of 11:00pm falls on the same day and must hide the note.
        form.sessionTimes.remove (form.sessionTimes.getAll()[1]);
        time.end_time = "11:00pm";
        EXPECT_FALSE (container.getRow (0)->getRangeNoteLabel().isVisible());
        time.start_time = "";
        time.end_time = "";
    }
}
