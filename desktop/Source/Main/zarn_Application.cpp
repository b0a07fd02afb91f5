/*
 * Starts and ends the program: initialise sets up the service addresses, the single-instance
 * guard, the commands, the window and the menu model, in that order, and shutdown deletes the
 * window, the menu model and the guard. Files to open, from this start or another, go through
 * openRinFromCommandLine, which needs the main window. The quit command goes through requestQuit,
 * which asks first, and then systemRequestedQuit, which saves the settings and quits.
 */
#include "zarn_Application.h"

#include "Api/zarn_ApiWrapper.h"
#include "Application/zarn_CommandIds.h"
#include "Application/zarn_RinCommandLine.h"
#include "Config/zarn_LocalConfigStore.h"
#include "Main/zarn_MainComponent.h"
#include "zarn_MainWindow.h"

namespace
{
constexpr int tooltipDelayAfterCommandLine = 2500;
} // namespace

//==============================================================================
Application::MainMenuModel::MainMenuModel (juce::ApplicationCommandManager& manager) : commandManager (manager)
{
    setApplicationCommandManagerToWatch (&commandManager);
}

juce::StringArray Application::MainMenuModel::getMenuBarNames()
{
    return { "File", "Edit", "View", "Help" };
}

juce::PopupMenu Application::MainMenuModel::getMenuForIndex (int, const juce::String& menuName)
{
    juce::PopupMenu menu;

    // Items are added by command ID, so their text and enabled state come from the command
    // manager.
    const auto add = [&] (int commandId) { menu.addCommandItem (&commandManager, commandId); };

    if (menuName == "File")
    {
        add (CommandIds::newRin);
        menu.addSeparator();
        add (CommandIds::saveRin);
        add (CommandIds::saveRinAs);
        menu.addSeparator();
        add (CommandIds::loadRin);
        menu.addSeparator();
        add (CommandIds::createAlbumFromRin);
    }
    else if (menuName == "Edit")
    {
        add (CommandIds::showEditor);
    }
    else if (menuName == "View")
    {
        for (auto id : { CommandIds::showEditor, CommandIds::showUpload, CommandIds::showCloudProjects, CommandIds::showExports,
                         CommandIds::showSettings, CommandIds::showHelp })
            add (id);
    }
    else if (menuName == "Help")
    {
        add (CommandIds::showHelp);
    }

    return menu;
}

void Application::MainMenuModel::menuItemSelected (int commandId, int)
{
    // Asynchronous, so the menu's own call returns before the command runs.
    commandManager.invokeDirectly (commandId, true);
}

//==============================================================================
Application::Application()
{
    juce::Logger::setCurrentLogger (&logger);
}

Application::~Application()
{
    // JUCE keeps a plain pointer to the logger, which is a member here and is about to be
    // destroyed.
    juce::Logger::setCurrentLogger (nullptr);
}

const juce::String Application::getApplicationName() { return applicationName; }
const juce::String Application::getApplicationVersion() { return applicationVersion; }
bool Application::moreThanOneInstanceAllowed() { return true; }

