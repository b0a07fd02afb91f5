/*
 * Runs the program from start to exit. Start-up first decides whether this process may continue or
 * must pass its arguments to a running one, and only then builds the command manager, the window
 * and the menu model, in that order. RIN paths from this command line, or from a later instance
 * through the guard's callback, end in the same method, which hands the first usable file to the
 * main component. A quit command asks the editor first and then goes through
 * systemRequestedQuit(), which stores the session and window state.
 */
#include "zarn_Application.h"

#include "Api/ApiEndpoints.h"
#include "Config/DataFolder.h"
#include "Config/LocalConfigStore.h"
#include "Main/zarn_MainComponent.h"
#include "zarn_MainWindow.h"
#include "zarn_RinCommandLine.h"

namespace
{
// Commands of the editor and the main component that the menus list.
enum MenuCommands
{
    // These values equal the ones in CommandIds; a menu entry finds its command by number alone,
    // so a change has to be made in both places.
    newRin = 0x300,
    saveRin = 0x301,
    saveRinAs = 0x302,
    loadRin = 0x303,
    createAlbumFromRin = 0x304,
    showEditor = 0x505,
    showUpload = 0x506,
    showCloudProjects = 0x507,
    showExports = 0x509,
    showSettings = 0x511,
    showHelp = 0x512
};

constexpr int tooltipDelayAfterCommandLine = 2500;
} // namespace

//==============================================================================
Application::MainMenuModel::MainMenuModel (juce::ApplicationCommandManager& manager) : commandManager (manager)
{
    // Watching the manager lets the menu bar refresh when the state of a command changes.
    setApplicationCommandManagerToWatch (&commandManager);
}

juce::StringArray Application::MainMenuModel::getMenuBarNames()
{
    return { "File", "Edit", "View", "Help" };
}

juce::PopupMenu Application::MainMenuModel::getMenuForIndex (int, const juce::String& menuName)
{
    juce::PopupMenu menu;

    const auto add = [&] (int commandId) { menu.addCommandItem (&commandManager, commandId); };

    if (menuName == "File")
    {
        add (newRin);
        menu.addSeparator();
        add (saveRin);
        add (saveRinAs);
        menu.addSeparator();
        add (loadRin);
        menu.addSeparator();
        add (createAlbumFromRin);
    }
    else if (menuName == "Edit")
    {
        add (showEditor);
    }
    else if (menuName == "View")
    {
        for (auto id : { showEditor, showUpload, showCloudProjects, showExports, showSettings, showHelp })
            add (id);
    }
    else if (menuName == "Help")
    {
        add (showHelp);
    }

    return menu;
}

void Application::MainMenuModel::menuItemSelected (int commandId, int)
{
    commandManager.invokeDirectly (commandId, true);
}

//==============================================================================
Application::Application()
{
    // JUCE keeps only a raw pointer to the logger, which is why the destructor clears it again.
    juce::Logger::setCurrentLogger (&logger);
}

Application::~Application()
{
    juce::Logger::setCurrentLogger (nullptr);
}

const juce::String Application::getApplicationName()    { return applicationName; }
const juce::String Application::getApplicationVersion() { return applicationVersion; }
// Returning true switches off JUCE's own instance check; the instance guard in initialise()
// decides instead.
bool Application::moreThanOneInstanceAllowed()          { return true; }

void Application::initialise (const juce::String& commandLine)
{
    const auto dataFolder = DataFolder::getProgramFolder();
    // The guard keeps its lock and socket in a folder inside this one, so this folder is made
    // first.
    DataFolder::createPrivateFolder (dataFolder);

    instanceGuard = std::make_unique<zarn::SingleInstanceGuard> (zarn::SingleInstanceGuard::folderInside (dataFolder));

    // The callback arrives later on the message thread. An empty list means the other start named
    // nothing to open.
    const auto role = instanceGuard->start (getCommandLineParameterArray(), [this] (const juce::StringArray& arguments)
    {
        if (! arguments.isEmpty())
            openRinFromCommandLine (arguments);
    });

    using Role = zarn::SingleInstanceGuard::Role;

    // In both cases another instance holds the lock, so this one ends before a window exists.
    // After a failed hand-over the arguments are only logged as not taken, not opened here.
    if (role == Role::handedOver || role == Role::handOverFailed)
    {
        juce::Logger::writeToLog (role == Role::handedOver ? "Command line passed to the running instance."
                                                           : "Another instance runs but did not take the command line.");
        instanceGuard.reset();
        quit();
        return;
    }

    if (role == Role::unguarded)
        juce::Logger::writeToLog ("The single-instance folder is not private; running without the instance guard.");

    // Done before the window is built, so that its screens start with the overridden addresses.
    applyTestServiceAddress();

    testThread.startIfRequested (commandLine);

    // The window and the menu model both hold a reference to this manager, so it has to exist
    // before them.
    commandManager = std::make_unique<juce::ApplicationCommandManager>();
    commandManager->registerAllCommandsForTarget (this);

    mainWindow = std::make_unique<MainWindow> (applicationName, *commandManager);
    mainWindow->setVisible (true);

    menuModel = std::make_unique<MainMenuModel> (*commandManager);

    if (commandLine.isNotEmpty())
    {
        // The parameter array is already split, so a path with spaces stays whole. The
        // asynchronous update postpones the tooltip change until the message loop runs.
        openRinFromCommandLine (getCommandLineParameterArray());
        triggerAsyncUpdate();
    }
}

