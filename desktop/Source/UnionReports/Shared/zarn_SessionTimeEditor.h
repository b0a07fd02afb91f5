#pragma once

#include "zarn_SessionTrackSelector.h"
#include "zarn_TimeRangeEditor.h"

namespace zarn
{
/** One session time row: its time range on the left and, beside it, the recordings made in the
    session (bound to the session time's recording_ids). */
class SessionTimeEditor : public ViewportChild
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

    void resized() override;
    int getContentHeight() override { return trackSelector.getContentHeight(); }

    TimeRangeEditor timeRange;
    SessionTrackSelector trackSelector;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SessionTimeEditor)
};
} // namespace zarn
