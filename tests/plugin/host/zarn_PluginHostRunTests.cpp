// The whole plug-in as a host runs it: the built bundle loaded, its editor opened and driven
// as a user drives it, signed in against the stand-in, saved and restored by the host.

#include "../Support/zarn_PluginScreenSteps.h"
#include "zarn_HostedPlugin.h"
#include "zarn_StandInService.h"
#include "zarn_TestSupport.h"
#include "../../zarn_rin/zarn_RinSchemaCheck.h"

#include <zarn_rin/zarn_rin.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
using zarn::test::pumpMessagesUntil;
using zarn::test::host::hostedStateHas;
using zarn::test::host::hostedTree;
using zarn::test::host::HostNotifications;
using zarn::test::host::hostStateOf;
using zarn::test::host::loadPlugin;
using zarn::test::host::probeOf;
using zarn::test::host::runPluginMessages;

/** A user at the plug-in's window: each step goes through the probe, then the message loop
    runs for a while, as between a user's actions. A step whose target is not there yet (a
    page still coming, a button not yet enabled) is tried again for a while, as a user waits. */
struct User
{
    /** Runs a step once; the answer goes to reply. */
    bool attempt (const juce::StringArray& words, juce::String& reply)
    {
        std::vector<char> answer (1 << 16);
        const bool done = probe != nullptr && probe->step (words.joinIntoString ("\t").toRawUTF8(), answer.data(), (int) answer.size());
        reply = juce::String::fromUTF8 (answer.data());
        return done;
    }

    /** Runs a step, waiting up to a few seconds for it to be possible (a step that never is
        fails the test), then what it posted. */
    juce::String ask (const juce::StringArray& words)
    {
        juce::String reply;
        const bool done = pumpMessagesUntil ([&] { return attempt (words, reply); });
        EXPECT_TRUE (done) << words.joinIntoString (" ") << ": " << reply;
        if (probe != nullptr)
            runPluginMessages (*probe);

        return reply;
    }

    void click (const juce::String& target) { ask ({ "click", target }); }
    void type (const juce::String& target, const juce::String& text) { ask ({ "type", target, text }); }
    void key (const juce::String& target, const juce::String& key) { ask ({ "key", target, key }); }
    void choose (const juce::String& target, const juce::String& item) { ask ({ "choose", target, item }); }
    juce::String text (const juce::String& target) { return ask ({ "text", target }); }
    juce::String tree (const juce::String& target = {}) { return ask ({ "tree", target }); }

    /** The IDs of the shown screens, once they are the expected ones (or after ten seconds). */
    juce::String screens (const juce::String& expected = {})
    {
        juce::String reply;
        pumpMessagesUntil ([&] { return attempt ({ "screens" }, reply) && (expected.isEmpty() || reply == expected); }, 10000);
        return reply;
    }

    /** Whether the target shows, without failing the test when it does not. */
    bool sees (const juce::String& target)
    {
        juce::String reply;
        return attempt ({ "text", target }, reply);
    }

    /** Waits (running the message loop) until the target shows. */
    bool waitFor (const juce::String& target, int milliseconds = 20000)
    {
        return pumpMessagesUntil ([&] { return sees (target); }, milliseconds);
    }

    void shot (const juce::String& name)
    {
        ask ({ "shot", zarn::test::screens::shotsFolder ("hosted-run").getChildFile (name + ".png").getFullPathName() });
    }

    EditorProbe* probe = nullptr;
};

/** The hosted plug-in with its editor open in a window of its own. */
struct HostedRun : public ::testing::Test
{
    void SetUp() override
    {
        removeSessionFiles();
        plugin = loadPlugin();
        ASSERT_NE (plugin, nullptr) << "could not load " << ZARN_PLUGIN_BUNDLE;
        user.probe = probeOf (*plugin);
        ASSERT_NE (user.probe, nullptr) << "the bundle was built without its editor probe";
    }

    void TearDown() override
    {
        if (plugin != nullptr)
        {
            closeEditor();
            std::vector<char> answer (256);
            user.probe->step ("service", answer.data(), (int) answer.size());
            plugin->releaseResources();
        }

        plugin.reset();
        removeSessionFiles();
    }

    void openEditor()
    {
        editor.reset (plugin->createEditorIfNeeded());
        ASSERT_NE (editor, nullptr);
        editor->addToDesktop (juce::ComponentPeer::windowIsTemporary);
        editor->setVisible (true);
        runPluginMessages (*plugin);
    }

    void closeEditor()
    {
        editor.reset();
        runPluginMessages (*plugin);
    }

