#pragma once

#include <zarn_widgets/zarn_widgets.h>

/** The editor's file menu: "New", "Load", "Save", "Save As..." and "Create from Template...",
    each triggering its command through the command manager, with the command's tooltip. */
class EditorOperationsMenu : public juce::Component
{
public:
    explicit EditorOperationsMenu (juce::ApplicationCommandManager& commandManager);
    ~EditorOperationsMenu() override;

    /** The buttons in menu order. */
    zarn::LightTextButton& getButton (int index) { return *buttons[index]; }

    void resized() override;

    static constexpr int rowHeight = 30;

private:
    juce::OwnedArray<zarn::LightTextButton> buttons;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EditorOperationsMenu)
};
