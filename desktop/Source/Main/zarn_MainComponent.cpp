#include "zarn_MainComponent.h"

#include "Alerts/zarn_Alerts.h"
#include "Api/zarn_ApiWrapper.h"
#include "Codes/zarn_OpenDocumentCodes.h"
#include "Config/zarn_LocalConfigStore.h"
#include "Exports/Pages/zarn_HostedUnionPages.h"
#include "Navigation/zarn_EmbeddedPictures.h"
#include "Navigation/zarn_ScreenWidth.h"
#include "SignIn/zarn_LoginEvents.h"
#include "Threads/zarn_HttpRequestThread.h"
#include "Threads/zarn_ProgressWindowThread.h"
#include "zarn_MainWindow.h"

namespace
{
constexpr int maximumWidth = 1700;
constexpr int maximumHeight = 1200;
constexpr int headerHeight = 65;
// Screens that don't say how narrow they may go are never laid out narrower.
constexpr int usualScreenWidth = 1000;
constexpr int shadowBottom = 85;
constexpr int shadowHeight = 21;
const juce::Colour overlayColour = zarn::Palette::windowShade;

struct CommandText
{
    int id;
    const char* shortName;
    const char* category;
    const char* description;
};

juce::String siteDomain()
{
    auto domain = zarn::getWebsiteBaseUrl().fromFirstOccurrenceOf ("://", false, false);
    return domain.upToFirstOccurrenceOf ("/", false, false);
}

// Waits for a thread to end without ever killing it in the middle of a request.
void stopWithoutKilling (juce::Thread& thread)
{
    thread.signalThreadShouldExit();
    thread.waitForThreadToExit (-1);
}
} // namespace

//==============================================================================
/** Tells the service, once after each sign-in, that the program has been used; the reply is
    not read. */
class MainComponent::FirstTimeRequestThread final : public juce::Thread
{
public:
    FirstTimeRequestThread() : juce::Thread ("anonymous") {}
    ~FirstTimeRequestThread() override { stopWithoutKilling (*this); }

    void run() override { ApiWrapper::getFromModel ("users", "first-time", false, {}, nullptr, true); }
};

//==============================================================================
/** Hands the screens one lasting reference that always reaches the current prompts. */
class MainComponent::ForwardingPrompts final : public zarn::Prompts
{
public:
    explicit ForwardingPrompts (MainComponent& ownerComponent) : owner (ownerComponent) {}

    void chooseFileToOpen (const FileRequest& r, FileCallback f) override { owner.prompts->chooseFileToOpen (r, std::move (f)); }
    void chooseFilesToOpen (const FileRequest& r, FilesCallback f) override { owner.prompts->chooseFilesToOpen (r, std::move (f)); }
    void chooseFileToSave (const FileRequest& r, FileCallback f) override { owner.prompts->chooseFileToSave (r, std::move (f)); }
    void chooseFolder (const FileRequest& r, FileCallback f) override { owner.prompts->chooseFolder (r, std::move (f)); }
    void ask (const zarn::AlertWindow& q, AnswerCallback f) override { owner.prompts->ask (q, std::move (f)); }
    void tell (const zarn::AlertWindow& n, std::function<void()> f) override { owner.prompts->tell (n, std::move (f)); }

private:
    MainComponent& owner;
};