    /** The window and the plug-in closed, and a new instance loaded, as a host reopens a project. */
    void loadANewInstance()
    {
        closeEditor();
        plugin->releaseResources();
        plugin.reset();
        plugin = loadPlugin();
        ASSERT_NE (plugin, nullptr);
        user.probe = probeOf (*plugin);
        ASSERT_NE (user.probe, nullptr);
    }

    /** The plug-in keeps its session in the user's data folder; tests leave none behind. */
    static void removeSessionFiles()
    {
        for (const auto& file : juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory)
                                    .findChildFiles (juce::File::findFiles, true, "session.ovd"))
            if (file.getParentDirectory().getFileName() == "QuenbrookPlus")
                file.deleteFile();
    }

    std::unique_ptr<juce::AudioPluginInstance> plugin;
    std::unique_ptr<juce::AudioProcessorEditor> editor;
    User user;
    zarn::test::StandInService service;
};

// Where the plug-in's buttons are: they are pictures, found by their place on their page.
const char* const next = "ImageButton@285,633,119,55";
const char* const menuButton = "ImageButton@362,29,28,26";

const char* const loginPath = "/api/account/quen-brook/token/request";
const char* const lookupPath = "/api/profile/quenbrook-lookup";

/** The desktop's file dialog, answered by a stand-in that names the given file. */
struct ScopedFileDialogAnswer
{
    explicit ScopedFileDialogAnswer (const juce::File& answer)
    {
        const auto dialog = folder.getChildFile ("zenity");
        dialog.replaceWithText ("#!/bin/sh\necho '" + answer.getFullPathName() + "'\n", false, false, "\n");
        dialog.setExecutePermission (true);
        oldPath = juce::SystemStats::getEnvironmentVariable ("PATH", {});
        ::setenv ("PATH", (folder.getFolder().getFullPathName() + ":" + oldPath).toRawUTF8(), 1);
    }

    ~ScopedFileDialogAnswer() { ::setenv ("PATH", oldPath.toRawUTF8(), 1); }

    zarn::test::TemporaryFolder folder;
    juce::String oldPath;
};

/** The export screen opened from the credit list's menu, its file export answered with the
    file; true once the screen says the export succeeded. */
bool exportThroughTheMenu (User& user, const juce::File& file)
{
    ScopedFileDialogAnswer dialog (file);
    user.click (juce::String ("CreditScreenComponent > ") + menuButton);
    user.click ("MenuComponent > ImageButton@58,130,99,28");

    if (! user.waitFor ("ExportSendComponent > "))
        return false;

    user.click ("ExportSendComponent > ImageButton@48,234,366,56");
    return user.waitFor ("ExportSendComponent > Export to .rin file successful!", 30000);
}

/** Expects the file to be valid RIN 1.1, or says why the check can't run here. */
void expectValidRin11 (const juce::File& file)
{
    zarn::test::RinSchemaCheck schema;

    if (const auto why = schema.whyUnavailable(); why.isNotEmpty())
        std::cout << "RIN schema check skipped: " << why << std::endl;
    else
        EXPECT_VALID_RIN11 (schema, file);
}

