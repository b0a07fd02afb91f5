/*
 * Watches the form's tree and moves through the steps as the form is filled or emptied. Each
 * change restarts a timer, and when it runs out update() evaluates the current step, sets the bar,
 * and replaces the step by its neighbour if the result calls for it. It then evaluates again until
 * a step holds.
 */
#include "zarn_UnionFormProgressManager.h"

namespace zarn
{
UnionFormProgressManager::UnionFormProgressManager (UnionFormGeneratorState& formState, MultiStepProgressBar& progressBar)
    : state (formState),
      bar (&progressBar),
      current (std::make_unique<SelectFilesState> (formState))
{
    state.tree.addListener (this);
}

UnionFormProgressManager::~UnionFormProgressManager()
{
    state.tree.removeListener (this);
    stopTimer();
}

void UnionFormProgressManager::update()
{
    // Such steps need the state's cached values to be current before they are evaluated.
    if (dynamic_cast<StatefulUnionFormStep*> (current.get()) != nullptr)
        state.forceUpdateOfCachedValues();

    const auto progress = evaluateStep (*current);
    auto next = current->nextStep();
    auto previous = current->previousStep();

    if (bar != nullptr)
        bar->setProgress (progress);

    // A result of 1 or more moves forward, a negative one moves back, and anything between stays.
    // The bar's index is held within its steps.
    if (progress >= 1.0 && next != nullptr)
    {
        if (bar != nullptr && bar->getCurrentStep() < bar->getNumSteps() - 1)
            bar->setCurrentStep (bar->getCurrentStep() + 1);

        current = std::move (next);
    }
    else if (progress < 0.0 && previous != nullptr)
    {
        if (bar != nullptr && bar->getCurrentStep() >= 1)
            bar->setCurrentStep (bar->getCurrentStep() - 1);

        current = std::move (previous);
    }
    else
    {
        return;
    }

    // Called after the replacement, so listeners that ask for currentStep() get the new one.
    if (onStepChanged)
        onStepChanged();

    // A form that is already filled passes several steps in one go. This ends at a step that
    // neither completes nor falls back, or that has no neighbour on that side.
    update();
}

void UnionFormProgressManager::valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier&)
{
    // Starting a running timer begins the wait anew, so a burst of edits 100 ms apart leads to one
    // evaluation, 250 ms after the last.
    startTimer (settleMilliseconds);
}

void UnionFormProgressManager::valueTreeChildAdded (juce::ValueTree&, juce::ValueTree&)
{
    startTimer (settleMilliseconds);
}

void UnionFormProgressManager::valueTreeChildRemoved (juce::ValueTree&, juce::ValueTree&, int)
{
    startTimer (settleMilliseconds);
}

void UnionFormProgressManager::timerCallback()
{
    // Stopped first, so a change made while updating is heard.
    stopTimer();
    update();
}
} // namespace zarn
