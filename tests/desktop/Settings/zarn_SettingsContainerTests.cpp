/*
 * Drives the settings screen as a user would: tests click its buttons, run the message loop and
 * then look at the configuration store, the profile manager or the alerts that were shown.
 * Scripted prompts take the place of file choosers, questions and notices; a test queues the
 * answers before the click that needs them and reads back what was asked. The default
 * configuration file is shared by all tests and is deleted around each fixture test. Further tests
 * check the layout, also at a very small size, and the title line.
 */
#include "Settings/zarn_SettingsContainer.h"

#include "Config/zarn_LocalConfigStore.h"
#include "zarn_ScriptedPrompts.h"
#include "zarn_ShellTestHelpers.h"
#include "zarn_TestSupport.h"

#include <gtest/gtest.h>

namespace
{
struct SettingsFixture : public ::testing::Test
{
    SettingsFixture()
    {
        LocalConfigStore::getDefaultFile().deleteFile();
        // The layout test counts on this width: its 900 wide boxes are 1000 less a margin of 50 on
        // each side.
        window.setSize (1000, 700);
        window.addAndMakeVisible (settings);
        settings.setBounds (window.getLocalBounds());
        window.addToDesktop (0);
        window.setVisible (true);
    }

    ~SettingsFixture() override
    {
        // Open alerts go first, then the remaining messages are delivered while the window, the
        // prompts and the screen still exist.
        zarn::test::dismissAllAlerts();
        zarn::test::runPostedMessages();
        window.removeFromDesktop();
        // Leaves no stored choice for the next test, whose settings member is built before its
        // constructor body runs and deletes the file.
        LocalConfigStore::getDefaultFile().deleteFile();
    }

    void useChooser (const juce::File& file) { prompts.queueFile (file); }

    bool alertShown (const juce::String& title)
    {
        // Clearing the notices afterwards makes the next call wait for a new alert, even one with
        // the same title. When no alert is expected, the wait runs to its full limit.
        const auto shown = zarn::test::pumpMessagesUntil ([&] { return prompts.notices.contains (title); }, 3000);
        prompts.notices.clear();
        zarn::test::runPostedMessages();
        return shown;
    }

    // Makes a new store for each call, so the tests do not rely on an object that was read
    // earlier.
    static juce::String storedFolder() { return LocalConfigStore().getRinDirectory(); }

    // The order of these members matters: profiles takes its paths from folder, and settings takes
    // profiles and prompts. Destruction runs the other way, so settings goes before everything it
    // refers to.
    zarn::test::TemporaryFolder folder;
    zarn::LocalProfileManager profiles { folder.getChildFile ("LocalProfiles.ovd"), folder.getChildFile ("Profiles.ovd") };
    juce::Component window;
    zarn::test::ScriptedPrompts prompts;
    SettingsContainer settings { profiles, prompts };
};

zarn::LocalProfile makeProfile (const juce::String& name)
{
    return zarn::LocalProfile::createFromParticipant (name, zarn::Participant());
}
} // namespace