TEST_F (HostedRun, ASongAndTwoCreditsEnteredThroughTheScreensExportAndComeBackInANewInstance)
{
    openEditor();
    user.ask ({ "service", service.baseUrl() });
    ASSERT_EQ (user.screens ("CreditScreenComponent"), "CreditScreenComponent");

    // Signed in through the menu's login screen.
    service.reply ("POST", loginPath, zarn::test::StandInReply::json (200, R"({"email":"me@example.com","token":"tok-1"})"));
    user.click (juce::String ("CreditScreenComponent > ") + menuButton);
    user.click ("MenuComponent > ImageButton@88,612,276,46");
    ASSERT_TRUE (user.waitFor ("LoginComponent > LOGIN"));
    user.type ("LoginComponent > Enter Email", "me@example.com");
    user.type ("LoginComponent > Enter Password", "secret-123");
    user.shot ("login");
    user.click ("LoginComponent > ImageButton@126,490,200,60");
    ASSERT_EQ (user.screens ("CreditScreenComponent,MenuComponent"), "CreditScreenComponent,MenuComponent");
    ASSERT_EQ (service.requestCount(), 1u);
    juce::var login;
    ASSERT_TRUE (zarn::JsonText::parse (service.lastRequest().body, login).wasOk());
    EXPECT_EQ (login["email"].toString(), "me@example.com");
    user.shot ("signed-in-menu");
    user.click ("MenuComponent > ImageButton@377,38,17,17");

    // A credit: looked up, its profile taken, a studio with a role added, no union sessions.
    const auto enterCredit = [this] (const juce::String& address, const juce::String& legal, const juce::String& shown,
                                     const juce::String& role, const juce::String& studio, const juce::String& sessionType) {
        const auto shotName = address.upToFirstOccurrenceOf ("@", false, false);
        service.reply ("POST", lookupPath,
                       zarn::test::StandInReply::json (200, ("{\"legal_name\": \"" + legal + "\", \"aliases\": [\"" + shown + "\"]}").toStdString()));
        user.click ("CreditScreenComponent > ImageButton@266,633,134,55");
        user.type ("AddCreditScreenSearchComponent > Search", address);
        user.key ("AddCreditScreenSearchComponent > Search", "return");
        ASSERT_TRUE (user.waitFor ("AddCreditScreenSearchComponent > PROFILE FOUND"));
        EXPECT_TRUE (user.sees ("AddCreditScreenSearchComponent > CreditAddWidget#0 > " + legal));
        EXPECT_EQ (user.text ("AddCreditScreenSearchComponent > CreditAddWidget#0 > Label@59,181,250,32"), address);
        user.click ("AddCreditScreenSearchComponent > ToggleButton#0");
        user.shot ("search-" + shotName);
        user.click (juce::String ("AddCreditScreenSearchComponent > ") + next);

        ASSERT_EQ (user.screens ("AddCreditRolesComponent"), "AddCreditRolesComponent");
        EXPECT_EQ (user.text ("AddCreditRolesComponent > TextEditor#0"), shown);
        EXPECT_EQ (user.text ("AddCreditRolesComponent > TextEditor#1"), legal);
        user.click (juce::String ("AddCreditRolesComponent > ") + next);

        // NEXT waits for a studio with roles.
        ASSERT_EQ (user.screens ("RoleStudioDisplayComponent"), "RoleStudioDisplayComponent");
        EXPECT_TRUE (user.tree ("RoleStudioDisplayComponent > ").contains ("@285,633,119,55 disabled"));
        user.click ("RoleStudioDisplayComponent > ImageButton@342,550,44,45");
        ASSERT_EQ (user.screens ("AddStudioRolesComponent"), "AddStudioRolesComponent");
        user.type ("AddStudioRolesComponent > Enter Role", role);
        user.key ("AddStudioRolesComponent > Enter Role", "return");
        user.choose ("AddStudioRolesComponent > ComboBox#0", "Add new studio");
        user.type ("AddStudioRolesComponent > TextEditor@68,363,313,58", studio);
        user.choose ("AddStudioRolesComponent > CountryBox#0", "Canada");
        user.choose ("AddStudioRolesComponent > ComboBox@0,35,313,58", sessionType);
        user.shot ("studio-roles-" + shotName);
        user.click (juce::String ("AddStudioRolesComponent > ") + next);
        ASSERT_EQ (user.screens ("RoleStudioDisplayComponent"), "RoleStudioDisplayComponent");
        EXPECT_TRUE (user.sees ("RoleStudioDisplayComponent > " + (studio + " (" + sessionType + ")").toUpperCase()));
        user.shot ("studios-" + shotName);
        user.click (juce::String ("RoleStudioDisplayComponent > ") + next);

        ASSERT_EQ (user.screens ("UnionComponent"), "UnionComponent");
        user.choose ("UnionComponent > ComboBox#0", "No");
        user.shot ("union-" + shotName);
        user.click (juce::String ("UnionComponent > ") + next); // DONE
        ASSERT_EQ (user.screens ("CreditScreenComponent"), "CreditScreenComponent");
    };

    enterCredit ("ada@example.com", "Ada Lovelace", "Ada", "Mixing Engineer", "Echo Chamber", "Mixing");
    ASSERT_FALSE (HasFatalFailure());
    enterCredit ("ben@example.com", "Ben Ortiz", "Ben O.", "Mastering Engineer", "North Room", "Mastering");
    ASSERT_FALSE (HasFatalFailure());

    // The song and its artist, each confirmed with Return.
    user.type ("CreditScreenComponent > TextEditor@115,76,274,31", "Night Drive");
    user.key ("CreditScreenComponent > TextEditor@115,76,274,31", "return");
    user.type ("CreditScreenComponent > TextEditor@115,115,274,31", "The Lanterns");
    user.key ("CreditScreenComponent > TextEditor@115,115,274,31", "return");
    user.shot ("credit-list");
    const auto rows = user.tree ("CreditScreenComponent > CreditScreenWidget#0");
    EXPECT_TRUE (rows.contains ("text=\"Ada\"") && rows.contains ("text=\"Ben O.\"")) << rows;

    // Exported from the export screen into the file the desktop's dialog names.
    zarn::test::TemporaryFolder folder;
    const auto file = folder.getChildFile ("night-drive.rin");
    ASSERT_TRUE (exportThroughTheMenu (user, file));
    EXPECT_TRUE (user.sees ("ExportSendComponent > \"Night Drive\" shared by The Lanterns"));
    user.shot ("exported");

    // The file loads back through the RIN loader with the song and both credits, and is valid.
    const auto loaded = zarn::loadRinFile (file);
    ASSERT_TRUE (loaded.loaded) << loaded.error;
    const auto text = file.loadFileAsString();

    for (const auto* expected : { "Night Drive", "The Lanterns", "Ada Lovelace", "Ben Ortiz", "Echo Chamber", "North Room" })
        EXPECT_TRUE (text.contains (expected)) << expected;

    expectValidRin11 (file);

    // The host saves the project, closes the window and the plug-in, and opens both again.
    juce::MemoryBlock project;
    plugin->getStateInformation (project);
    loadANewInstance();
    ASSERT_FALSE (HasFatalFailure());
    plugin->setStateInformation (project.getData(), (int) project.getSize());
    runPluginMessages (*plugin);
    openEditor();

    EXPECT_EQ (user.screens ("CreditScreenComponent"), "CreditScreenComponent");
    EXPECT_TRUE (user.sees ("CreditScreenComponent > Night Drive"));
    EXPECT_TRUE (user.sees ("CreditScreenComponent > The Lanterns"));
    const auto restored = user.tree ("CreditScreenComponent > CreditScreenWidget#0");
    EXPECT_TRUE (restored.contains ("text=\"Ada\"") && restored.contains ("text=\"Ben O.\"")) << restored;
    user.shot ("credit-list-restored");

    // Exported again from the restored plug-in, the project comes out the same.
    const auto again = folder.getChildFile ("again.rin");
    ASSERT_TRUE (exportThroughTheMenu (user, again));

    const auto withoutHeader = [] (const juce::File& written) {
        const auto content = written.loadFileAsString();
        return content.upToFirstOccurrenceOf ("<FileHeader>", false, false) + content.fromFirstOccurrenceOf ("</FileHeader>", false, false);
    };
    EXPECT_EQ (withoutHeader (again), withoutHeader (file));
}

