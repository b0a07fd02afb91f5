#include "zarn_SagFormProgressComponent.h"

namespace zarn
{
namespace
{
constexpr int barAreaHeight = 110;
constexpr int rowHeight = 20;
} // namespace

SagFormProgressComponent::SubStepComponent::SubStepComponent (const juce::String& textToShow, bool isDone)
    : text (textToShow), done (isDone), font (Fonts::getMontserratRegular().withHeight (16.0f))
{
}

void SagFormProgressComponent::SubStepComponent::paint (juce::Graphics& g)
{
    const auto w = getWidth();
    const auto h = getHeight();
    const auto side = juce::jmin (w, h);

    g.setColour (juce::Colour (done ? 0xff8500d1 : 0xff3a3a3a));
    g.fillEllipse (5.0f, 5.0f, (float) (side - 10), (float) (h - 10));

    g.setColour (juce::Colour (0xff333434).withAlpha ((juce::uint8) (done ? 128 : 255)));
    g.setFont (font);
    g.drawText (text, side, 0, juce::jmax (0, w - side), h, juce::Justification::centredLeft, true);
}

SagFormProgressComponent::SagFormProgressComponent (SagFormGeneratorState& form)
{
    setState (form);
    refreshSubSteps (true);
}

SagFormProgressComponent::~SagFormProgressComponent()
{
    manager.reset();
    rows.clear();
}

void SagFormProgressComponent::setState (SagFormGeneratorState& form)
{
    manager.reset();
    progressBar = std::make_unique<MultiStepProgressBar> (
        juce::StringArray { "Load Recordings", "Enter Session Info", "Enter Participant Info", "Finalize & Export" });
    addAndMakeVisible (*progressBar);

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
            widestTextWidth = juce::jmax (widestTextWidth, (int) std::ceil (row->font.getStringWidthFloat (row->text)));

        resized();
    }
}

void SagFormProgressComponent::resized()
{
    const auto w = getWidth();
    const auto top = juce::jmin (getHeight(), barAreaHeight);

    if (progressBar != nullptr)
        progressBar->setBounds (0, 0, w, juce::jmax (0, top - 15));

    const auto x = juce::jmin (w, (w - widestTextWidth) / 2);
    int y = top;
    int left = getHeight() - top;

    for (auto* row : rows)
    {
        const auto h = juce::jmax (0, juce::jmin (rowHeight, left));
        row->setBounds (x, y, juce::jmax (0, w - x), h);
        y += h;
        left -= h;
    }
}
} // namespace zarn