void Application::initialise (const juce::String& commandLine)
{
    // Must come before applyTestServiceAddress, which builds its override from these defaults.
    zarn::ApiEndpoints::setServiceDefaults (ApiWrapper::buildSettingsEndpoints());

    const auto dataFolder = zarn::DataFolder::getProgramFolder();
    zarn::DataFolder::createPrivateFolder (dataFolder);

    instanceGuard = std::make_unique<zarn::SingleInstanceGuard> (zarn::SingleInstanceGuard::folderInside (dataFolder));

    // Another start's arguments arrive in this callback; until the main window exists,
    // openRinFromCommandLine ignores them.
    const auto role = instanceGuard->start (getCommandLineParameterArray(), [this] (const juce::StringArray& arguments) {
        if (! arguments.isEmpty())
            openRinFromCommandLine (arguments);
    });

    using Role = zarn::SingleInstanceGuard::Role;

    if (role == Role::handedOver)
    {
        juce::Logger::writeToLog ("Command line passed to the running instance.");
        instanceGuard.reset();
        quit();
        return;
    }

    if (role == Role::handOverFailed)
    {
        // Ending here would drop the file without a word: this start opens it itself.
        juce::Logger::writeToLog ("Another instance runs but did not take the command line; this one opens it.");
        std::fputs ("Another instance of the program is running but did not answer; opening here instead.\n", stderr);
        // Unlike a successful hand-over, this start goes on to build its own window, now without a
        // guard.
        instanceGuard.reset();
    }

    if (role == Role::unguarded)
        juce::Logger::writeToLog ("The single-instance folder is not private; running without the instance guard.");

    applyTestServiceAddress();

    testThread.startIfRequested (commandLine);

    // Made before the window and the menu model, because both are given a reference to it.
    commandManager = std::make_unique<juce::ApplicationCommandManager>();
    commandManager->registerAllCommandsForTarget (this);

    mainWindow = std::make_unique<MainWindow> (applicationName, *commandManager);
    mainWindow->setVisible (true);

    menuModel = std::make_unique<MainMenuModel> (*commandManager);

    if (commandLine.isNotEmpty())
    {
        openRinFromCommandLine (getCommandLineParameterArray());
        // Puts off the change of the tooltip delay until the message loop runs.
        triggerAsyncUpdate();
    }
}

void Application::shutdown()
{
    // Quitting after a hand-over also leads here, with no window made. Otherwise the content is
    // deleted while its window still exists.
    if (mainWindow != nullptr)
        mainWindow->deleteMainComponent();

    mainWindow.reset();
    // The menu model watches the command manager, and the order of the members would destroy the
    // manager first, so the model has to go here.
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

    // Both values are emptied before the save below, so a session that is not to persist is not
    // written out with its old values.
    if (! config.getShouldPersist())
    {
        config.setSessionId ({});
        config.setSessionToken ({});
    }

    // Also has to precede the save; without a session element or a window the position is not
    // stored.
    if (auto* session = config.getSessionElement(); session != nullptr && mainWindow != nullptr)
        session->setAttribute (LocalConfigStore::lastWindowPositionAttribute, mainWindow->getWindowStateAsString());

    config.save();
    quit();
}

bool Application::perform (const juce::ApplicationCommandTarget::InvocationInfo& info)
{
    // The base class would call systemRequestedQuit directly and skip the question about unsaved
    // changes.
    if (info.commandID == juce::StandardApplicationCommandIDs::quit)
    {
        requestQuit();
        return true;
    }

    return juce::JUCEApplication::perform (info);
}

void Application::requestQuit()
{
    auto* main = mainWindow != nullptr ? mainWindow->getMainComponent() : nullptr;

    if (main == nullptr)
    {
        systemRequestedQuit();
        return;
    }

    // The answer comes through a callback; if it is false, nothing more happens and the program
    // runs on.
    main->prepareToQuit ([this] (bool mayQuit) {
        if (mayQuit)
            systemRequestedQuit();
    });
}

void Application::openRinFromCommandLine (const juce::StringArray& arguments)
{
    const auto file = zarn::RinCommandLine::findRinFile (arguments);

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

    auto endpoints = zarn::ApiEndpoints::serviceDefaults();
    // The paths below are appended directly, so the base needs its closing slash.
    endpoints.siteBaseUrl = base.endsWithChar ('/') ? base : base + "/";
    endpoints.storageBaseUrl = endpoints.siteBaseUrl + "storage/";
    endpoints.splitSheetGatewayUrl = endpoints.siteBaseUrl + "split-sheets/";
    endpoints.allowsLoopbackHttp = true;

    // Only loopback addresses are accepted, so a shipped program talks to no other host.
    if (zarn::ApiEndpoints::setTestOverride (endpoints))
        zarn::setWebsiteBaseUrl (endpoints.siteBaseUrl);
    else
        juce::Logger::writeToLog ("Ignored a test service address that is not a loopback address.");
}