//==============================================================================
MainComponent::MainComponent (MainWindow& window, juce::ApplicationCommandManager& manager)
    : commandManager (manager), mainWindow (window), promptsForScreens (std::make_unique<ForwardingPrompts> (*this))
{
    juce::LookAndFeel::setDefaultLookAndFeel (&theme);

    // Every progress window passes the application's keys on (quitting among them).
    ProgressWindowThread::setApplicationCommands (&commandManager);

    loginContainer = std::make_unique<LoginContainer> (this, this, &commandManager);
    header = std::make_unique<HeaderComponent> (commandManager);
    navigationBar = std::make_unique<NavigationBar> (commandManager);
    editorScreen = std::make_unique<EditorContainer> (commandManager, savedProfiles, *promptsForScreens);
    uploadScreen = std::make_unique<IndieDashboardComponent> (commandManager, *promptsForScreens);
    settingsScreen = std::make_unique<SettingsContainer> (savedProfiles, *promptsForScreens);
    helpScreen = std::make_unique<HelpContainer>();
    screens.push_back ({ CommandIds::showEditor, "Zedaruv Edivuro", editorScreen.get(), editorScreen.get() });
    screens.push_back ({ CommandIds::showUpload, "Indie Upload", uploadScreen.get(), uploadScreen.get() });
    screens.push_back ({ CommandIds::showSettings, "Settings", settingsScreen.get(), settingsScreen.get() });
    screens.push_back ({ CommandIds::showHelp, "Help", helpScreen.get(), helpScreen.get() });
    setUpCloudProjects();
    setUpGenerateCodes();
    setUpExports();
    serviceChecks = std::make_unique<ServiceChecks> (*this, "vellomar", JUCE_APPLICATION_VERSION_STRING);
    header->getLogoutButton().onClick = [this] { startSignOut (juce::Thread::Priority::normal); };
    signOutThread = std::make_unique<AccountActionThread> (this, this, AccountActionThread::logout);
    signOutThread->completion = [this] { logoutComplete(); };

    addKeyListener (commandManager.getKeyMappings());
    commandManager.registerAllCommandsForTarget (this);

    addAndMakeVisible (viewport);
    EmbeddedPictures::setUpShadow (headerShadow, EmbeddedPictures::headerShadow());
    addAndMakeVisible (headerShadow);
    addAndMakeVisible (*header);
    addAndMakeVisible (*navigationBar);
    addAndMakeVisible (*loginContainer);

    HttpRequestThread::setSessionTarget (this);

    setBufferedToImage (true);

    juce::Rectangle<int> size;

    if (auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay())
        size = sizeForUserArea (display->userArea);

    setSize (size.getWidth(), size.getHeight());
    serviceChecks->start();

    // Settings or profiles that couldn't be read were kept as they are; the user hears of it
    // once the window is up (and after a test has put in its prompts).
    juce::MessageManager::callAsync ([safe = juce::Component::SafePointer<MainComponent> (this)] {
        if (safe != nullptr)
            safe->tellLoadProblems();
    });
}

void MainComponent::tellLoadProblems()
{
    juce::StringArray problems;
    problems.add (LocalConfigStore::takeLoadProblem());
    problems.add (savedProfiles.getLoadProblem());
    problems.removeEmptyStrings();

    if (! problems.isEmpty())
        getPrompts().tell (zarn::AlertWindow ("Saved Data Not Read", problems.joinIntoString ("\n\n")));
}

MainComponent::~MainComponent()
{
    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
    juce::ModalComponentManager::getInstance()->cancelAllModalComponents();

    if (HttpRequestThread::getSessionTarget() == this)
        HttpRequestThread::setSessionTarget (nullptr);

    if (ProgressWindowThread::getApplicationCommands() == &commandManager)
        ProgressWindowThread::setApplicationCommands (nullptr);

    stopWithoutKilling (*signOutThread);
    serviceChecks.reset();
    firstTimeRequest.reset();
    zarn::SignedInUser::deleteInstance();
    stopWithoutKilling (pollingThread);
    pollingThread.removeTimeSliceClient (&cloudProjectsScreen->getNotifier());

    removeKeyListener (commandManager.getKeyMappings());
    viewport.setViewedComponent (nullptr, false);
    exportsScreen.reset();
    generateCodesScreen.reset();
    uploadScreen.reset();
    editorScreen.reset();
}

//==============================================================================
juce::Rectangle<int> MainComponent::sizeForUserArea (juce::Rectangle<int> userArea)
{
    const auto sideMargin = userArea.getWidth() >= 1441 ? 100 : 50;
    const auto width = juce::jlimit (0, maximumWidth, userArea.getWidth() - 2 * sideMargin);
    const auto height = juce::jlimit (0, maximumHeight, userArea.getHeight() - 2 * 50);
    return { width, height };
}

int MainComponent::navigationWidthFor (int width)
{
    return width / 100 < 13 ? 180 : juce::jmin (240, (width / 100) * 15);
}

zarn::Prompts& MainComponent::getPrompts() noexcept
{
    return *promptsForScreens;
}

void MainComponent::setPrompts (zarn::Prompts* replacement) noexcept
{
    prompts = replacement != nullptr ? replacement : &nativePrompts;
}

const MainComponent::ScreenEntry* MainComponent::findScreen (int showCommandId) const
{
    for (auto& screen : screens)
        if (screen.showCommandId == showCommandId)
            return &screen;

    return nullptr;
}

juce::Component* MainComponent::getScreen (int showCommandId) const
{
    auto* screen = findScreen (showCommandId);
    return screen != nullptr ? screen->component : nullptr;
}

void MainComponent::prepareToQuit (std::function<void (bool)> proceed)
{
    prepareToQuitFrom (0, std::move (proceed));
}

