#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Switching the editor's screens by component ID. */
struct ScreenNavigator
{
    /** Hides every child of the editor, shows the first one whose component ID is the name and
        stores the name in the root's "currentComponent" without undo. A name that no child
        carries changes nothing and returns false. */
    static bool showScreen (juce::Component& editor, juce::ValueTree& root, const juce::String& name);

    /** The screen a stored name opens on: the child with that component ID, or the credit
        screen when no child carries the name. */
    static juce::Component* findStoredScreen (juce::Component& editor, const juce::ValueTree& root);
};
