#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class MainComponent;

/**
    The program's one window. It owns the MainComponent, sized to the display by the component,
    and asks the screens before the program is closed.
*/
class MainWindow final : public juce::DocumentWindow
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

    /** The embedded title-bar icon, 16 x 16 pixels. */
    static juce::Image createTitleBarIcon();

private:
    std::unique_ptr<MainComponent> mainComponent;
    juce::ApplicationCommandManager& commandManager;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainWindow)
};
