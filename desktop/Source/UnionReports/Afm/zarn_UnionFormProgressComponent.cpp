#include "zarn_UnionFormProgressComponent.h"

namespace zarn
{
UnionFormProgressComponent::SubStepComponent::SubStepComponent (const SubStep& s)
    : subStep (s)
{
}

juce::Font UnionFormProgressComponent::SubStepComponent::getFont()
{
    return Fonts::getMontserratRegular().withHeight (16.0f);
}

void UnionFormProgressComponent::SubStepComponent::paint (juce::Graphics& g)
{
    const auto w = getWidth();
    const auto h = getHeight();
    const auto side = juce::jmin (w, h);

    g.setColour (juce::Colour (subStep.done ? 0xff8500d1 : 0xff3a3a3a));
    g.fillEllipse (5.0f, 5.0f, (float) juce::jmax (0, side - 10), (float) juce::jmax (0, h - 10));

    g.setColour (juce::Colour (0xff333434).withAlpha ((juce::uint8) (subStep.done ? 0x80 : 0xff)));
    g.setFont (getFont());
    g.drawText (subStep.text, side, 0, w - side, h, juce::Justification::centredLeft, true);
}

UnionFormProgressComponent::UnionFormProgressComponent (UnionFormGeneratorState& state)
{
    restart (state);
    rebuildRows (true);
}

UnionFormProgressComponent::~UnionFormProgressComponent()
{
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

        for (auto* row : rows)
            widestText = juce::jmax (widestText, (int) std::ceil (SubStepComponent::getFont().getStringWidthFloat (row->subStep.text)));
    }

    resized();
}

int UnionFormProgressComponent::getContentHeight()
{
    return rowHeight * rows.size() + 140;
}

void UnionFormProgressComponent::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();

    if (bar != nullptr)
        bar->setBounds (0, 0, w, juce::jmax (0, juce::jmin (h, barAreaHeight) - 15));

    const auto indent = juce::jmin (w, (w - widestText) / 2);
    auto y = juce::jmin (h, barAreaHeight);

    for (auto* row : rows)
    {
        const auto rowH = juce::jmin (h - y, rowHeight);
        row->setBounds (indent, y, w - indent, rowH);
        y += rowH;
    }
}
} // namespace zarn