void Application::shutdown()
{
    // The component goes before its window, and the guard last, so the lock is held until the
    // screens are gone. The null check covers a process that handed over and never had a window.
    if (mainWindow != nullptr)
        mainWindow->deleteMainComponent();

    mainWindow.reset();
    menuModel.reset();
    instanceGuard.reset();
}

void Application::anotherInstanceStarted (const juce::String& commandLine)
{
    if (commandLine.isNotEmpty())
        openRinFromCommandLine (commandLine);
}

void Application::systemRequestedQuit()
{
    juce::ModalComponentManager::getInstance()->cancelAllModalComponents();

    LocalConfigStore config;

    // Without the wish to stay signed in, the id and token are blanked before save() below, so the
    // stored configuration no longer holds them.
    if (! config.getShouldPersist())
    {
        config.setSessionId ({});
        config.setSessionToken ({});
    }

    // There may be no session element, or no window if start-up ended early; the position is then
    // left as it was.
    if (auto* session = config.getSessionElement(); session != nullptr && mainWindow != nullptr)
        session->setAttribute (LocalConfigStore::lastWindowPositionAttribute, mainWindow->getWindowStateAsString());

    config.save();
    quit();
}

bool Application::perform (const juce::ApplicationCommandTarget::InvocationInfo& info)
{
    // Taken here because the base class would answer this command with systemRequestedQuit()
    // directly, without asking the editor.
    if (info.commandID == juce::StandardApplicationCommandIDs::quit)
    {
        requestQuit();
        return true;
    }

    return juce::JUCEApplication::perform (info);
}

void Application::requestQuit()
{
    if (mainWindow != nullptr)
    {
        if (auto* main = mainWindow->getMainComponent())
        {
            // Quits only once the editor agrees; Cancel keeps the program running.
            main->confirmLeavingEditor ([] (bool proceed)
            {
                // The application is looked up again when the answer comes, instead of being
                // captured, since that may be after this method has returned.
                if (proceed)
                    if (auto* app = dynamic_cast<Application*> (juce::JUCEApplication::getInstance()))
                        app->systemRequestedQuit();
            });
            return;
        }
    }

    systemRequestedQuit();
}

void Application::openRinFromCommandLine (const juce::StringArray& arguments)
{
    const auto file = zarn::RinCommandLine::findRinFile (arguments);

    // A default File means no argument qualified; arguments that come without a window are
    // dropped.
    if (file == juce::File() || mainWindow == nullptr)
        return;

    if (auto* main = mainWindow->getMainComponent())
        main->openRinFile (file);
}

void Application::openRinFromCommandLine (const juce::String& commandLine)
{
    openRinFromCommandLine (zarn::RinCommandLine::split (commandLine));
}

void Application::handleAsyncUpdate()
{
    tooltipWindow.setMillisecondsBeforeTipAppears (tooltipDelayAfterCommandLine);
}

void Application::applyTestServiceAddress()
{
    const auto base = juce::SystemStats::getEnvironmentVariable (testServiceVariable, {});

    if (base.isEmpty())
        return;

    // Starting from the build settings keeps every field that is not replaced here. A base without
    // a final slash gets one, so base "X" gives "X/storage/" and "X/split-sheets/".
    ApiEndpoints endpoints = ApiEndpoints::fromBuildSettings();
    endpoints.siteBaseUrl = base.endsWithChar ('/') ? base : base + "/";
    endpoints.storageBaseUrl = endpoints.siteBaseUrl + "storage/";
    endpoints.splitSheetGatewayUrl = endpoints.siteBaseUrl + "split-sheets/";
    endpoints.allowsLoopbackHttp = true;

    // Only loopback addresses are accepted for plain http.
    if (ApiEndpoints::setTestOverride (endpoints))
        zarn::setWebsiteBaseUrl (endpoints.siteBaseUrl);
    else
        juce::Logger::writeToLog ("Ignored a test service address that is not a loopback address.");
}
