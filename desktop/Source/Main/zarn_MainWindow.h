#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "Application/zarn_WaitingWindowEvents.h"

class MainComponent;

/**
    The program's one window. It owns the MainComponent, sized to the display by the component,
    and asks the screens before the program is closed. As a command target it leads to the
    main component, so keys pressed with the focus on a child of the window's own (a drop-down
    list) reach the shown screen's commands.
*/
class MainWindow final : public juce::DocumentWindow, public juce::ApplicationCommandTarget
{
public:
    MainWindow (const juce::String& title, juce::ApplicationCommandManager& commandManager);
    ~MainWindow() override;

    /** Places the window from the position stored in the configuration, or centres it on the
        main display when none (or no usable one) is stored. */
    void restoreWindowPosition();

    /** Both ask the screens whether they may be left, then quit. */
    void closeButtonPressed() override;
    void userTriedToCloseWindow() override;

    MainComponent* getMainComponent() const noexcept { return mainComponent.get(); }

    /** Deletes the main component ahead of the window (at shut-down). */
    void deleteMainComponent();

    juce::ApplicationCommandTarget* getNextCommandTarget() override;
    void getAllCommands (juce::Array<juce::CommandID>&) override {}
    void getCommandInfo (juce::CommandID, juce::ApplicationCommandInfo&) override {}
    bool perform (const InvocationInfo&) override { return false; }

    /** The embedded title-bar icon, 16 x 16 pixels. */
    static juce::Image createTitleBarIcon();

private:
    void placeBeforeRestoring (const juce::String& state);

    std::unique_ptr<MainComponent> mainComponent;
    juce::ApplicationCommandManager& commandManager;
    WaitingWindowEvents waitingEvents;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainWindow)
};