const char* const skipButton = "ImageButton@142,616,135,80";
const char* const logoButton = "ImageButton@57,23,36,35";

/** The rows of the project's union sessions in a host state's tree: studio, start and end. */
juce::StringArray sessionRowsOf (const juce::ValueTree& root)
{
    juce::StringArray rows;

    for (const auto& row : root.getChildWithName ("EditSongInfoGroup").getChildWithName ("SessionComponent"))
        rows.add (row["sessionStudio"].toString() + " " + row["sessionStartTime"].toString() + " - " + row["sessionEndTime"].toString());

    return rows;
}

// A union credit whose role is at a studio given no session type, with a union session entered
// on the credit's sessions page and one on the song's: exported from the export screen, valid
// RIN 1.1, and loaded from the menu into a new instance with the studio, its country, the role's
// link to it and both sessions' times.
TEST_F (HostedRun, AUnionCreditAtAStudioWithoutASessionTypeComesBackFromItsExportedFile)
{
    openEditor();
    ASSERT_EQ (user.screens ("CreditScreenComponent"), "CreditScreenComponent");
    user.type ("CreditScreenComponent > TextEditor@115,76,274,31", "Night Drive");
    user.key ("CreditScreenComponent > TextEditor@115,76,274,31", "return");
    user.type ("CreditScreenComponent > TextEditor@115,115,274,31", "The Lanterns");
    user.key ("CreditScreenComponent > TextEditor@115,115,274,31", "return");

    // The credit, typed in without a look-up; its role at a new studio, no session type chosen.
    user.click ("CreditScreenComponent > ImageButton@266,633,134,55");
    ASSERT_EQ (user.screens ("AddCreditScreenSearchComponent"), "AddCreditScreenSearchComponent");
    user.click (juce::String ("AddCreditScreenSearchComponent > ") + skipButton);
    ASSERT_EQ (user.screens ("AddCreditRolesComponent"), "AddCreditRolesComponent");
    user.type ("AddCreditRolesComponent > TextEditor#0", "Dee");
    user.type ("AddCreditRolesComponent > TextEditor#1", "Dee Kim");
    user.click (juce::String ("AddCreditRolesComponent > ") + next);
    ASSERT_EQ (user.screens ("RoleStudioDisplayComponent"), "RoleStudioDisplayComponent");
    user.click ("RoleStudioDisplayComponent > ImageButton@342,550,44,45");
    ASSERT_EQ (user.screens ("AddStudioRolesComponent"), "AddStudioRolesComponent");
    user.type ("AddStudioRolesComponent > Enter Role", "Drums");
    user.key ("AddStudioRolesComponent > Enter Role", "return");
    user.choose ("AddStudioRolesComponent > ComboBox#0", "Add new studio");
    user.type ("AddStudioRolesComponent > TextEditor@68,363,313,58", "Side Room");
    user.choose ("AddStudioRolesComponent > CountryBox#0", "France");
    user.shot ("untyped-studio-roles");
    user.click (juce::String ("AddStudioRolesComponent > ") + next);
    ASSERT_EQ (user.screens ("RoleStudioDisplayComponent"), "RoleStudioDisplayComponent");
    EXPECT_TRUE (user.sees ("RoleStudioDisplayComponent > SIDE ROOM (NONE)")) << user.tree ("RoleStudioDisplayComponent > ");
    user.click (juce::String ("RoleStudioDisplayComponent > ") + next);

    // A union member; a session on the credit's sessions page, its end moved on the row.
    ASSERT_EQ (user.screens ("UnionComponent"), "UnionComponent");
    user.choose ("UnionComponent > ComboBox#0", "Yes");
    user.click (juce::String ("UnionComponent > ") + next);
    ASSERT_EQ (user.screens ("UnionInfoComponent"), "UnionInfoComponent");
    user.click (juce::String ("UnionInfoComponent > ") + next);
    ASSERT_EQ (user.screens ("CreditSessionComponent"), "CreditSessionComponent");

    // A session at the studio added from a preset, then its times chosen on its row.
    const auto addSession = [this] (const juce::String& page, const juce::String& preset, int row, const juce::String& start,
                                    const juce::String& end) {
        user.click (page + " > ImageButton@352,140,46,46");
        user.choose (page + " > SessionPopupComponent#0 > ComboBox#0", "Side Room");
        user.choose (page + " > SessionPopupComponent#0 > ComboBox#1", preset);
        user.click (page + " > ImageButton@300,647,69,32"); // ADD TIME
        const auto rowBoxes = page + " > SessionsRow#" + juce::String (row) + " > ComboBox#";
        user.choose (rowBoxes + "0", start);
        user.choose (rowBoxes + "1", end);
    };

    addSession ("CreditSessionComponent", "10:00 AM - 1:00 PM", 0, "10:00 AM", "1:30 PM");
    user.shot ("credit-sessions");
    user.click ("CreditSessionComponent > DONE");
    ASSERT_EQ (user.screens ("CreditScreenComponent"), "CreditScreenComponent");

    // A second session on the song's sessions page, past midnight.
    user.click ("CreditScreenComponent > ImageButton@60,645,103,28"); // SONG INFO
    user.click ("CreditScreenComponent > CreditScreenPopup#0 > ImageButton@25,170,326,55");
    ASSERT_EQ (user.screens ("RecordLabelComponent"), "RecordLabelComponent");
    user.click (juce::String ("RecordLabelComponent > ") + next);
    ASSERT_EQ (user.screens ("SessionComponent"), "SessionComponent");
    addSession ("SessionComponent", "2:00 PM - 5:00 PM", 1, "10:15 PM", "2:00 AM");
    user.shot ("song-sessions");
    user.click (juce::String ("SessionComponent > ") + logoButton);
    ASSERT_EQ (user.screens ("CreditScreenComponent"), "CreditScreenComponent");

    const juce::StringArray entered { "Side Room 10:00 AM - 1:30 PM", "Side Room 10:15 PM - 2:00 AM" };
    ASSERT_EQ (sessionRowsOf (hostedTree (*plugin)), entered);

    // Exported from the export screen; the file is valid RIN 1.1.
    zarn::test::TemporaryFolder folder;
    const auto file = folder.getChildFile ("union.rin");
    ASSERT_TRUE (exportThroughTheMenu (user, file));
    expectValidRin11 (file);

    // A new instance loads the file from its menu, without exporting its empty project first.
    loadANewInstance();
    ASSERT_FALSE (HasFatalFailure());
    openEditor();
    {
        ScopedFileDialogAnswer dialog (file);
        user.click (juce::String ("CreditScreenComponent > ") + menuButton);
        user.click ("MenuComponent > ImageButton@58,186,35,28"); // LOAD
        user.click ("MenuComponent > ImageButton@103,647,21,32"); // no export first
        ASSERT_EQ (user.screens ("CreditScreenComponent"), "CreditScreenComponent");
        ASSERT_TRUE (user.waitFor ("CreditScreenComponent > Night Drive", 30000));
    }

    // The studio with its country, the role linked to it with no session type, the sessions.
    const auto tree = hostedTree (*plugin);
    const auto studio = tree.getChildWithName ("StudioGroup").getChildWithProperty ("studioName", "Side Room");
    ASSERT_TRUE (studio.isValid()) << tree.toXmlString();
    EXPECT_EQ (studio["countryOfStudio"].toString(), "France");

    juce::ValueTree credit;

    for (const auto& c : tree.getChildWithName ("CreditGroup"))
        if (c.getChildWithName ("RolesComponent")["nameToAppear"].toString() == "Dee")
            credit = c;

    ASSERT_TRUE (credit.isValid()) << tree.toXmlString();
    EXPECT_TRUE ((bool) credit["isUnion"]);
    const auto roles = credit.getChildWithName ("RolesComponent").getChildWithName ("StudioRolesComponent");
    EXPECT_EQ (roles["studioId"].toString(), studio["studioId"].toString());
    EXPECT_EQ (roles.getChildWithName ("RolesList").getChild (0).getType().toString(), "NONE");
    EXPECT_EQ (roles.getChildWithName ("RolesList").getChild (0)["role0"].toString(), "Drums");
    EXPECT_EQ (sessionRowsOf (tree), entered);

    // The song's sessions page shows the times.
    user.click ("CreditScreenComponent > ImageButton@60,645,103,28"); // SONG INFO
    user.click ("CreditScreenComponent > CreditScreenPopup#0 > ImageButton@25,170,326,55");
    user.click (juce::String ("RecordLabelComponent > ") + next);
    ASSERT_EQ (user.screens ("SessionComponent"), "SessionComponent");
    user.shot ("song-sessions-loaded");
    EXPECT_EQ (user.text ("SessionComponent > SessionsRow#0 > ComboBox#1"), "1:30 PM");
    EXPECT_EQ (user.text ("SessionComponent > SessionsRow#1 > ComboBox#0"), "10:15 PM");
}

