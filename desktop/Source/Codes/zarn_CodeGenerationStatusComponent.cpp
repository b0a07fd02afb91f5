/*
 * Keeps a stack of status lines under a painted title. Adding or clearing lines places them again
 * inside the current bounds only; the owner has to read the new content height and resize the
 * section.
 */
#include "zarn_CodeGenerationStatusComponent.h"

#include "zarn_CodeSectionLook.h"

namespace
{
using CodeSectionLook::sideMargin;
using CodeSectionLook::titleHeight;
constexpr int firstLineTop = 40;
constexpr int lineHeight = 25;
} // namespace

CodeGenerationStatusComponent::CodeGenerationStatusComponent() : zarn::ViewportChild ("Notices and Warnings") {}

void CodeGenerationStatusComponent::addLine (std::unique_ptr<StatusLine> line)
{
    addAndMakeVisible (*line);
    // The array owns the line from here on and deletes it in clear().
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
    // Three lines need 3 * 25 + 70 = 145 pixels.
    return lines.isEmpty() ? titleHeight : lineHeight * lines.size() + 70;
}

void CodeGenerationStatusComponent::paint (juce::Graphics& g)
{
    CodeSectionLook::paintSection (g, *this, "Notices and Warnings", 18.0f);
}

void CodeGenerationStatusComponent::resized()
{
    auto y = firstLineTop;
    const auto width = juce::jmax (0, getWidth() - 2 * sideMargin);

    for (auto* line : lines)
    {
        // A line past the bottom edge is cut, down to height 0, rather than drawn outside.
        line->setBounds (sideMargin, y, width, juce::jlimit (0, lineHeight, getHeight() - y));
        y += lineHeight;
    }
}
