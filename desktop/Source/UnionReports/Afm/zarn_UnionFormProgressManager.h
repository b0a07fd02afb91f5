#pragma once

#include "zarn_UnionFormSteps.h"

#include <zarn_widgets/zarn_widgets.h>

namespace zarn
{
/**
    Moves the AFM form's wizard along: 250 ms after the last change anywhere in the form tree
    it evaluates the current step, fills the progress bar, and moves forward while the step is
    complete or back while an earlier step is not.
*/
class UnionFormProgressManager : private juce::ValueTree::Listener, private juce::Timer
{
public:
    /** Starts at the first step; the bar belongs to the caller and is held by weak reference. */
    UnionFormProgressManager (UnionFormGeneratorState& state, MultiStepProgressBar& bar);
    ~UnionFormProgressManager() override;

    /** The current step, never null. */
    UnionFormStep& currentStep() const noexcept { return *current; }

    /** Called after every change of the current step. */
    std::function<void()> onStepChanged;

    /** Evaluates now and moves over as many steps as the form allows. */
    void update();

    /** True from a change until the evaluation it waits for has run. */
    bool isEvaluationPending() const { return isTimerRunning(); }

private:
    void valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier&) override;
    void valueTreeChildAdded (juce::ValueTree&, juce::ValueTree&) override;
    void valueTreeChildRemoved (juce::ValueTree&, juce::ValueTree&, int) override;
    void timerCallback() override;

    UnionFormGeneratorState& state;
    juce::Component::SafePointer<MultiStepProgressBar> bar;
    std::unique_ptr<UnionFormStep> current;

    static constexpr int settleMilliseconds = 250;

    JUCE_DECLARE_NON_COPYABLE (UnionFormProgressManager)
};
} // namespace zarn
