/*
 * Lays out and draws one recording row: a square icon at the left, the name after it and the
 * remove button at the right edge. paint() and resized() each work out the same icon side, the
 * smaller of width and height less 2, so a change to one must be made in the other.
 */
#include "zarn_SplitSheetFileTableRowComponent.h"

#include "Uploads/zarn_UploadIcons.h"

namespace
{
constexpr int buttonWidth = 135;
constexpr int buttonArea = 425;
} // namespace

SplitSheetFileTableRowComponent::SplitSheetFileTableRowComponent (const juce::String& rinPath, bool isShaded)
    : RecordingFileRow (rinPath, isShaded),
      removeButton ("Remove", isShaded, UploadIcons::trashDark()),
      icon (zarn::createDrawableFromSvg (UploadIcons::soundwave()))
{
    addAndMakeVisible (removeButton);
    removeButton.button.onClick = [this] {
        if (onRemove != nullptr)
            onRemove();
    };
}

void SplitSheetFileTableRowComponent::paint (juce::Graphics& g)
{
    RecordingFileRow::paint (g);
    const auto s = juce::jmax (0, juce::jmin (getWidth() - 2, getHeight() - 2));

    if (icon != nullptr && s > 0)
        icon->drawWithin (g, juce::Rectangle<float> (1.0f, 1.0f, (float) s, (float) s), juce::RectanglePlacement::centred, 1.0f);
}

void SplitSheetFileTableRowComponent::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();
    const auto s = juce::jmax (0, juce::jmin (w - 2, h - 2));
    // At 1000 x 60 the icon side is 58 and d is 922, so the button spans 855 to 990 and the name
    // 78 to 565. The clamps keep sizes from going negative in a narrow row.
    const auto d = juce::jmax (0, w - 2 - s - 18);
    const auto width = juce::jmin (buttonWidth, d, buttonArea);
    removeButton.setBounds (s + d - width + 10, 10, width, juce::jmax (0, h - 20));
    nameLabel.setBounds (s + 20, 10, juce::jmax (0, d - juce::jmin (d, buttonArea) - 10), juce::jmax (0, h - 20));
}
