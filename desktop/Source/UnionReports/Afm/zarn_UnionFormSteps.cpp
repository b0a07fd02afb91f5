/*
 * Moves the AFM form's wizard from step to step and measures how far the form is filled in for
 * each one. Steps build their neighbours as fresh objects around the same form state, so going
 * back or forth loses no input. The done flags start false and change only in evaluate(), so
 * getSubSteps() gives current hints only after it. evaluateStep() ties this together: it checks
 * the earlier steps first, then evaluates the given one and reports a change.
 */
#include "zarn_UnionFormSteps.h"

#include "UnionReports/Shared/zarn_FormValueTables.h"

namespace zarn
{
namespace
{
juce::String variantCode (int reportTypeId)
{
    return reportTypeId == afmB4ReportTypeId ? "B4" : "B9";
}
} // namespace

std::unique_ptr<UnionFormStep> SelectFilesState::nextStep() const
{
    return std::make_unique<EnterSessionInfoState> (state);
}

juce::Array<SubStep> SelectFilesState::getSubSteps() const
{
    return { filesLoaded };
}

double SelectFilesState::evaluate()
{
    filesLoaded.done = state.rinFiles.size() > 0;
    return subStepProgress (*this);
}

EnterSessionInfoState::EnterSessionInfoState (UnionFormGeneratorState& formState)
    : StatefulUnionFormStep (formState),
      reportTypeId (formState.reportTypeId)
{
    // The report type is copied when the step is built, so this text and the hint list stay
    // consistent with each other for the object's lifetime.
    types.text = reportTypeId == afmB9ReportTypeId ? "Select the payment type" : "Select the production and payment types";
}

std::unique_ptr<UnionFormStep> EnterSessionInfoState::previousStep() const
{
    return std::make_unique<SelectFilesState> (state);
}

std::unique_ptr<UnionFormStep> EnterSessionInfoState::nextStep() const
{
    return std::make_unique<EnterParticipantInfoState> (state);
}

juce::Array<SubStep> EnterSessionInfoState::getSubSteps() const
{
    // The list's length is the divisor of the progress: with only studio and session times done,
    // B9 stands at 2/4 and B4 at 2/3.
    if (reportTypeId == afmB9ReportTypeId)
        return { studio, sessionTimes, producer, types };

    return { studio, sessionTimes, types };
}

double EnterSessionInfoState::evaluate()
{
    // A chosen studio alone is not enough; the form must also hold at least one professional.
    studio.done = state.recording_studio.get().isNotEmpty() && state.professionals.size() > 0;

    // A range that starts and ends at the same time is not done (its row is framed as missing).
    sessionTimes.done = false;

    // One complete range fulfils the hint, even when other rows are still open.
    for (const auto& time : state.sessionTimes.getAll())
        if (time.hasCompleteRange())
            sessionTimes.done = true;

    // More than three hints means the B9 list, the only one that shows the producer.
    if (getSubSteps().size() > 3)
        producer.done = state.producer_name.get().isNotEmpty();

    if (reportTypeId == afmB9ReportTypeId)
        types.done = state.payment_type.get().isNotEmpty();
    else
        types.done = state.production_type.get().isNotEmpty() && state.payment_type.get().isNotEmpty();

    return subStepProgress (*this);
}

std::unique_ptr<UnionFormStep> EnterParticipantInfoState::previousStep() const
{
    return std::make_unique<EnterSessionInfoState> (state);
}

std::unique_ptr<UnionFormStep> EnterParticipantInfoState::nextStep() const
{
    return std::make_unique<ReadyState> (state);
}

juce::Array<SubStep> EnterParticipantInfoState::getSubSteps() const
{
    return { leader, addresses, ssnDigits };
}

double EnterParticipantInfoState::evaluate()
{
    const auto all = state.professionals.getAll();

    leader.done = false;

    for (const auto& professional : all)
        if (professional.is_leader.get())
            leader.done = true;

    // Without the empty check, a form with no participants would compare 0 with 0 and count as
    // done.
    addresses.done = ! all.isEmpty() && state.getProfessionalsWithAddress().size() == all.size();
    ssnDigits.done = ! all.isEmpty() && state.getProfessionalsWithSsn().size() == all.size();
    return subStepProgress (*this);
}

std::unique_ptr<UnionFormStep> ReadyState::previousStep() const
{
    return std::make_unique<EnterParticipantInfoState> (state);
}

juce::Array<SubStep> ReadyState::getSubSteps() const
{
    const auto code = variantCode (state.reportTypeId);
    return { { "Hit 'Export AFM " + code + "' or 'Export AFM Producers " + code + "' to generate the report", false } };
}

double subStepProgress (const UnionFormStep& step)
{
    const auto subSteps = step.getSubSteps();
    int done = 0;

    for (const auto& subStep : subSteps)
        if (subStep.done)
            ++done;

    // Equal counts divide to exactly 1.0, which evaluateStep() relies on when it tests an earlier
    // step with < 1.0.
    return subSteps.isEmpty() ? 0.0 : (double) done / (double) subSteps.size();
}

double evaluateStep (UnionFormStep& step)
{
    // The recursion ends at the first step, whose previousStep() is null. If step 2 stands at 2/3,
    // step 3 gives -1 here and keeps its old flags and lastProgress. The temporary earlier steps
    // have no callback, so only the caller's object notifies.
    if (auto previous = step.previousStep(); previous != nullptr && evaluateStep (*previous) < 1.0)
        return -1.0;

    const auto progress = step.evaluate();

    if (auto* stateful = dynamic_cast<StatefulUnionFormStep*> (&step))
    {
        // A first evaluation passes this test even at 0, because lastProgress is still -1.
        if (stateful->lastProgress != -1.0 && progress == stateful->lastProgress)
            return progress;

        // Stored before the callback, so a handler that evaluates this step again finds the same
        // value and returns without another call.
        stateful->lastProgress = progress;

        if (stateful->onProgressChanged)
            stateful->onProgressChanged();
    }

    return progress;
}
} // namespace zarn