void MainComponent::prepareToQuitFrom (size_t index, std::function<void (bool)> proceed)
{
    if (index >= screens.size())
    {
        proceed (true);
        return;
    }

    screens[index].screen->prepareToLeave ([self = juce::Component::SafePointer<MainComponent> (this), index,
                                            proceed = std::move (proceed)] (bool mayLeave) mutable {
        if (self != nullptr && mayLeave)
            self->prepareToQuitFrom (index + 1, std::move (proceed));
        else
            proceed (false);
    });
}

void MainComponent::confirmLeavingEditor (std::function<void (bool)> proceed)
{
    editorScreen->prepareToLeave (std::move (proceed));
}

bool MainComponent::showScreen (int showCommandId)
{
    auto* entry = findScreen (showCommandId);

    if (entry == nullptr)
        return false;

    auto* current = findScreen (currentScreenCommand);

    if (current == nullptr || current == entry)
    {
        display (*entry);
        return true;
    }

    auto shown = std::make_shared<bool> (false);

    // Until the shown screen agrees to be left, its button stays the selected one.
    navigationBar->setSelectedCommand (currentScreenCommand);

    current->screen->prepareToLeave ([self = juce::Component::SafePointer<MainComponent> (this), showCommandId, shown] (bool mayLeave) {
        if (self == nullptr)
            return;

        if (! mayLeave)
        {
            self->navigationBar->setSelectedCommand (self->currentScreenCommand);
            return;
        }

        if (auto* next = self->findScreen (showCommandId))
        {
            self->display (*next);
            *shown = true;
        }
    });

    return *shown;
}

void MainComponent::display (const ScreenEntry& entry)
{
    // Shown again while it is shown, a screen stays as it is, and so does the title it gave
    // (the Exports wizard names the page it is on).
    const auto alreadyShown = currentScreen == entry.component && viewport.getViewedComponent() == entry.component;

    viewport.setViewedComponent (entry.component, false);
    currentScreen = entry.component;
    currentScreenCommand = entry.showCommandId;

    if (! alreadyShown)
        header->setTitle (entry.name, entry.showCommandId == CommandIds::showExports ? "Beta" : "");

    navigationBar->setSelectedCommand (entry.showCommandId);

    layOutCurrentScreen();
    resized();
    resetNavigationHover();
}

// A button covered while the mouse left it (by the sign-in screen or a question) would keep
// its hover look.
void MainComponent::resetNavigationHover()
{
    for (int i = 0; i < NavigationBar::numButtons; ++i)
        zarn::resetMouseHover (navigationBar->getButton (i));
}

void MainComponent::setUpCloudProjects()
{
    cloudProjectsScreen = std::make_unique<CloudProjectsComponent> (*promptsForScreens);
    screens.push_back ({ CommandIds::showCloudProjects, "Cloud Projects", cloudProjectsScreen.get(), cloudProjectsScreen.get() });

    cloudProjectsScreen->onOpenRinFile = [this] (const juce::File& file) { openRinFile (file); };

    const auto showDot = [this] (bool shown) {
        if (auto* button = navigationBar->getButtonForCommand (CommandIds::showCloudProjects))
        {
            button->setNotificationShown (shown);
            button->repaint();
        }
    };

    cloudProjectsScreen->onNewReceivedProjects = [showDot] { showDot (true); };
    cloudProjectsScreen->onReceivedProjectsSeen = [showDot] { showDot (false); };
}

void MainComponent::setUpGenerateCodes()
{
    generateCodesScreen = std::make_unique<CodeGenerationContainer> (*promptsForScreens);
    screens.push_back ({ CommandIds::showGenerateCodes, "Generate Codes", generateCodesScreen.get(), generateCodesScreen.get() });

    // The editor's copy of a file that just got codes takes them too, so its next save keeps them.
    generateCodesScreen->getGenerator().onCodesWritten = [this] (const juce::String& path, const CodesToWrite& codes) {
        giveCodesToOpenDocument (editorScreen->getState(), path, codes);
    };
    generateCodesScreen->getGenerator().writeFile = [this] (const juce::String& path, const std::function<juce::Result()>& write) {
        return editorScreen->getState().writeListedFile (path, write);
    };
}

void MainComponent::setUpExports()
{
    exportsScreen = std::make_unique<ReportGeneratorWizard> (*promptsForScreens, makeUnionReportPages (*promptsForScreens));
    screens.push_back ({ CommandIds::showExports, "Exports", exportsScreen.get(), exportsScreen.get() });

    exportsScreen->onTitleChanged = [this] (const juce::String& title) {
        if (currentScreen == exportsScreen.get())
            header->setTitle (title, "Beta");
    };
}

