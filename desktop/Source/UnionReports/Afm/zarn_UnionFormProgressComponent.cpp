/*
 * Shows how far the form has come: a step bar with the current step's hints below. A manager
 * watches the form and drives the bar, and when it changes step the hints are rebuilt and then the
 * owner is told. A step that reports progress of its own has its hints rebuilt without being
 * measured again. restart() replaces bar and manager together, since each manager is tied to one
 * bar.
 */
#include "zarn_UnionFormProgressComponent.h"

namespace zarn
{
UnionFormProgressComponent::SubStepComponent::SubStepComponent (const SubStep& s)
    : SubStepLine (s.text, s.done), subStep (s)
{
}

UnionFormProgressComponent::UnionFormProgressComponent (UnionFormGeneratorState& state)
{
    restart (state);
    rebuildRows (true);
}

UnionFormProgressComponent::~UnionFormProgressComponent()
{
    // The manager goes before the bar it drives.
    rows.clear();
    manager.reset();
    bar.reset();
}

void UnionFormProgressComponent::restart (UnionFormGeneratorState& state)
{
    rows.clear();
    manager.reset();

    bar = std::make_unique<MultiStepProgressBar> (
        juce::StringArray ("Load Recordings", "Enter Session Info", "Enter Participant Info", "Finalize & Export"));
    addAndMakeVisible (*bar);

    manager = std::make_unique<UnionFormProgressManager> (state, *bar);
    manager->onStepChanged = [this] {
        rebuildRows (true);

        if (onChange)
            onChange();
    };

    rebuildRows (true);
    resized();
}

// Measuring is for a new step. When a hint of the same step changes, the old width is kept so that
// the block does not shift sideways.
void UnionFormProgressComponent::rebuildRows (bool measure)
{
    rows.clear();

    if (manager == nullptr)
        return;

    auto& step = manager->currentStep();

    if (auto* stateful = dynamic_cast<StatefulUnionFormStep*> (&step))
        stateful->onProgressChanged = [this] { rebuildRows (false); };

    for (const auto& subStep : step.getSubSteps())
        addAndMakeVisible (rows.add (std::make_unique<SubStepComponent> (subStep)));

    if (measure)
    {
        widestText = 0;

        // The line height added to the text leaves room beside it on the row.
        for (auto* row : rows)
            widestText = juce::jmax (widestText, SubStepLine::getTextWidth (row->subStep.text) + SubStepLine::lineHeight);
    }

    resized();
}

int UnionFormProgressComponent::getContentHeight()
{
    // Must match the indent in resized(), or the hints would wrap at another width than the one
    // measured. With 400 pixels and a widest hint of 300 it is 50; a hint wider than the component
    // gives 0.
    const auto indent = juce::jlimit (0, getWidth(), (getWidth() - widestText) / 2);
    // The bar area takes 110 of this, and 30 remain as spare space.
    auto height = 140;

    for (auto* row : rows)
        height += row->getHeightFor (getWidth() - indent);

    return height;
}

void UnionFormProgressComponent::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();

    // The bar ends 15 pixels short of its area, so at full height it is 95 high and clear of the
    // first hint.
    if (bar != nullptr)
        bar->setBounds (0, 0, w, juce::jmax (0, juce::jmin (h, barAreaHeight) - 15));

    // The hints start together, centred as a block; one too wide for the width wraps.
    const auto indent = juce::jlimit (0, w, (w - widestText) / 2);
    auto y = juce::jmin (h, barAreaHeight);

    for (auto* row : rows)
    {
        const auto rowH = juce::jmax (0, juce::jmin (h - y, row->getHeightFor (w - indent)));
        row->setBounds (indent, y, w - indent, rowH);
        y += rowH;
    }
}
} // namespace zarn
