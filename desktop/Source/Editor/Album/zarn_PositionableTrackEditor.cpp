/*
 * Lays out one track row and forwards its three buttons to the listener given, which has to
 * outlive the row because the destructor still uses it. The row never moves or removes itself, and
 * its number is only a caption set from outside.
 */
#include "zarn_PositionableTrackEditor.h"

namespace
{
constexpr int buttonColumn = 30;
} // namespace

PositionableTrackEditor::PositionableTrackEditor (juce::Button::Listener& list)
    : upButton (zarn::WidgetIcons::upChevronSvg, {}, {}, true),
      downButton (zarn::WidgetIcons::downChevronSvg, {}, {}, true),
      removeButton (zarn::getEmbeddedSvgText ("TrashIconDark.svg"), zarn::getEmbeddedSvgText ("TrashIconDarkOver.svg"),
                    zarn::getEmbeddedSvgText ("TrashIconDarkDown.svg")),
      listener (list)
{
    for (auto* button : { &upButton, &downButton, &removeButton })
    {
        addAndMakeVisible (button);
        button->addListener (&listener);
    }

    addAndMakeVisible (nameField);
}

PositionableTrackEditor::~PositionableTrackEditor()
{
    for (auto* button : { &upButton, &downButton, &removeButton })
        button->removeListener (&listener);
}

void PositionableTrackEditor::setTrackNumber (int number)
{
    nameField.caption.setText (juce::String (number), juce::dontSendNotification);
}

void PositionableTrackEditor::resized()
{
    auto area = getLocalBounds();
    // Space is taken from the right, so the name field shrinks first: a row 400 wide leaves it
    // 340.
    removeButton.setBounds (area.removeFromRight (juce::jmin (area.getWidth(), buttonColumn)));
    auto arrows = area.removeFromRight (juce::jmin (area.getWidth(), buttonColumn));
    // At a height of 25 the up button gets 12 pixels and the down button the remaining 13.
    upButton.setBounds (arrows.removeFromTop (getHeight() / 2));
    downButton.setBounds (arrows);
    nameField.setBounds (area);
}
