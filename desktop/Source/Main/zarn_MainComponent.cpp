#include "zarn_MainComponent.h"

#include "Alerts/zarn_Alerts.h"
#include "Api/ApiWrapper.h"
#include "Application/zarn_MainWindow.h"
#include "Config/LocalConfigStore.h"
#include "SignIn/zarn_LoginEvents.h"
#include "Threads/zarn_HttpRequestThread.h"

namespace
{
constexpr int maximumWidth = 1700;
constexpr int maximumHeight = 1200;
constexpr int headerHeight = 65;
constexpr juce::uint32 overlayColour = 0xCC000000;
constexpr juce::uint32 pageBackground = 0xFFE9E9E9;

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

//==============================================================================
// What the screens ask of the user, shown with the framework's file choosers and alert boxes
// while this component is dimmed.
class NativePrompts final : public zarn::Prompts
{
public:
    explicit NativePrompts (juce::Component& ownerToUse) : owner (ownerToUse) {}

    void chooseFileToOpen (const FileRequest& request, FileCallback onChosen) override
    {
        launch (request, juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles,
                [onChosen] (const juce::FileChooser& chooser) { onChosen (chooser.getResult()); });
    }

    void chooseFilesToOpen (const FileRequest& request, FilesCallback onChosen) override
    {
        launch (request, juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles
                             | juce::FileBrowserComponent::canSelectMultipleItems,
                [onChosen] (const juce::FileChooser& chooser) { onChosen (chooser.getResults()); });
    }

    void chooseFileToSave (const FileRequest& request, FileCallback onChosen) override
    {
        launch (request, juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles
                             | juce::FileBrowserComponent::warnAboutOverwriting,
                [onChosen] (const juce::FileChooser& chooser) { onChosen (chooser.getResult()); });
    }

    void chooseFolder (const FileRequest& request, FileCallback onChosen) override
    {
        launch (request, juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectDirectories,
                [onChosen] (const juce::FileChooser& chooser) { onChosen (chooser.getResult()); });
    }

    void ask (const zarn::AlertWindow& question, AnswerCallback onAnswer) override
    {
        auto* target = zarn::AlertWindow::findOverlayTarget (&owner);

        if (target != nullptr)
            target->showOverlay();

        // Each button answers its own number; Escape (and closing the box) answers 0.
        auto* box = new zarn::ActionAlertWindow (question.title, question.message, juce::MessageBoxIconType::InfoIcon,
                                                 owner.getTopLevelComponent());
        box->addButton (new zarn::PrimaryActionButton (question.button1), 1, juce::KeyPress (juce::KeyPress::returnKey));
        box->addButton (new zarn::SecondaryActionButton (question.button2), 2);

        if (question.button3.isNotEmpty())
            box->addButton (new zarn::SecondaryActionButton (question.button3), 3);

        box->setEscapeKeyCancels (true);
        box->enterModalState (true, new zarn::AlertWindow::HideOverlayCallback (target, std::move (onAnswer)), true);
    }

    void tell (const zarn::AlertWindow& notice, std::function<void()> onClosed) override
    {
        zarn::AlertWindow::showAsync (notice, &owner, &owner, std::move (onClosed));
    }

private:
    void launch (const FileRequest& request, int flags, std::function<void (const juce::FileChooser&)> onResult)
    {
        chooser = std::make_unique<juce::FileChooser> (request.title, request.initialLocation, request.patterns);
        chooser->launchAsync (flags, std::move (onResult));
    }