/** A project as another instance saves it, on the given screen: a song, its artist, one
    credit (current, its address typed on the search page), a tempo and lyrics. */
juce::ValueTree projectTree (const juce::String& screen)
{
    juce::ValueTree root ("root");
    root.setProperty ("currentComponent", screen, nullptr);
    root.setProperty ("updatedSinceLastSend", false, nullptr);

    juce::ValueTree credits ("CreditGroup");
    credits.setProperty ("song", "Night Drive", nullptr);
    credits.setProperty ("artist", "The Lanterns", nullptr);
    credits.setProperty ("currentCreditUUID", "ada-1", nullptr);
    juce::ValueTree credit ("Credit");
    credit.setProperty ("creditUUID", "ada-1", nullptr);
    juce::ValueTree roles ("RolesComponent");
    roles.setProperty ("nameToAppear", "Ada", nullptr);
    credit.appendChild (roles, nullptr);
    juce::ValueTree address ("EmailComponent");
    address.setProperty ("email", "ada@example.com", nullptr);
    credit.appendChild (address, nullptr);
    credits.appendChild (credit, nullptr);
    root.appendChild (credits, nullptr);

    juce::ValueTree songInfo ("EditSongInfoGroup");
    songInfo.setProperty ("tempo", "120", nullptr);
    root.appendChild (songInfo, nullptr);
    juce::ValueTree lyrics ("LyricsGroup");
    lyrics.setProperty ("lyrics", "Restored lyrics", nullptr);
    root.appendChild (lyrics, nullptr);
    return root;
}

