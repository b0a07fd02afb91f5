#pragma once

#include "UnionReports/Shared/zarn_SessionTimeRows.h"
#include "zarn_SagFormGeneratorState.h"
#include "zarn_SagSessionEditorComponentBase.h"

namespace zarn
{
/** The session times of the SAG-AFTRA "Session Details" section: one row per session time of the
    form, offering the form's recordings as "track number - title". */
class SagSessionTimeEditorContainer : public SessionTimeEditorContainerBase<SagSessionEditorComponentBase>
{
public:
    explicit SagSessionTimeEditorContainer (SagFormGeneratorState& form);

    /** Offers these recordings in every row, all ticked. */
    void setRecordings (const juce::Array<SagRecording>& recordings);

    bool highlightIfMissing (bool checkOnly) override { return highlightRowsIfMissing (checkOnly); }
};

using SagSessionTimeEditor = SessionTimeEditor;
using SagTimeRangeEditor = TimeRangeEditor;
using SagSessionTrackSelector = SessionTrackSelector;
} // namespace zarn