TEST_F (SettingsFixture, EveryFolderChoiceRoundTripsThroughTheConfigurationStore)
{
    auto& box = settings.getDefaultFolderComponent();
    const auto home = juce::File::getSpecialLocation (juce::File::userHomeDirectory).getFullPathName();

    // With nothing stored, neither choice is ticked, so the screen does not present a default as
    // if the user had picked it.
    EXPECT_FALSE (box.getHomeFolderChoice().getToggleState());
    EXPECT_FALSE (box.getFolderChoice().getToggleState());
    EXPECT_TRUE (box.getFolderField().isEmpty());

    box.getHomeFolderChoice().triggerClick();
    // triggerClick() only posts the click, so the store changes once messages run. The result of
    // the wait is not used, because the check after it also prints the value that was found.
    zarn::test::pumpMessagesUntil ([&] { return storedFolder() == home; });
    EXPECT_EQ (storedFolder(), home);

    // An empty field stores an empty folder; typed text is stored as it stands.
    box.getFolderChoice().triggerClick();
    zarn::test::pumpMessagesUntil ([&] { return storedFolder().isEmpty(); });
    EXPECT_EQ (storedFolder(), "");
    EXPECT_FALSE (box.getHomeFolderChoice().getToggleState());

    // Covers a plain path, a relative one that must not be checked or completed, and one with
    // characters that could break the stored form.
    for (auto* typed : { "/music/sessions", "relative/not checked", "/tmp/with \"quotes\" & <angles>" })
    {
        SCOPED_TRACE (typed);
        box.getFolderField().setText (typed);
        // The choice is already ticked from the step before. Clicking it again must still store
        // the new text.
        box.getFolderChoice().triggerClick();
        zarn::test::pumpMessagesUntil ([&] { return storedFolder() == typed; });
        EXPECT_EQ (storedFolder(), typed);
    }

    box.getHomeFolderChoice().triggerClick();
    zarn::test::pumpMessagesUntil ([&] { return storedFolder() == home; });
    EXPECT_EQ (storedFolder(), home);
    EXPECT_TRUE (box.getHomeFolderChoice().getToggleState());
    EXPECT_FALSE (box.getFolderChoice().getToggleState());

    // A new screen, as after a restart, shows the stored choice ticked.
    {
        SettingsContainer again (profiles, prompts);
        EXPECT_TRUE (again.getDefaultFolderComponent().getHomeFolderChoice().getToggleState());
        EXPECT_FALSE (again.getDefaultFolderComponent().getFolderChoice().getToggleState());
        // The stored home folder shows only as the ticked choice; its path is not copied into the
        // field.
        EXPECT_TRUE (again.getDefaultFolderComponent().getFolderField().isEmpty());
    }

    box.getFolderField().setText ("/music/sessions");
    box.getFolderChoice().triggerClick();
    zarn::test::pumpMessagesUntil ([&] { return storedFolder() == "/music/sessions"; });

    SettingsContainer again (profiles, prompts);
    EXPECT_FALSE (again.getDefaultFolderComponent().getHomeFolderChoice().getToggleState());
    EXPECT_TRUE (again.getDefaultFolderComponent().getFolderChoice().getToggleState());
    EXPECT_EQ (again.getDefaultFolderComponent().getFolderField().getText(), "/music/sessions");
    // Building a screen sets its choices and its field, and this must not write to the store or
    // alter the stored folder.
    EXPECT_EQ (storedFolder(), "/music/sessions");
}

TEST_F (SettingsFixture, BrowsingFillsTheFieldButStoresNothingUntilTheChoiceIsClicked)
{
    auto& box = settings.getDefaultFolderComponent();
    box.getHomeFolderChoice().triggerClick();
    zarn::test::runPostedMessages();
    // The home folder was just stored, so an early write by the browse button would show as a
    // change from this value.
    const auto before = storedFolder();

    prompts.queueFile (folder.getFolder());
    box.getBrowseButton().triggerClick();
    zarn::test::pumpMessagesUntil ([&] { return box.getFolderField().getText().isNotEmpty(); });

    EXPECT_EQ (box.getFolderField().getText(), folder.getFolder().getFullPathName());
    EXPECT_EQ (storedFolder(), before);

    // A cancelled chooser must leave the folder picked before in the field, not empty it.
    prompts.queueFile ({});
    box.getBrowseButton().triggerClick();
    zarn::test::runPostedMessages();
    EXPECT_EQ (box.getFolderField().getText(), folder.getFolder().getFullPathName());

    box.getFolderChoice().triggerClick();
    zarn::test::pumpMessagesUntil ([&] { return storedFolder() != before; });
    EXPECT_EQ (storedFolder(), folder.getFolder().getFullPathName());
}

TEST_F (SettingsFixture, WithoutProfilesExportAndDeleteSayNoneWereFoundAndImportStillAsks)
{
    // Queued before the first click although only the import should use it. If the export asked
    // for a file, it would be listed in filesAsked.
    useChooser ({});

    settings.getProfilesComponent().getExportButton().triggerClick();
    EXPECT_TRUE (alertShown ("No profiles found"));
    settings.getProfilesComponent().getDeleteButton().triggerClick();
    EXPECT_TRUE (alertShown ("No profiles found"));
    EXPECT_TRUE (prompts.filesAsked.isEmpty());
    // Delete must not ask for confirmation when there is nothing to delete.
    EXPECT_TRUE (prompts.questions.isEmpty());

    // Cancelling the import chooser shows nothing.
    settings.getProfilesComponent().getImportButton().triggerClick();
    zarn::test::runPostedMessages();
    EXPECT_EQ (prompts.filesAsked.size(), 1);
    EXPECT_FALSE (alertShown ("Completed"));
}

