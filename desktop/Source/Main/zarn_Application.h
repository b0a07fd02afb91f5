#pragma once

#include <juce_gui_extra/juce_gui_extra.h>
#include <zarn_widgets/zarn_widgets.h>

#include "Application/zarn_SingleInstanceGuard.h"
#include "Tests/zarn_TestRunnerThread.h"

class MainWindow;

/**
    The desktop program: creates the logger, keeps the program to one instance per user, starts
    the built-in tests on request, builds the main window and opens a RIN file named on the
    command line; on quit it stores the window position and drops a session that is not to
    persist.
*/
class Application final : public juce::JUCEApplication, private juce::AsyncUpdater
{
public:
    /** The menu model ("File", "Edit", "View", "Help"): it follows the command manager but no
        menu bar shows it. */
    class MainMenuModel final : public juce::MenuBarModel
    {
    public:
        explicit MainMenuModel (juce::ApplicationCommandManager& commandManager);

        juce::StringArray getMenuBarNames() override;
        juce::PopupMenu getMenuForIndex (int menuIndex, const juce::String& menuName) override;
        void menuItemSelected (int commandId, int menuIndex) override;

    private:
        juce::ApplicationCommandManager& commandManager;
    };

    static constexpr const char* applicationName = "Orvane Trellisk";
    static constexpr const char* applicationVersion = JUCE_APPLICATION_VERSION_STRING;

    /** Environment variable naming a loopback address of a stand-in service (tests only). */
    static constexpr const char* testServiceVariable = "ORVANE_TRELLISK_TEST_SERVICE";

    Application();
    ~Application() override;

    const juce::String getApplicationName() override;
    const juce::String getApplicationVersion() override;

    /** True: the framework's own guard on this platform is one lock for all users, so the
        program keeps to one instance per user with its own SingleInstanceGuard instead. */
    bool moreThanOneInstanceAllowed() override;

    void initialise (const juce::String& commandLine) override;
    void shutdown() override;
    void anotherInstanceStarted (const juce::String& commandLine) override;

    /** Dismisses open boxes, stores the window position, forgets a session that is not to
        persist, and quits. Asks nothing: callers ask about unsaved changes first. */
    void systemRequestedQuit() override;

    /** The quit command (Ctrl+Q) asks about unsaved changes like the close button does. */
    bool perform (const juce::ApplicationCommandTarget::InvocationInfo& info) override;

    /** Opens the RIN file the arguments name (see zarn::RinCommandLine) in the editor. */
    void openRinFromCommandLine (const juce::StringArray& arguments);
    void openRinFromCommandLine (const juce::String& commandLine);

    MainWindow* getMainWindow() const noexcept { return mainWindow.get(); }
    juce::TooltipWindow& getTooltipWindow() noexcept { return tooltipWindow; }

    /** Closes the program the way the close button does: asks every screen of the main
        component whether it may be left, then quits. */
    void requestQuit();

private:
    void handleAsyncUpdate() override;
    void applyTestServiceAddress();

    // First, so that the typefaces and pictures go after everything that draws with them.
    zarn::ResourceCache::Holder resources;
    std::unique_ptr<MainMenuModel> menuModel;
    std::unique_ptr<juce::ApplicationCommandManager> commandManager;
    std::unique_ptr<MainWindow> mainWindow;
    juce::TooltipWindow tooltipWindow;
    ApplicationTests::TestRunnerThread testThread { ApplicationTests::TestRunnerThread::allTests };
    zarn::AppLogger logger { applicationName };
    std::unique_ptr<zarn::SingleInstanceGuard> instanceGuard;

    JUCE_DECLARE_NON_COPYABLE (Application)
};
