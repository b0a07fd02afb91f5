#pragma once

#include "zarn_SagFormSteps.h"

#include <zarn_widgets/zarn_widgets.h>

namespace zarn
{
/**
    The SAG-AFTRA wizard's step machine: 250 ms after the last change of the form it evaluates
    the current step and moves forward while steps are complete, or back to the first step that
    no longer is, showing the progress on the bar.
*/
class SagFormProgressManager : private juce::ValueTree::Listener, private juce::Timer
{
public:
    SagFormProgressManager (SagFormGeneratorState& form, MultiStepProgressBar& progressBar);
    ~SagFormProgressManager() override;

    /** Evaluates now and moves over as many steps as the form allows. */
    void update();

    SagFormStep& getCurrentStep() const noexcept { return *currentStep; }

    /** The number of evaluations run so far. */
    int getNumUpdates() const noexcept { return numUpdates; }

    /** True from a change until the evaluation it waits for has run. */
    bool isEvaluationPending() const { return isTimerRunning(); }

    /** The current step changed. */
    std::function<void()> onStepChanged;

private:
    void formChanged() { startTimer (250); }
    void timerCallback() override;

    void valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier&) override { formChanged(); }
    void valueTreeChildAdded (juce::ValueTree&, juce::ValueTree&) override { formChanged(); }
    void valueTreeChildRemoved (juce::ValueTree&, juce::ValueTree&, int) override { formChanged(); }

    SagFormGeneratorState& form;
    juce::Component::SafePointer<MultiStepProgressBar> bar;
    std::unique_ptr<SagFormStep> currentStep;
    int numUpdates = 0;

    JUCE_DECLARE_NON_COPYABLE (SagFormProgressManager)
};
} // namespace zarn
