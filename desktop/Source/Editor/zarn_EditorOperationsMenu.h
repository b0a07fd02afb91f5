#pragma once

#include <zarn_widgets/zarn_widgets.h>

/** The editor's file menu: "New", "Load", "Save", "Save As..." and "Create from Template...",
    each running its command on the editor, with the command's description and keys as its
    tooltip. The command goes to the editor itself, not to whatever holds the keyboard focus. */
class EditorOperationsMenu : public juce::Component
{
public:
    EditorOperationsMenu (juce::ApplicationCommandManager& commandManager, juce::ApplicationCommandTarget& editor);
    ~EditorOperationsMenu() override;

    /** The buttons in menu order. */
    zarn::LightTextButton& getButton (int index) { return *buttons[index]; }

    void resized() override;

    static constexpr int rowHeight = 30;

private:
    juce::OwnedArray<zarn::LightTextButton> buttons;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EditorOperationsMenu)
};
