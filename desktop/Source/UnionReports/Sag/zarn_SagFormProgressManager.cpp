/*
 * Moves the wizard through its steps as the form changes. A change to the form's tree restarts a
 * 250 ms timer, so a burst of edits ends in one timer callback, which calls update(). That asks
 * the current step for its progress and replaces the step object when the answer is complete or
 * negative. The form is held by reference and must outlive this object, whose destructor still
 * uses its tree.
 */
#include "zarn_SagFormProgressManager.h"

namespace zarn
{
SagFormProgressManager::SagFormProgressManager (SagFormGeneratorState& formToWatch, MultiStepProgressBar& progressBar)
    : form (formToWatch), bar (&progressBar), currentStep (std::make_unique<SagFormSelectFilesState> (formToWatch))
{
    form.tree.addListener (this);
}

SagFormProgressManager::~SagFormProgressManager()
{
    form.tree.removeListener (this);
}

void SagFormProgressManager::timerCallback()
{
    update();
    stopTimer();
}

void SagFormProgressManager::update()
{
    // Each pass moves at most one step; the loop ends at an incomplete step or at either end.
    for (;;)
    {
        ++numUpdates;
        auto* stateful = dynamic_cast<StatefulSagFormStep*> (currentStep.get());

        if (stateful == nullptr)
            return;

        // Rereads these cached values from the tree, so that the evaluation below judges the
        // form's present content.
        for (auto* value : { &form.artist_name, &form.release_name, &form.job_number, &form.record_label, &form.record_co,
                             &form.record_co_address, &form.record_co_city, &form.record_co_state, &form.record_co_post_code,
                             &form.recording_studio, &form.recording_date, &form.producer, &form.producer_address,
                             &form.producer_phone })
            value->forceUpdateOfCachedValue();

        const auto progress = stateful->computeProgress();
        auto next = currentStep->nextStep();
        auto previous = currentStep->previousStep();

        // A progress of -1 is a signal to step back, so the bar shows it as 0.
        if (bar != nullptr)
            bar->setProgress (juce::jmax (0.0, progress));

        if (progress >= 1.0 && next != nullptr)
        {
            if (bar != nullptr && bar->getCurrentStep() < bar->getNumSteps() - 1)
                bar->setCurrentStep (bar->getCurrentStep() + 1);

            currentStep = std::move (next);
        }
        else if (progress < 0.0 && previous != nullptr)
        {
            if (bar != nullptr && bar->getCurrentStep() >= 1)
                bar->setCurrentStep (bar->getCurrentStep() - 1);

            // Destroys the old step, so the cast is done anew on each pass. If all files are
            // removed during step 3, it answers -1 and step 2 takes over; step 2 also answers -1,
            // and step 1 answers 0 and has no predecessor, which ends the loop.
            currentStep = std::move (previous);
        }
        else
        {
            return;
        }

        if (onStepChanged != nullptr)
            onStepChanged();
    }
}
} // namespace zarn
