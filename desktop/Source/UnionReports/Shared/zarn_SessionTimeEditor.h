#pragma once

#include "zarn_SessionTrackSelector.h"
#include "zarn_TimeRangeEditor.h"

namespace zarn
{
/** One session time row: its time range on the left, a note below it on a range that ends the
    next day or takes no time, and beside it the recordings made in the session (bound to the
    session time's recording_ids). */
class SessionTimeEditor : public ViewportChild, private juce::ValueTree::Listener
{
public:
    SessionTimeEditor (const SessionTimeInfo& info, bool removable);
    ~SessionTimeEditor() override;

    /** Frames the time range in red, or clears the frame. */
    void setHighlighted (bool shouldBeHighlighted) { timeRange.setHighlighted (shouldBeHighlighted); }

    /** The session time the row shows (shares the list child). */
    const SessionTimeInfo& getSessionTime() const noexcept { return timeRange.sessionTime; }

    std::function<void()> onAddSessionTime;
    std::function<void (const SessionTimeInfo&)> onRemoveSessionTime;

    /** The note below the range came or went: the row needs another height. */
    std::function<void()> onContentHeightChanged;

    void resized() override;
    /** The range with its note (when there is one) beside the recordings, or above them where
        the width is too small. */
    int getContentHeight() override;

    TimeRangeEditor timeRange;
    SessionTrackSelector trackSelector;

    /** What the note below the range says: empty, or why the range is as it is. */
    juce::String getRangeNote() const { return rangeNote.getText(); }
    const juce::Label& getRangeNoteLabel() const noexcept { return rangeNote; }

    static constexpr const char* nextDayNote = "Ends the next day";
    static constexpr const char* emptyRangeNote = "Start and end are the same time: choose another end";

private:
    int getRangeWidth (int width);
    bool stacksTracks (int width);
    void updateRangeNote();
    void valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier&) override { updateRangeNote(); }

    juce::ValueTree watchedTime;
    Label rangeNote;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SessionTimeEditor)
};
} // namespace zarn
