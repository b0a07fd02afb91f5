#include "zarn_CodeGenerationStatusComponent.h"

namespace
{
constexpr int sideMargin = 50;
constexpr int titleHeight = 50;
constexpr int firstLineTop = 40;
constexpr int lineHeight = 25;
const juce::Colour titleColour (0xff333434);
const juce::Colour outlineColour (0xff777777);
} // namespace

CodeGenerationStatusComponent::CodeGenerationStatusComponent() : zarn::ViewportChild ("Notices and Warnings") {}

void CodeGenerationStatusComponent::addLine (std::unique_ptr<StatusLine> line)
{
    addAndMakeVisible (*line);
    lines.add (line.release());
    resized();
}

void CodeGenerationStatusComponent::clear()
{
    lines.clear();
    resized();
}

juce::StringArray CodeGenerationStatusComponent::getTexts() const
{
    juce::StringArray texts;

    for (auto* line : lines)
        texts.add (line->getText());

    return texts;
}

int CodeGenerationStatusComponent::getContentHeight()
{
    return lines.isEmpty() ? titleHeight : lineHeight * lines.size() + 70;
}

void CodeGenerationStatusComponent::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::white);
    g.setColour (outlineColour);
    g.drawRect (getLocalBounds(), 1);
    g.setColour (titleColour);
    g.setFont (zarn::Fonts::getMontserratBold().withHeight (18.0f));
    g.drawText ("Notices and Warnings", sideMargin, 0, juce::jmax (0, getWidth() - 2 * sideMargin), titleHeight,
                juce::Justification::centredLeft, true);
}

void CodeGenerationStatusComponent::resized()
{
    auto y = firstLineTop;
    const auto width = juce::jmax (0, getWidth() - 2 * sideMargin);

    for (auto* line : lines)
    {
        line->setBounds (sideMargin, y, width, juce::jlimit (0, lineHeight, getHeight() - y));
        y += lineHeight;
    }
}
