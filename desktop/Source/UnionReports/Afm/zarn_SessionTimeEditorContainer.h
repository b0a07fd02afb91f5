#pragma once

#include "UnionReports/Shared/zarn_SessionTimeRows.h"
#include "zarn_SessionEditorComponentBase.h"
#include "zarn_UnionFormGeneratorState.h"

namespace zarn
{
/** The session times of the AFM "Session Details" section: one row per session time of the
    form, offering the form's recordings as "track number - title". */
class SessionTimeEditorContainer : public SessionTimeEditorContainerBase<SessionEditorComponentBase>
{
public:
    explicit SessionTimeEditorContainer (UnionFormGeneratorState& form);

    /** Offers these recordings in every row, all ticked. */
    void setRecordings (const juce::Array<UnionRecording>& recordings);

    bool highlightMissingFields (bool onlyClear) override { return highlightRowsIfMissing (onlyClear); }
};
} // namespace zarn
