#pragma once

#include "zarn_SessionEditorComponentBase.h"
#include "zarn_UnionFormGeneratorState.h"

namespace zarn
{
/**
    GAP: the AFM form's session-time list. The rows come from the session time editors shared
    with the SAG-AFTRA page, which are not on this branch yet; until they are, this panel only
    keeps the section's interface (callbacks, recordings, the missing-range check on the form's
    session times) and shows no rows.
*/
class UnionFormSessionTimes : public SessionEditorComponentBase
{
public:
    explicit UnionFormSessionTimes (UnionFormGeneratorState& formState) : state (formState) {}

    std::function<void()> onAddSessionTime;
    std::function<void (const SessionTimeInfo&)> onRemoveSessionTime;
    std::function<void()> onSizeChanged;

    void setRecordings (const juce::Array<UnionRecording>& newRecordings)
    {
        recordings = newRecordings;

        if (onSizeChanged)
            onSizeChanged();
    }

    /** True when a session time has no range yet. */
    bool highlightMissingFields (bool) override
    {
        for (const auto& time : state.sessionTimes.getAll())
            if (time.getHoursText().isEmpty())
                return true;

        return false;
    }

    int getContentHeight() override { return 75; }

private:
    UnionFormGeneratorState& state;
    juce::Array<UnionRecording> recordings;
};
} // namespace zarn
