#pragma once

#include <juce_gui_extra/juce_gui_extra.h>
#include <zarn_widgets/zarn_widgets.h>

#include "Application/zarn_CommandIds.h"
#include "Checks/zarn_ServiceChecks.h"
#include "CloudProjects/zarn_CloudProjectsComponent.h"
#include "Codes/zarn_CodeGenerationContainer.h"
#include "Editor/zarn_EditorContainer.h"
#include "Entries/zarn_IndieDashboardComponent.h"
#include "Exports/Pages/zarn_ReportGeneratorWizard.h"
#include "Help/zarn_HelpContainer.h"
#include "Navigation/zarn_HeaderComponent.h"
#include "Navigation/zarn_NavigationBar.h"
#include "Profiles/zarn_LocalProfileManager.h"
#include "Settings/zarn_SettingsContainer.h"
#include "SignIn/zarn_AccountActionThread.h"
#include "SignIn/zarn_LoginContainer.h"

class MainWindow;

/**
    The main window's content. It owns every screen for the whole run and shows one at a time in
    a single viewport, under the sign-in screen until a user has signed in. It performs the
    screen-switching, sign-out and profile-picture commands, dims itself while an alert is open
    and runs the polling thread of the signed-in session.
*/
class MainComponent final : public juce::Component, public zarn::AlertWindow::OverlayTarget, public LoginContainer::Listener, public juce::ApplicationCommandTarget
{
public:
    MainComponent (MainWindow& window, juce::ApplicationCommandManager& commandManager);
    ~MainComponent() override;

    //==============================================================================
    /** Shows the screen of a show command (showEditor to showExports, showSettings, showHelp)
        in the viewport. The shown screen is asked to prepare to leave first; a refusal keeps
        it. Returns whether the screen is now shown (false while the shown one is still
        deciding). */
    bool showScreen (int showCommandId);

    /** The screen of a show command, or nullptr while that screen does not exist. */
    juce::Component* getScreen (int showCommandId) const;

    /** The screen shown in the viewport, or nullptr before the first. */
    juce::Component* getCurrentScreen() const noexcept { return currentScreen; }

    /** Shows the editor and opens the file there. */
    void openRinFile (const juce::File& file);

    /** Asks every screen in turn to prepare to leave (the program is quitting); proceed hears
        true once all agreed, false as soon as one refuses. */
    void prepareToQuit (std::function<void (bool)> proceed);

    /** What the screens ask of the user through; the native prompts unless replaced. */
    zarn::Prompts& getPrompts() noexcept;

    /** Replaces the prompts the screens use (tests); nullptr restores the native ones. The
        replacement must outlive its use here. */
    void setPrompts (zarn::Prompts* replacement) noexcept;

    /** Asks the editor whether its open RIN file may be left (the unsaved-changes question
        when it has changes); proceed receives the answer. */
    void confirmLeavingEditor (std::function<void (bool)> proceed);

    /** The "Zedaruv Edivuro" screen. */
    EditorContainer& getEditor() noexcept { return *editorScreen; }

    /** The "Cloud Projects" screen. */
    CloudProjectsComponent& getCloudProjects() noexcept { return *cloudProjectsScreen; }

    /** The "Generate Codes" screen. */
    CodeGenerationContainer& getGenerateCodes() noexcept { return *generateCodesScreen; }

    /** The "Exports" screen. */
    ReportGeneratorWizard& getExports() noexcept { return *exportsScreen; }

    //==============================================================================
    void loginComplete() override;

    /** Completion of the sign-out thread: forgets the session and shows the sign-in screen. */
    void logoutComplete();

    /** Starts the sign-out thread unless it is already running (CommandIds::logout uses the low
        priority, the header's "Logout" button the normal one). */
    void startSignOut (juce::Thread::Priority priority);

    void showOverlay() override;
    void hideOverlay() override;
    bool isOverlayShown() const noexcept { return overlayShown; }

    LoginContainer& getLoginContainer() noexcept { return *loginContainer; }

    /** The participant profiles saved on this computer, shared by the editor and settings. */
    zarn::LocalProfileManager& getSavedProfiles() noexcept { return savedProfiles; }
    HeaderComponent& getHeader() noexcept { return *header; }
    NavigationBar& getNavigationBar() noexcept { return *navigationBar; }
    ServiceChecks& getServiceChecks() noexcept { return *serviceChecks; }
    AccountActionThread& getSignOutThread() noexcept { return *signOutThread; }
    juce::TimeSliceThread& getPollingThread() noexcept { return pollingThread; }

    //==============================================================================
    /** Leads to the shown screen's own commands: keys pressed with the focus outside the
        screen (on the window, or in a drop-down list the window holds) reach them too. */
    juce::ApplicationCommandTarget* getNextCommandTarget() override;
    void getAllCommands (juce::Array<juce::CommandID>& commands) override;
    void getCommandInfo (juce::CommandID commandID, juce::ApplicationCommandInfo& result) override;
    bool perform (const juce::ApplicationCommandTarget::InvocationInfo& info) override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void paintOverChildren (juce::Graphics& g) override;

    /** The size the component takes for a display's user area: 100 px off each side (50 when
        the area is narrower than 1441 px) and 50 px off the top and bottom, at most
        1700 x 1200. */
    static juce::Rectangle<int> sizeForUserArea (juce::Rectangle<int> userArea);

    /** The width of the navigation column for a component width. */
    static int navigationWidthFor (int width);

private:
    struct ScreenEntry
    {
        int showCommandId;
        juce::String name;
        juce::Component* component;
        zarn::Screen* screen;
    };

    class FirstTimeRequestThread;
    class ForwardingPrompts;
    class ShownScreenCommands;

    const ScreenEntry* findScreen (int showCommandId) const;
    void display (const ScreenEntry& entry);
    void prepareToQuitFrom (size_t index, std::function<void (bool)> proceed);
    void layOutCurrentScreen();
    void tellLoadProblems();
    void setUpCloudProjects();
    void setUpGenerateCodes();
    void setUpExports();
    void resetNavigationHover();

    juce::ApplicationCommandManager& commandManager;
    MainWindow& mainWindow;
    zarn::LocalProfileManager savedProfiles;
    bool overlayShown = false;

    zarn::NativePrompts nativePrompts { *this };
    zarn::Prompts* prompts = &nativePrompts;
    std::unique_ptr<ForwardingPrompts> promptsForScreens;
    std::unique_ptr<ShownScreenCommands> shownScreenCommands;

    std::unique_ptr<LoginContainer> loginContainer;
    std::unique_ptr<HeaderComponent> header;
    juce::ImageButton headerShadow;
    std::unique_ptr<NavigationBar> navigationBar;
    std::unique_ptr<EditorContainer> editorScreen;
    std::unique_ptr<IndieDashboardComponent> uploadScreen;
    std::unique_ptr<SettingsContainer> settingsScreen;
    std::unique_ptr<HelpContainer> helpScreen;
    std::unique_ptr<CloudProjectsComponent> cloudProjectsScreen;
    std::unique_ptr<CodeGenerationContainer> generateCodesScreen;
    std::unique_ptr<ReportGeneratorWizard> exportsScreen;

    std::vector<ScreenEntry> screens;
    juce::Component* currentScreen = nullptr;
    int currentScreenCommand = 0;

    zarn::LightTheme theme;
    std::unique_ptr<AccountActionThread> signOutThread;
    juce::TimeSliceThread pollingThread { "VellomarPollingThread" };
    std::unique_ptr<FirstTimeRequestThread> firstTimeRequest;
    std::unique_ptr<ServiceChecks> serviceChecks;
    juce::Viewport viewport;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainComponent)
};
