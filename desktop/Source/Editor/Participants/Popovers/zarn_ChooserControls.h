#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The keys both profile choosers share: Return clicks "Next >" while it is enabled, Escape
    clicks "Cancel"; only without Shift, Ctrl and Alt. Returns whether the key was used. */
inline bool handleChooserKey (const juce::KeyPress& key, juce::Button& next, juce::Button& cancel)
{
    const auto modifiers = key.getModifiers();

    if (modifiers.isShiftDown() || modifiers.isCtrlDown() || modifiers.isAltDown())
        return false;

    if (key.getKeyCode() == juce::KeyPress::returnKey && next.isEnabled())
    {
        next.triggerClick();
        return true;
    }

    if (key.getKeyCode() == juce::KeyPress::escapeKey)
    {
        cancel.triggerClick();
        return true;
    }

    return false;
}

/** Lays out a chooser's buttons in the bottom 35 px of the content: "Next >" the rightmost
    100 px, then 10 px, then "Cancel". */
inline void layoutChooserButtons (juce::Rectangle<int>& content, juce::Component& next, juce::Component& cancel)
{
    auto row = content.removeFromBottom (juce::jmin (35, content.getHeight()));
    next.setBounds (row.removeFromRight (juce::jmin (100, row.getWidth())));
    row.removeFromRight (juce::jmin (10, row.getWidth()));
    cancel.setBounds (row.removeFromRight (juce::jmin (100, row.getWidth())));
}

/** Shows a chooser's two buttons and connects "Cancel" to the chooser's cancel callback (run
    when set); the chooser takes the keyboard focus when asked. */
inline void addChooserButtons (juce::Component& chooser, juce::Button& next, juce::Button& cancel,
                               const std::function<void()>& onCancel)
{
    cancel.onClick = [&onCancel] {
        if (onCancel != nullptr)
            onCancel();
    };

    chooser.addAndMakeVisible (next);
    chooser.addAndMakeVisible (cancel);
    chooser.setWantsKeyboardFocus (true);
}