void MainComponent::openRinFile (const juce::File& file)
{
    juce::Logger::writeToLog ("Opening RIN file " + file.getFullPathName());
    invokeDirectly (CommandIds::showEditor, true);
    editorScreen->openRinFile (file.getFullPathName(), true, true);
}

//==============================================================================
void MainComponent::loginComplete()
{
    logLoginEvent ("Login process complete.");

    firstTimeRequest = std::make_unique<FirstTimeRequestThread>();
    firstTimeRequest->startThread();

    loginContainer->setVisible (false);

    // Straight to this component: through the command manager the command would go to
    // whatever holds the keyboard focus, which at start may be the closing "Loading..." window.
    invokeDirectly (CommandIds::showEditor, false);

    auto user = loginContainer->getUser();
    header->setUserName (user.name + " " + user.lastName);
    zarn::SignedInUser::setUser (std::move (user));

    pollingThread.addTimeSliceClient (&cloudProjectsScreen->getNotifier());
    pollingThread.startThread();
}

void MainComponent::logoutComplete()
{
    {
        LocalConfigStore config;
        config.setSessionId ({});
        config.setSessionToken ({});
        config.setShouldPersist (false);
        config.save();
    }

    zarn::SignedInUser::setUser ({});
    header->setProfileImage ({});
    header->setUserName ({});

    if (getScreen (CommandIds::showEditor) != nullptr)
        invokeDirectly (CommandIds::showEditor, true);

    if (editorScreen->hasOpenRinFiles())
        editorScreen->closeAllRinFiles();

    loginContainer->setVisible (true);
    loginContainer->toFront (false);

    stopWithoutKilling (pollingThread);
}

void MainComponent::startSignOut (juce::Thread::Priority priority)
{
    if (! signOutThread->isThreadRunning())
        signOutThread->launchThread (priority);
}

//==============================================================================
void MainComponent::showOverlay()
{
    overlayShown = true;
    repaint();
}

void MainComponent::hideOverlay()
{
    overlayShown = false;
    repaint();
}

//==============================================================================
/** The shown screen's own commands, ending the chain: the screen leads back to this component,
    so nothing here leads anywhere but to the application. */
class MainComponent::ShownScreenCommands final : public juce::ApplicationCommandTarget
{
public:
    explicit ShownScreenCommands (MainComponent& ownerToUse) : owner (ownerToUse) {}

    juce::ApplicationCommandTarget* getNextCommandTarget() override { return nullptr; }

    void getAllCommands (juce::Array<juce::CommandID>& commands) override
    {
        if (auto* screen = shown())
            screen->getAllCommands (commands);
    }

    void getCommandInfo (juce::CommandID commandID, juce::ApplicationCommandInfo& result) override
    {
        if (auto* screen = shown())
            screen->getCommandInfo (commandID, result);
    }

    bool perform (const InvocationInfo& info) override
    {
        auto* screen = shown();
        return screen != nullptr && screen->perform (info);
    }

private:
    juce::ApplicationCommandTarget* shown() const
    {
        // Under the sign-in screen no screen takes keys.
        if (owner.loginContainer != nullptr && owner.loginContainer->isVisible())
            return nullptr;

        return dynamic_cast<juce::ApplicationCommandTarget*> (owner.currentScreen);
    }

    MainComponent& owner;
};

juce::ApplicationCommandTarget* MainComponent::getNextCommandTarget()
{
    if (shownScreenCommands == nullptr)
        shownScreenCommands = std::make_unique<ShownScreenCommands> (*this);

    return shownScreenCommands.get();
}

void MainComponent::getAllCommands (juce::Array<juce::CommandID>& commands)
{
    using namespace CommandIds;
    commands.addArray ({ setProfileImage, logout, showLoginScreen, showEditor, showUpload, showCloudProjects,
                         showGenerateCodes, showExports, showSettings, showHelp });
}

