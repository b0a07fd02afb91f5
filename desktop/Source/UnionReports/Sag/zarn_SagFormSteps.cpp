/*
 * Defines the wizard's four steps and the conditions under which each counts as complete. Steps
 * hold no form data: they read the shared form by reference, and nextStep() and previousStep()
 * create fresh objects whose done flags are unset until evaluate() runs. computeProgress() first
 * checks the earlier steps and then the step's own conditions, which go through setDone() to
 * become flags and a fraction. The result tells the caller to go forward at 1, back at -1, or
 * stay.
 */
#include "zarn_SagFormSteps.h"

namespace zarn
{
StatefulSagFormStep::StatefulSagFormStep (SagFormGeneratorState& formToCheck, juce::StringArray subStepTexts)
    : form (formToCheck)
{
    for (const auto& text : subStepTexts)
        subSteps.add ({ text, false });
}

double StatefulSagFormStep::computeProgress()
{
    // The check recurses through temporary step objects back to the first step: step 4 asks step
    // 3, which asks step 2, which asks step 1. One incomplete step makes all later ones return -1
    // without evaluating themselves.
    if (auto previous = previousStep())
        if (auto* stateful = dynamic_cast<StatefulSagFormStep*> (previous.get()); stateful != nullptr && stateful->computeProgress() < 1.0)
            return -1.0;

    const auto progress = evaluate();

    // A lastProgress of -1 means not yet evaluated, so the first evaluation is reported even when
    // it yields 0.
    if (lastProgress != -1.0 && lastProgress == progress)
        return progress;

    lastProgress = progress;

    // Called after evaluate() has set the done flags, so a listener that reads getSubSteps() sees
    // the new ones.
    if (onProgressChanged != nullptr)
        onProgressChanged();

    return progress;
}

double StatefulSagFormStep::setDone (std::initializer_list<bool> flags)
{
    // Flags must match the sub-steps in number and order, as they are written by index. Three of
    // four done gives 3 * 25 / 100 = 0.75. With one, two or four sub-steps the shares are exact,
    // so all done gives exactly 1.0, the value that completes a step.
    const auto step = 100.0 / (double) subSteps.size();
    double sum = 0.0;
    int index = 0;

    for (const auto flag : flags)
    {
        subSteps.getReference (index++).done = flag;

        if (flag)
            sum += step;
    }

    return sum / 100.0;
}

SagFormSelectFilesState::SagFormSelectFilesState (SagFormGeneratorState& formToCheck)
    : StatefulSagFormStep (formToCheck, { "Hit 'Load RIN(s)' and select one or more RIN files" })
{
}

std::unique_ptr<SagFormStep> SagFormSelectFilesState::nextStep() const
{
    return std::make_unique<SagFormEditSessionInfoState> (form);
}

double SagFormSelectFilesState::evaluate()
{
    return setDone ({ form.rinFiles.size() > 0 });
}

SagFormEditSessionInfoState::SagFormEditSessionInfoState (SagFormGeneratorState& formToCheck)
    : StatefulSagFormStep (formToCheck, { "Select the studio where the session took place", "Select the session producer", "Select session start and end times", "Select the recording type" })
{
}

std::unique_ptr<SagFormStep> SagFormEditSessionInfoState::previousStep() const
{
    return std::make_unique<SagFormSelectFilesState> (form);
}

std::unique_ptr<SagFormStep> SagFormEditSessionInfoState::nextStep() const
{
    return std::make_unique<SagFormEditParticipantInfoState> (form);
}

double SagFormEditSessionInfoState::evaluate()
{
    // The first session time must be complete; none may start and end at the same time.
    const auto sessionTimes = form.sessionTimes.getAll();
    // The emptiness test has to come first, since the rest reads element 0. Later session times
    // may lack a complete range or recordings, but an empty range in any of them fails the
    // condition.
    bool timesDone = ! sessionTimes.isEmpty() && sessionTimes.getReference (0).hasCompleteRange()
        && sessionTimes.getReference (0).recording_ids.get().isNotEmpty();

    for (const auto& sessionTime : sessionTimes)
        timesDone = timesDone && ! sessionTime.isEmptyRange();

    // A studio alone is not enough: the form must also hold at least one professional. With
    // everything but the times filled in, the result is 0.75.
    return setDone ({ form.recording_studio.get().isNotEmpty() && form.professionals.size() > 0,
                      form.producer.get().isNotEmpty(), timesDone, form.recording_type.get() != 0 });
}

SagFormEditParticipantInfoState::SagFormEditParticipantInfoState (SagFormGeneratorState& formToCheck)
    : StatefulSagFormStep (formToCheck, { "Enter name, address, city and state for all participants", "Enter the last 4 SSN digits for all participants" })
{
}

std::unique_ptr<SagFormStep> SagFormEditParticipantInfoState::previousStep() const
{
    return std::make_unique<SagFormEditSessionInfoState> (form);
}

std::unique_ptr<SagFormStep> SagFormEditParticipantInfoState::nextStep() const
{
    return std::make_unique<SagFormReadyState> (form);
}

double SagFormEditParticipantInfoState::evaluate()
{
    // Without the n > 0 test, a form with no professionals would pass both conditions as 0 == 0.
    const auto n = form.professionals.size();
    return setDone ({ n > 0 && form.getProfessionalsWithAddress().size() == n,
                      n > 0 && form.getProfessionalsWithSsn().size() == n });
}

// Passes no sub-step texts, so setDone() would divide by zero here; the step has a constant
// progress of 0 and supplies its one line in getSubSteps().
SagFormReadyState::SagFormReadyState (SagFormGeneratorState& formToCheck)
    : StatefulSagFormStep (formToCheck, {})
{
}

std::unique_ptr<SagFormStep> SagFormReadyState::previousStep() const
{
    return std::make_unique<SagFormEditParticipantInfoState> (form);
}

juce::Array<SagFormStep::SubStep> SagFormReadyState::getSubSteps() const
{
    return { { "Hit 'Export Session Report' to generate the report", false } };
}
} // namespace zarn
