/*
 * Shows where the user is in the wizard: a bar on top and the current step's lines below. The
 * manager moves the steps and the bar, and its onStepChanged callback rebuilds and measures the
 * lines here. A change of progress within a step rebuilds them without measuring, since the texts
 * stay the same and only the done flags differ.
 */
#include "zarn_SagFormProgressComponent.h"

namespace zarn
{
namespace
{
constexpr int barAreaHeight = 110;
constexpr int rowHeight = 20;
} // namespace

SagFormProgressComponent::SubStepComponent::SubStepComponent (const juce::String& textToShow, bool isDone)
    : SubStepLine (textToShow, isDone), text (textToShow), done (isDone)
{
}

SagFormProgressComponent::SagFormProgressComponent (SagFormGeneratorState& form)
{
    setState (form);
    refreshSubSteps (true);
}

SagFormProgressComponent::~SagFormProgressComponent()
{
    // The manager goes first, because its callbacks capture this component and use the rows and
    // the bar.
    manager.reset();
    rows.clear();
}

void SagFormProgressComponent::setState (SagFormGeneratorState& form)
{
    manager.reset();
    progressBar = std::make_unique<MultiStepProgressBar> (
        juce::StringArray { "Load Recordings", "Enter Session Info", "Enter Participant Info", "Finalize & Export" });
    addAndMakeVisible (*progressBar);

    // The manager runs no evaluation when it is built, so a form already filled in shows the first
    // step until update() is called or the form changes.
    manager = std::make_unique<SagFormProgressManager> (form, *progressBar);
    manager->onStepChanged = [this] {
        refreshSubSteps (true);

        if (onContentChanged != nullptr)
            onContentChanged();
    };

    refreshSubSteps (true);
    resized();
}

void SagFormProgressComponent::refreshSubSteps (bool measure)
{
    rows.clear();

    if (manager != nullptr)
    {
        auto& step = manager->getCurrentStep();

        // This method also runs from inside onProgressChanged. Assigning the callback again at
        // that moment would destroy the function being executed, so it is set once per step
        // object.
        if (auto* stateful = dynamic_cast<StatefulSagFormStep*> (&step); stateful != nullptr && stateful->onProgressChanged == nullptr)
            stateful->onProgressChanged = [this] { refreshSubSteps (false); };

        for (const auto& subStep : step.getSubSteps())
            addAndMakeVisible (rows.add (new SubStepComponent (subStep.text, subStep.done)));

        resized();
    }

    if (measure)
    {
        widestTextWidth = 0;

        for (auto* row : rows)
            widestTextWidth = juce::jmax (widestTextWidth, SubStepLine::getTextWidth (row->text) + rowHeight);

        resized();
    }
}

int SagFormProgressComponent::getContentHeight()
{
    // Must match the x in resized(), or the lines would wrap differently from the height reported.
    // At width 600 with a widest line of 400, x is 100 and rows get 500; at width 300, x is held
    // at 0 and rows wrap at 300.
    const auto x = juce::jlimit (0, getWidth(), (getWidth() - widestTextWidth) / 2);
    auto height = barAreaHeight + 30;

    for (auto* row : rows)
        height += row->getHeightFor (getWidth() - x);

    return height;
}

void SagFormProgressComponent::resized()
{
    const auto w = getWidth();
    const auto top = juce::jmin (getHeight(), barAreaHeight);

    if (progressBar != nullptr)
        progressBar->setBounds (0, 0, w, juce::jmax (0, top - 15));

    // The lines start together, centred as a block; one too wide for the width wraps.
    const auto x = juce::jlimit (0, w, (w - widestTextWidth) / 2);
    int y = top;
    // Height still free below the bar; rows that no longer fit shrink, down to zero, instead of
    // running past the bottom.
    int left = getHeight() - top;

    for (auto* row : rows)
    {
        const auto h = juce::jmax (0, juce::jmin (row->getHeightFor (w - x), left));
        row->setBounds (x, y, juce::jmax (0, w - x), h);
        y += h;
        left -= h;
    }
}
} // namespace zarn