const char* const tempoBox = "RecordingInfo3Component > TextEditor@68,417,313,58";

TEST_F (HostedRun, ARestoreWithTheWindowOpenShowsTheProjectTakesItsEditsAndClosesWithoutOldText)
{
    openEditor();
    ASSERT_EQ (user.screens ("CreditScreenComponent"), "CreditScreenComponent");

    // Lyrics typed before the restore and not saved.
    const auto openLyrics = [this] {
        user.click ("CreditScreenComponent > ImageButton@60,645,103,28"); // SONG INFO
        user.click ("CreditScreenComponent > CreditScreenPopup#0 > ImageButton@25,230,326,55");
        ASSERT_EQ (user.screens ("LyricsComponent"), "LyricsComponent");
    };
    openLyrics();
    user.type ("LyricsComponent > Enter lyrics here", "Typed before");

    // The host restores a project saved on the details page.
    const auto project = hostStateOf (projectTree ("RecordingInfo3Component"));
    plugin->setStateInformation (project.getData(), (int) project.getSize());
    runPluginMessages (*plugin);
    ASSERT_EQ (user.screens ("RecordingInfo3Component"), "RecordingInfo3Component");
    EXPECT_EQ (user.text (tempoBox), "120");
    user.shot ("restored-details");

    // An edit there reaches the project and the host hears of it.
    HostNotifications notifications (*plugin);
    user.type (tempoBox, "128");
    user.click (juce::String ("RecordingInfo3Component > ") + next);
    ASSERT_EQ (user.screens ("CreditScreenComponent"), "CreditScreenComponent");
    EXPECT_TRUE (hostedStateHas (*plugin, "tempo=\"128\""));
    int offThread = 0;
    EXPECT_FALSE (notifications.take (offThread).isEmpty());

    // The credit list shows the restored song, artist and credit, and takes a new title.
    EXPECT_TRUE (user.sees ("CreditScreenComponent > Night Drive"));
    EXPECT_TRUE (user.sees ("CreditScreenComponent > The Lanterns"));
    EXPECT_TRUE (user.tree ("CreditScreenComponent > CreditScreenWidget#0").contains ("text=\"Ada\""));
    user.shot ("restored-list");
    user.click ("CreditScreenComponent > ClickableFieldComponent@115,76,274,31");
    user.type ("CreditScreenComponent > TextEditor@115,76,274,31", "Night Drive II");
    user.key ("CreditScreenComponent > TextEditor@115,76,274,31", "return");
    EXPECT_TRUE (hostedStateHas (*plugin, "song=\"Night Drive II\""));
    EXPECT_FALSE (notifications.take (offThread).isEmpty());

    // The lyrics page shows the restored lyrics; new text is typed and not saved.
    openLyrics();
    EXPECT_EQ (user.text ("LyricsComponent > Enter lyrics here"), "Restored lyrics");
    user.type ("LyricsComponent > Enter lyrics here", "Typed after");

    // Saved, restored again, the window closed: the project as it was restored.
    juce::MemoryBlock saved;
    plugin->getStateInformation (saved);
    plugin->setStateInformation (project.getData(), (int) project.getSize());
    runPluginMessages (*plugin);
    ASSERT_EQ (user.screens ("RecordingInfo3Component"), "RecordingInfo3Component");
    EXPECT_EQ (user.text (tempoBox), "120");
    closeEditor();

    EXPECT_TRUE (hostedStateHas (*plugin, "lyrics=\"Restored lyrics\""));
    EXPECT_TRUE (hostedStateHas (*plugin, "tempo=\"120\""));
    EXPECT_TRUE (hostedStateHas (*plugin, "song=\"Night Drive\""));
    EXPECT_FALSE (hostedStateHas (*plugin, "Typed"));

    // The save made between holds the edits.
    plugin->setStateInformation (saved.getData(), (int) saved.getSize());
    runPluginMessages (*plugin);
    EXPECT_TRUE (hostedStateHas (*plugin, "song=\"Night Drive II\""));
    EXPECT_TRUE (hostedStateHas (*plugin, "tempo=\"128\""));
}