void MainComponent::getCommandInfo (juce::CommandID commandID, juce::ApplicationCommandInfo& result)
{
    static const CommandText texts[] = {
        { CommandIds::logout, "Logout", "General", "Logs the current user out, displaying the login screen" },
        { CommandIds::showLoginScreen, "Show Login Screen", "View", "Displays the login window" },
        { CommandIds::showEditor, "Show Editor", "View", "Create and edit RIN files to upload" },
        { CommandIds::showUpload, "Show Upload", "View", "Upload your credits to " },
        { CommandIds::showCloudProjects, "Show Cloud Projects", "View", "View and update your sent and received projects" },
        { CommandIds::showGenerateCodes, "Show Generate Codes", "View", "Generate GRid and ISRC identifier codes" },
        { CommandIds::showExports, "Show Exports", "View", "Create reports to display your credits" },
        { CommandIds::showSettings, "Show Settings", "View", "Customize your Vellomar settings" },
        { CommandIds::showHelp, "Show Help", "View", "Helpful information and resources" },
        { CommandIds::setProfileImage, "Set Profile Image", "General", "Sets the profile image for the current user" },
    };

    for (auto& text : texts)
    {
        if (text.id != commandID)
            continue;

        juce::String description (text.description);

        if (commandID == CommandIds::showUpload)
            description << siteDomain();

        result.setInfo (text.shortName, description, text.category, 0);

        // A screen whose part of the program is not built yet can't be shown.
        const auto isShowCommand = commandID >= CommandIds::showEditor && commandID <= CommandIds::showHelp;
        result.setActive (! isShowCommand || findScreen (commandID) != nullptr);
        return;
    }
}

bool MainComponent::perform (const juce::ApplicationCommandTarget::InvocationInfo& info)
{
    switch (info.commandID)
    {
        case CommandIds::logout:
            startSignOut (juce::Thread::Priority::low);
            return true;

        case CommandIds::showLoginScreen:
            loginContainer->setVisible (true);
            loginContainer->toFront (false);
            return true;

        case CommandIds::showEditor:
        case CommandIds::showUpload:
        case CommandIds::showCloudProjects:
        case CommandIds::showGenerateCodes:
        case CommandIds::showExports:
        case CommandIds::showSettings:
        case CommandIds::showHelp:
            showScreen (info.commandID);
            return true;

        case CommandIds::setProfileImage:
        {
            const auto path = loginContainer->getUser().localImagePath;
            header->setProfileImage (juce::File::isAbsolutePath (path) ? juce::File (path) : juce::File());
            return true;
        }

        default:
            return false;
    }
}

//==============================================================================
void MainComponent::resized()
{
    const auto width = getWidth();
    const auto height = getHeight();
    const auto navigation = juce::jmin (width, navigationWidthFor (width));
    const auto top = juce::jmin (height, headerHeight);

    navigationBar->setBounds (0, 0, navigation, height);
    header->setBounds (navigation, 0, width - navigation, top);

    // The shadow starts under the navigation bar's last column and ends 20 px into the screen.
    const auto shadowEnd = juce::jmin (height, shadowBottom);
    const auto shadowH = juce::jmin (shadowEnd, shadowHeight);
    headerShadow.setBounds (navigation - 1, shadowEnd - shadowH, width - navigation + 1, shadowH);
    viewport.setBounds (navigation, top, width - navigation, height - top);
    layOutCurrentScreen();

    loginContainer->setBounds (getLocalBounds());
}

void MainComponent::layOutCurrentScreen()
{
    if (currentScreen == nullptr)
        return;

    const auto viewWidth = viewport.getWidth();
    const auto viewHeight = viewport.getHeight();
    const auto scrollBar = viewport.getScrollBarThickness();

    auto contentHeight = viewHeight;

    if (auto* page = dynamic_cast<zarn::ViewportChild*> (currentScreen))
        contentHeight = juce::jmax (page->getContentHeight(), viewHeight);

    auto* narrow = dynamic_cast<ScreenWidth*> (currentScreen);
    const auto narrowest = narrow != nullptr ? narrow->getNarrowestWidth() : usualScreenWidth;
    auto contentWidth = juce::jmax (viewWidth, narrowest);

    if (contentHeight > viewHeight)
        contentWidth -= scrollBar;

    if (narrow != nullptr)
        contentWidth = juce::jmax (contentWidth, narrowest);

    // A page's texts wrap: its height is asked again at the width it gets.
    if (auto* page = dynamic_cast<zarn::ViewportChild*> (currentScreen); page != nullptr && contentWidth != currentScreen->getWidth())
    {
        currentScreen->setSize (contentWidth, currentScreen->getHeight());
        contentHeight = juce::jmax (contentHeight, page->getContentHeight());
    }

    if (contentWidth > viewWidth)
        contentHeight -= scrollBar;

    currentScreen->setSize (contentWidth, contentHeight);
}

void MainComponent::paint (juce::Graphics& g)
{
    g.fillAll (zarn::Palette::lightGrey);
}

void MainComponent::paintOverChildren (juce::Graphics& g)
{
    if (overlayShown)
        g.fillAll (overlayColour);
}