    juce::Component& owner;
    std::unique_ptr<juce::FileChooser> chooser;
};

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
MainComponent::MainComponent (MainWindow& window, juce::ApplicationCommandManager& manager)
    : commandManager (manager), mainWindow (window)
{
    juce::LookAndFeel::setDefaultLookAndFeel (&theme);

    loginContainer = std::make_unique<LoginContainer> (this, this, &commandManager);
    header = std::make_unique<HeaderComponent> (commandManager);
    navigationBar = std::make_unique<NavigationBar> (commandManager);
    prompts = std::make_unique<NativePrompts> (*this);
    editorScreen = std::make_unique<EditorContainer> (commandManager, savedProfiles, *prompts);
    settingsScreen = std::make_unique<SettingsContainer> (savedProfiles);
    helpScreen = std::make_unique<HelpContainer>();
    screens.push_back ({ showEditor, "Zedaruv Edivuro", editorScreen.get() });
    screens.push_back ({ showSettings, "Settings", settingsScreen.get() });
    screens.push_back ({ showHelp, "Help", helpScreen.get() });
    serviceChecks = std::make_unique<ServiceChecks> (*this, "vellomar", JUCE_APPLICATION_VERSION_STRING);
    header->getLogoutButton().onClick = [this] { startSignOut (juce::Thread::Priority::normal); };
    signOutThread = std::make_unique<AccountActionThread> (this, this, AccountActionThread::logout);
    signOutThread->completion = [this] { logoutComplete(); };

    addKeyListener (commandManager.getKeyMappings());
    commandManager.registerAllCommandsForTarget (this);

    addAndMakeVisible (viewport);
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
}

MainComponent::~MainComponent()
{
    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
    juce::ModalComponentManager::getInstance()->cancelAllModalComponents();

    if (HttpRequestThread::getSessionTarget() == this)
        HttpRequestThread::setSessionTarget (nullptr);

    stopWithoutKilling (*signOutThread);
    serviceChecks.reset();
    firstTimeRequest.reset();
    zarn::SignedInUser::deleteInstance();
    stopWithoutKilling (pollingThread);

    removeKeyListener (commandManager.getKeyMappings());
    viewport.setViewedComponent (nullptr, false);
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

const MainComponent::Screen* MainComponent::findScreen (int showCommandId) const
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

void MainComponent::setPrompts (std::unique_ptr<zarn::Prompts> newPrompts)
{
    prompts = std::move (newPrompts);
    editorScreen->setPrompts (*prompts);
}

void MainComponent::confirmLeavingEditor (std::function<void (bool)> proceed)
{
    editorScreen->prepareToLeave (std::move (proceed));
}

bool MainComponent::showScreen (int showCommandId)
{
    auto* screen = findScreen (showCommandId);

    if (screen == nullptr)
        return false;

    if (currentScreenCommand == showEditor && showCommandId != showEditor && editorScreen->hasUnsavedInput())
    {
        // The editor asks first; until it answers the current screen stays marked.
        navigationBar->setSelectedCommand (currentScreenCommand);
        juce::Component::SafePointer<MainComponent> safe (this);

        confirmLeavingEditor ([safe, showCommandId] (bool proceed)
        {
            if (safe == nullptr)
                return;

            if (auto* target = safe->findScreen (showCommandId); proceed && target != nullptr)
                safe->showScreenNow (*target);
            else
                safe->navigationBar->setSelectedCommand (safe->currentScreenCommand);
        });

        return currentScreenCommand == showCommandId;
    }

    showScreenNow (*screen);
    return true;
}

void MainComponent::showScreenNow (const Screen& screen)
{
    viewport.setViewedComponent (screen.component, false);
    currentScreen = screen.component;
    currentScreenCommand = screen.showCommandId;
    header->setTitle (screen.name, screen.showCommandId == showExports ? "Beta" : "");
    navigationBar->setSelectedCommand (screen.showCommandId);

    layOutCurrentScreen();
    resized();
}

void MainComponent::openRinFile (const juce::File& file)
{
    juce::Logger::writeToLog ("Opening RIN file " + file.getFullPathName());
    commandManager.invokeDirectly (showEditor, true);
    editorScreen->openRinFile (file.getFullPathName(), true, true);
}

//==============================================================================
void MainComponent::loginComplete()
{
    logLoginEvent ("Login process complete.");

    firstTimeRequest = std::make_unique<FirstTimeRequestThread>();
    firstTimeRequest->startThread();

    loginContainer->setVisible (false);
    commandManager.invokeDirectly (showEditor, false);

    auto user = loginContainer->getUser();
    header->setUserName (user.name + " " + user.lastName);
    zarn::SignedInUser::setUser (std::move (user));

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

    if (getScreen (showEditor) != nullptr)
        commandManager.invokeDirectly (showEditor, true);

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
juce::ApplicationCommandTarget* MainComponent::getNextCommandTarget()
{
    return dynamic_cast<juce::ApplicationCommandTarget*> (&mainWindow);
}

void MainComponent::getAllCommands (juce::Array<juce::CommandID>& commands)
{
    commands.addArray ({ setProfileImage, logout, showLoginScreen, showEditor, showUpload, showCloudProjects,
                         showGenerateCodes, showExports, showSettings, showHelp });
}

void MainComponent::getCommandInfo (juce::CommandID commandID, juce::ApplicationCommandInfo& result)
{
    static const CommandText texts[] = {
        { logout, "Logout", "General", "Logs the current user out, displaying the login screen" },
        { showLoginScreen, "Show Login Screen", "View", "Displays the login window" },
        { showEditor, "Show Editor", "View", "Create and edit RIN files to upload" },
        { showUpload, "Show Upload", "View", "Upload your credits to " },
        { showCloudProjects, "Show Cloud Projects", "View", "View and update your sent and received projects" },
        { showGenerateCodes, "Show Generate Codes", "View", "Generate GRid and ISRC identifier codes" },
        { showExports, "Show Exports", "View", "Create reports to display your credits" },
        { showSettings, "Show Settings", "View", "Customize your Vellomar settings" },
        { showHelp, "Show Help", "View", "Helpful information and resources" },
        { setProfileImage, "Set Profile Image", "General", "Sets the profile image for the current user" },
    };

    for (auto& text : texts)
    {
        if (text.id != commandID)
            continue;

        juce::String description (text.description);

        if (commandID == showUpload)
            description << siteDomain();

        result.setInfo (text.shortName, description, text.category, 0);

        // A screen whose part of the program is not built yet can't be shown.
        const auto isShowCommand = commandID >= showEditor && commandID <= showHelp;
        result.setActive (! isShowCommand || findScreen (commandID) != nullptr);
        return;
    }
}

bool MainComponent::perform (const juce::ApplicationCommandTarget::InvocationInfo& info)
{
    switch (info.commandID)
    {
        case logout:
            startSignOut (juce::Thread::Priority::low);
            return true;

        case showLoginScreen:
            loginContainer->setVisible (true);
            loginContainer->toFront (false);
            return true;

        case showEditor:
        case showUpload:
        case showCloudProjects:
        case showGenerateCodes:
        case showExports:
        case showSettings:
        case showHelp:
            showScreen (info.commandID);
            return true;

        case setProfileImage:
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

    auto contentWidth = juce::jmax (viewWidth, 1000);

    if (contentHeight > viewHeight)
        contentWidth -= scrollBar;

    if (contentWidth > viewWidth)
        contentHeight -= scrollBar;

    currentScreen->setSize (contentWidth, contentHeight);
}

void MainComponent::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (pageBackground));
}

void MainComponent::paintOverChildren (juce::Graphics& g)
{
    if (overlayShown)
        g.fillAll (juce::Colour (overlayColour));
}