// Each screen name a project can store, reopened signed in and signed out: the window opens on
// a page with a way on (an overlay's name opens the credit list), and the sign-in, where it
// shows, closes back onto a page.
TEST_F (HostedRun, EveryStoredScreenReopensOnAPageWithAWayOnSignedInAndOut)
{
    struct Case
    {
        const char* stored;
        const char* opens; // the screens shown
    };

    const Case cases[] = {
        { "CreditScreenComponent", "CreditScreenComponent" },
        { "AddCreditScreenSearchComponent", "AddCreditScreenSearchComponent" },
        { "AddCreditRolesComponent", "AddCreditRolesComponent" },
        { "RoleStudioDisplayComponent", "RoleStudioDisplayComponent" },
        { "AddStudioRolesComponent", "AddStudioRolesComponent" },
        { "RecordingStudioComponent", "RecordingStudioComponent" },
        { "UnionComponent", "UnionComponent" },
        { "UnionInfoComponent", "UnionInfoComponent" },
        { "CreditSessionComponent", "CreditSessionComponent" },
        { "SongwriterComponent", "SongwriterComponent" },
        { "RecordLabelComponent", "RecordLabelComponent" },
        { "SessionComponent", "SessionComponent" },
        { "SamplesComponent", "SamplesComponent" },
        { "RecordingInfo1Component", "RecordingInfo1Component" },
        { "RecordingInfo3Component", "RecordingInfo3Component" },
        { "LyricsComponent", "LyricsComponent" },
        { "NotesComponent", "CreditScreenComponent,NotesComponent" },
        { "ExportSendComponent", "ExportSendComponent" },
        { "LoginComponent", "CreditScreenComponent" },
        { "MenuComponent", "CreditScreenComponent" },
        { "ExitCreditScreen", "CreditScreenComponent" },
        { "DeleteCreditScreen", "CreditScreenComponent" },
        { "", "CreditScreenComponent" },
        { "ScreenOfALaterVersion", "CreditScreenComponent" },
    };

    service.reply ("POST", lookupPath, zarn::test::StandInReply::json (200, R"({"legal_name": "Ada Lovelace", "aliases": ["Ada"]})"));

    for (const bool signedIn : { true, false })
    {
        if (signedIn)
        {
            // Signed in once through the menu; the session stays for every reopen.
            service.reply ("POST", loginPath, zarn::test::StandInReply::json (200, R"({"email":"me@example.com","token":"tok-1"})"));
            openEditor();
            user.ask ({ "service", service.baseUrl() });
            user.click (juce::String ("CreditScreenComponent > ") + menuButton);
            user.click ("MenuComponent > ImageButton@88,612,276,46");
            user.type ("LoginComponent > Enter Email", "me@example.com");
            user.type ("LoginComponent > Enter Password", "secret-123");
            user.click ("LoginComponent > ImageButton@126,490,200,60");
            ASSERT_EQ (user.screens ("CreditScreenComponent,MenuComponent"), "CreditScreenComponent,MenuComponent");
            closeEditor();
        }
        else
        {
            removeSessionFiles();
        }

        for (const auto& c : cases)
        {
            SCOPED_TRACE (juce::String (signedIn ? "signed in, " : "signed out, ") + "stored \"" + c.stored + "\"");
            const auto project = hostStateOf (projectTree (c.stored));
            plugin->setStateInformation (project.getData(), (int) project.getSize());
            runPluginMessages (*plugin);
            openEditor();

            // A lookup the search page repeats, signed in, ends first.
            const auto shown = user.screens (c.opens);
            EXPECT_EQ (shown, c.opens);
            const auto page = shown.upToFirstOccurrenceOf (",", false, false);
            const auto controls = juce::StringArray::fromLines (user.tree (page + " > "));
            EXPECT_TRUE (std::any_of (controls.begin(), controls.end(), [] (const juce::String& line) {
                return line.trim().startsWith ("ImageButton") && ! line.endsWith (" disabled");
            })) << controls.joinIntoString ("\n");

            // The search page, signed out, asks for the sign-in over itself; CLOSE comes back.
            if (juce::String (c.stored) == "AddCreditScreenSearchComponent")
            {
                EXPECT_EQ (user.text ("AddCreditScreenSearchComponent > Search"), "ada@example.com");

                if (! signedIn)
                {
                    user.click ("AddCreditScreenSearchComponent > CreditAddWidget#0 > ImageButton@295,63,23,18");
                    EXPECT_EQ (user.screens ("AddCreditScreenSearchComponent,LoginComponent"), "AddCreditScreenSearchComponent,LoginComponent");
                    user.shot ("search-signed-out-login");
                    user.click ("LoginComponent > ImageButton@58,645,48,28");
                    EXPECT_EQ (user.screens ("AddCreditScreenSearchComponent"), "AddCreditScreenSearchComponent");

                    // Saved now and reopened: the same page again.
                    juce::MemoryBlock saved;
                    plugin->getStateInformation (saved);
                    closeEditor();
                    plugin->setStateInformation (saved.getData(), (int) saved.getSize());
                    runPluginMessages (*plugin);
                    openEditor();
                    EXPECT_EQ (user.screens ("AddCreditScreenSearchComponent"), "AddCreditScreenSearchComponent");
                }
            }

            closeEditor();
        }
    }
}
} // namespace