TEST_F (SettingsFixture, ExportImportAndDeleteReportThroughTheirAlerts)
{
    bool saved = false;
    profiles.addProfile (makeProfile ("Session Bassist"), [&saved] (bool ok) { saved = ok; });
    // The callback writes to a local variable, so the test waits for it here. The profile is also
    // stored before the buttons are used.
    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return saved; }));

    // A successful export says nothing.
    const auto exported = folder.getChildFile ("export.ovd");
    useChooser (exported);
    settings.getProfilesComponent().getExportButton().triggerClick();
    zarn::test::pumpMessagesUntil ([&] { return exported.existsAsFile(); });
    EXPECT_TRUE (exported.existsAsFile());
    EXPECT_FALSE (alertShown ("Profiles could not be exported"));

    // An ordinary file takes the place of the target folder. No file can be created below it,
    // whatever rights the user has, so the export has to fail.
    const auto notAFolder = folder.getChildFile ("a file");
    notAFolder.replaceWithText ("x");
    useChooser (notAFolder.getChildFile ("export.ovd"));
    settings.getProfilesComponent().getExportButton().triggerClick();
    EXPECT_TRUE (alertShown ("Profiles could not be exported"));

    // The file holds a profile that is already in the list. The import still counts as completed,
    // and the check further down finds one profile, not two.
    useChooser (exported);
    settings.getProfilesComponent().getImportButton().triggerClick();
    EXPECT_TRUE (alertShown ("Completed"));

    const auto notProfiles = folder.getChildFile ("not.ovd");
    // Well-formed XML with another root element, so it is the kind of file that is refused here
    // and not its syntax.
    notProfiles.replaceWithText ("<Something/>");
    useChooser (notProfiles);
    settings.getProfilesComponent().getImportButton().triggerClick();
    EXPECT_TRUE (alertShown ("Profiles could not be imported"));

    prompts.queueAnswer (2);
    settings.getProfilesComponent().getDeleteButton().triggerClick();
    zarn::test::runPostedMessages();
    // Comparing the whole list shows that the question was asked exactly once. Answer 2 keeps the
    // profiles, and answer 1 below deletes them.
    EXPECT_EQ (prompts.questions, juce::StringArray { "All profiles will be deleted" });
    EXPECT_EQ (profiles.getProfiles().size(), 1);

    prompts.queueAnswer (1);
    settings.getProfilesComponent().getDeleteButton().triggerClick();
    EXPECT_TRUE (alertShown ("Profiles have been deleted"));
    EXPECT_TRUE (profiles.getProfiles().isEmpty());
}

TEST_F (SettingsFixture, LaysOutItsBoxesAndNeverGivesThemANegativeSize)
{
    EXPECT_EQ (settings.getName(), "Settings");
    EXPECT_EQ (settings.getProfilesComponent().getBounds(), juce::Rectangle<int> (50, 50, 900, 125));
    // The second box starts 25 below the first: 50 + 125 + 25 = 200.
    EXPECT_EQ (settings.getDefaultFolderComponent().getBounds(), juce::Rectangle<int> (50, 200, 900, 175));

    auto& profileBox = settings.getProfilesComponent();
    EXPECT_EQ (profileBox.getExportButton().getBounds(), juce::Rectangle<int> (50, 60, 170, 40));
    // The buttons stand 10 apart: 50 + 170 + 10 = 230, and then 230 + 170 + 10 = 410.
    EXPECT_EQ (profileBox.getImportButton().getBounds(), juce::Rectangle<int> (230, 60, 170, 40));
    EXPECT_EQ (profileBox.getDeleteButton().getBounds(), juce::Rectangle<int> (410, 60, 170, 40));

    auto& folderBox = settings.getDefaultFolderComponent();
    EXPECT_EQ (folderBox.getFolderChoice().getBounds(), juce::Rectangle<int> (50, 100, 300, 25));
    EXPECT_EQ (folderBox.getBrowseButton().getBounds(), juce::Rectangle<int> (800, 100, 50, 25));
    // The field fills what the other two leave: the choice ends at 50 + 300 = 350 and the browse
    // button starts at 800, which gives a width of 450.
    EXPECT_EQ (folderBox.getFolderField().getBounds(), juce::Rectangle<int> (350, 100, 450, 25));
    EXPECT_EQ (folderBox.getHomeFolderChoice().getBounds(), juce::Rectangle<int> (50, 65, 800, 25));

    // Too small for the margins: 80 - 2 * 50 would be -20 and must become 0. In height 160 - 2 *
    // 50 = 60 is left, so the first box shrinks from 125 to 60 and the second gets nothing.
    settings.setSize (80, 160);
    EXPECT_EQ (settings.getProfilesComponent().getBounds(), juce::Rectangle<int> (50, 50, 0, 60));
    EXPECT_EQ (settings.getDefaultFolderComponent().getHeight(), 0);
    EXPECT_GE (profileBox.getExportButton().getWidth(), 0);
    EXPECT_GE (folderBox.getFolderField().getWidth(), 0);
}

TEST (SettingsContainer, TheTitleLineNamesTheProgramAndItsVersion)
{
    // Only the start is compared, which leaves the text after the last dash open. The version is
    // spelled out, so this line has to change together with the program's version.
    EXPECT_TRUE (SettingsContainer::getTitleLine().startsWith ("Orvane Trellisk - Version 4.1.2 - "));
}
