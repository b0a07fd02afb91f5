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
        screen when no child carries the name or the child is an overlay. */
    static juce::Component* findStoredScreen (juce::Component& editor, const juce::ValueTree& root);

    /** Hides every child of the editor and shows the screen the stored name opens on, storing
        nothing: the editor opening, or a restore while it is open. */
    static void showStoredScreen (juce::Component& editor, const juce::ValueTree& root);

    /** Marks the screen as an overlay: it lies over a page (sign-in, menu, confirmations,
        messages) and the editor never opens on it alone, as it would leave no way on. */
    static void markAsOverlay (juce::Component& screen);
    static bool isOverlay (const juce::Component& screen);
};
