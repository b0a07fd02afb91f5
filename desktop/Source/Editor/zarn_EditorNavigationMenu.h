#pragma once

#include <zarn_widgets/zarn_widgets.h>

#include "zarn_EditorSessionState.h"

/** The editor's page menu: one toggle button per page, which sets the page shown, and follows
    the page shown when it changes. */
class EditorNavigationMenu : public juce::Component, private juce::ValueTree::Listener
{
public:
    explicit EditorNavigationMenu (EditorSessionState& state);
    ~EditorNavigationMenu() override;

    /** Turns the button of the page (1 to 5) on without a click notification; other numbers
        change nothing. */
    void showSelectedTab (int page);

    /** The button of page 1 to 5. */
    zarn::LightMenuToggleButton& getButton (int page) { return *buttons[page - 1]; }

    void resized() override;

    static constexpr int rowHeight = 50;
    static constexpr int radioGroup = 200;

private:
    void valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property) override;

    EditorSessionState& state;
    juce::ValueTree stateTree;
    juce::OwnedArray<zarn::LightMenuToggleButton> buttons;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EditorNavigationMenu)
};
