/*
 * Stacks an icon on a caption button by making the icon a child of the button, so that the two
 * move, show and take clicks as one.
 */
#include "zarn_EntryButton.h"

EntryButton::EntryButton (const juce::String& text, bool shaded, const juce::String& iconSvg)
    : icon (iconSvg, iconSvg, iconSvg)
{
    button.setName (text);
    button.getCaption().setText (text, juce::dontSendNotification);
    button.setClickingTogglesState (false);
    button.setDarkText();
    button.setOutlineColour (shaded ? zarn::Palette::shadedRow : zarn::Palette::transparentWhite);
    button.setJustification (juce::Justification::centredRight);
    icon.setInterceptsMouseClicks (false, false);

    // The icon is a part of the button, drawn on it.
    addAndMakeVisible (button);
    button.addAndMakeVisible (icon);
}

void EntryButton::resized()
{
    button.setBounds (getLocalBounds());
    // These bounds are relative to the button, not to this component, and the icon takes at most
    // 25 pixels of its width.
    icon.setBounds (0, 0, juce::jmin (getWidth(), 25), getHeight());
}
