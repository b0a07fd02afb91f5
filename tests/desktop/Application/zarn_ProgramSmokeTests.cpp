// Starts the real program on an X display of its own, pointed at the stand-in service: it signs
// in through the form as a user would (with "Keep me logged in" cleared), a screenshot of its main window goes into the build
// folder, a second start hands over and ends, and Ctrl+Q quits it cleanly.

#include "Main/zarn_Application.h"
#include "Application/zarn_SingleInstanceGuard.h"
#include "Config/zarn_LocalConfigStore.h"

#include "zarn_StandInService.h"
#include "zarn_TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>

using zarn::test::StandInReply;

namespace
{
juce::File buildFolder()
{
    return juce::File::getSpecialLocation (juce::File::currentExecutableFile).getParentDirectory().getParentDirectory();
}

juce::File findProgram()
{
    for (const auto& entry : juce::RangedDirectoryIterator (buildFolder().getChildFile ("desktop/OrvaneTrellisk_artefacts"),
                                                            true, "Orvane Trellisk", juce::File::findFiles))
        return entry.getFile();

    return {};
}

bool haveTools()
{
    juce::ChildProcess which;
    return which.start (juce::StringArray { "sh", "-c", "command -v xvfb-run && command -v xdotool && command -v import" })
        && which.waitForProcessToFinish (10000) && which.getExitCode() == 0;
}

bool hasRequest (const zarn::test::StandInService& service, const std::string& path)
{
    for (auto& r : service.requests())
        if (r.path == path)
            return true;

    return false;
}

// The stand-in answers the sign-in of "grace@example.com" and the program is pointed at it.
void answerSignIn (zarn::test::StandInService& service)
{
    service.reply ("POST", "/api/account/login", StandInReply::json (200, R"({"response_code": 200,
        "user": {"id": "7", "name": "Grace", "last_name": "Hopper", "thumbnail_path": ""}, "token": "tok-7"})"));
    service.reply ("GET", "/api/users/first-time", StandInReply::json (200, "{}"));

    ::setenv (Application::testServiceVariable, service.baseUrl().c_str(), 1);
}

// Runs a driving script under a display of its own and reports the sign-in once the program
// has made it, by creating the marker file the script waits for.
void runDriver (const zarn::test::StandInService& service, const juce::StringArray& arguments, const juce::File& signedIn)
{
    // -noreset: the script's short xdotool runs must not reset the server between them.
    juce::StringArray command { "xvfb-run", "-a", "-s", "-noreset -screen 0 1920x1200x24" };
    command.addArray (arguments);

    juce::ChildProcess driver;
    ASSERT_TRUE (driver.start (command, 0));

    EXPECT_TRUE (zarn::test::pumpMessagesUntil ([&] { return hasRequest (service, "/api/users/first-time"); }, 30000))
        << "the program did not sign in";
    signedIn.create();

    ASSERT_TRUE (driver.waitForProcessToFinish (60000));
    EXPECT_EQ (driver.getExitCode(), 0u) << "10 and up: the step of the driving script that failed";
}

// The real program against a stand-in service that answers the sign-in.
class ProgramSmoke : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE (haveTools()) << "xvfb-run, xdotool and ImageMagick are installed by scripts/setup";

        program = findProgram();
        ASSERT_TRUE (program.existsAsFile()) << "build the OrvaneTrellisk target first";

        LocalConfigStore::getDefaultFile().deleteFile();
        answerSignIn (service);
    }

    void TearDown() override
    {
        ::unsetenv (Application::testServiceVariable);
        LocalConfigStore::getDefaultFile().deleteFile();
    }

    juce::File program;
    zarn::test::StandInService service;
    zarn::test::TemporaryFolder temp;
};
} // namespace

TEST_F (ProgramSmoke, StartsSignsInShowsItsMainWindowHandsOverASecondStartAndQuits)
{
    // A file that can be read: one that can't would leave a notice open over the window.
    const auto song = temp.getChildFile ("song.rin");
    ASSERT_TRUE (zarn::saveRinFile (zarn::Rin(), song));
    const auto signedIn = temp.getChildFile ("signed-in");
    const auto screenshot = buildFolder().getChildFile ("orvane-trellisk-main-window.png");
    screenshot.deleteFile();
    const auto settingsShot = buildFolder().getChildFile ("orvane-trellisk-settings.png");
    settingsShot.deleteFile();

    runDriver (service, { zarn::test::dataFile ("shell/drive_program.sh").getFullPathName(), program.getFullPathName(), screenshot.getFullPathName(), song.getFullPathName(), signedIn.getFullPathName(), settingsShot.getFullPathName() },
               signedIn);

    // The version and maintenance checks ask the service too: find the sign-in among them.
    zarn::test::StandInRequest login;

    for (auto& r : service.requests())
        if (r.path == "/api/account/login")
            login = r;

    EXPECT_EQ (login.path, "/api/account/login");
    ASSERT_NE (login.part ("email"), nullptr);
    EXPECT_EQ (login.part ("email")->content, "grace@example.com");
    EXPECT_EQ (login.part ("password")->content, "secret");

    EXPECT_TRUE (screenshot.existsAsFile());
    EXPECT_TRUE (settingsShot.existsAsFile());

    LocalConfigStore config;
    ASSERT_NE (config.getSessionElement(), nullptr);
    EXPECT_TRUE (config.getSessionElement()->getStringAttribute (LocalConfigStore::lastWindowPositionAttribute).isNotEmpty());

    // The session was not to persist: quitting forgot it.
    EXPECT_FALSE (config.getShouldPersist());
    EXPECT_TRUE (config.getSessionId().isEmpty());
    EXPECT_TRUE (config.getSessionToken().isEmpty());
}

TEST_F (ProgramSmoke, OpensARinFileNamedOnItsCommandLineAndOneFromASecondStart)
{
    const auto writeSong = [&] (const juce::String& fileName, const juce::String& title, const juce::String& track) {
        zarn::Rin document;
        document.recording.artist_name = "Grace Hopper";
        document.recording.title = title;
        document.recording.albumRef.album.album_title = "Compiled";
        document.recording.albumRef.track_number = track;
        const auto file = temp.getChildFile (fileName);
        EXPECT_TRUE (zarn::saveRinFile (document, file));
        return file;
    };

    const auto first = writeSong ("first song.rin", "First Song", "1");
    const auto second = writeSong ("second song.rin", "Second Song", "2");
    const auto anHourAgo = juce::Time::getCurrentTime() - juce::RelativeTime::hours (1);
    first.setLastModificationTime (anHourAgo);
    second.setLastModificationTime (anHourAgo);
    const auto signedIn = temp.getChildFile ("signed-in");
    const auto screenshot = buildFolder().getChildFile ("orvane-trellisk-editor.png");
    screenshot.deleteFile();

    const auto startedAt = juce::Time::getCurrentTime() - juce::RelativeTime::seconds (2);

    runDriver (service, { zarn::test::dataFile ("shell/drive_editor.sh").getFullPathName(), program.getFullPathName(), screenshot.getFullPathName(), first.getFullPathName(), second.getFullPathName(), signedIn.getFullPathName() },
               signedIn);
    EXPECT_TRUE (screenshot.existsAsFile());

    // "Save" wrote the file of the second start, then the file of the command line: both
    // were open in the one instance.
    EXPECT_GE (second.getLastModificationTime(), startedAt) << "the second start's file was not shown";
    EXPECT_GE (first.getLastModificationTime(), startedAt) << "the command line's file was not listed";
    EXPECT_EQ (zarn::loadRinFile (first).rin.recording.title.get(), "First Song");
    EXPECT_EQ (zarn::loadRinFile (second).rin.recording.title.get(), "Second Song");
}

TEST_F (ProgramSmoke, LyricsTypedAndSavedWithCtrlSAreOnDiskAndTheRichFixtureSavesUnchanged)
{
    zarn::Rin document;
    document.recording.artist_name = "Grace Hopper";
    document.recording.title = "Typed Song";
    const auto song = temp.getChildFile ("typed song.rin");
    ASSERT_TRUE (zarn::saveRinFile (document, song));
    const auto rich = temp.getChildFile ("rich.rin");
    ASSERT_TRUE (zarn::test::dataFile ("editor/rich-recording.rin").copyFileTo (rich));
    const auto anHourAgo = juce::Time::getCurrentTime() - juce::RelativeTime::hours (1);
    rich.setLastModificationTime (anHourAgo);
    const auto signedIn = temp.getChildFile ("signed-in");
    const auto shots = buildFolder().getChildFile ("editor-walk");
    shots.deleteRecursively();
    ASSERT_TRUE (shots.createDirectory());

    runDriver (service, { zarn::test::dataFile ("shell/drive_lyrics.sh").getFullPathName(), program.getFullPathName(), shots.getFullPathName(), song.getFullPathName(), rich.getFullPathName(), signedIn.getFullPathName() },
               signedIn);

    // Typed and saved with the box still focused: the lines are in the file.
    EXPECT_EQ (zarn::loadRinFile (song).rin.recording.lyrics.get(), "Sing it loud\nsecond line");

    // Saved without a question that stops it: written again, with its recording and participants.
    EXPECT_GT (rich.getLastModificationTime(), anHourAgo + juce::RelativeTime::minutes (30));
    const auto before = zarn::loadRinFile (zarn::test::dataFile ("editor/rich-recording.rin")).rin;
    const auto after = zarn::loadRinFile (rich).rin;
    EXPECT_EQ (after.recording.title.get(), before.recording.title.get());
    EXPECT_EQ (after.recording.lyrics.get(), before.recording.lyrics.get());
    EXPECT_EQ (after.getParticipants().size(), before.getParticipants().size());
    EXPECT_EQ (shots.getNumberOfChildFiles (juce::File::findFiles, "*.png"), 6);
}

// A drop-down list closed by choosing an entry with a click, the pointer then still: the window
// draws again what the list covered at once, not only once the pointer moves.
TEST_F (ProgramSmoke, AClosedDropDownListLeavesNothingDrawnOverTheWindow)
{
    zarn::Rin document;
    document.recording.artist_name = "Grace Hopper";
    document.recording.title = "Listed Song";
    const auto song = temp.getChildFile ("listed song.rin");
    ASSERT_TRUE (zarn::saveRinFile (document, song));
    const auto signedIn = temp.getChildFile ("signed-in");
    const auto shots = buildFolder().getChildFile ("popup-list-walk");
    shots.deleteRecursively();
    ASSERT_TRUE (shots.createDirectory());

    runDriver (service, { zarn::test::dataFile ("shell/drive_popup_list.sh").getFullPathName(), program.getFullPathName(), shots.getFullPathName(), song.getFullPathName(), signedIn.getFullPathName() },
               signedIn);
}

// Opening changes nothing: right after the start, with the file's pages shown, quitting asks no
// question and leaves the file as it was.
TEST_F (ProgramSmoke, QuittingRightAfterOpeningAnUneditedFileFromTheCommandLineAsksNothing)
{
    const auto rich = temp.getChildFile ("rich.rin");
    ASSERT_TRUE (zarn::test::dataFile ("editor/rich-recording.rin").copyFileTo (rich));
    rich.setLastModificationTime (juce::Time::getCurrentTime() - juce::RelativeTime::hours (1));
    const auto writtenAt = rich.getLastModificationTime();
    const auto signedIn = temp.getChildFile ("signed-in");
    const auto errors = temp.getChildFile ("errors.txt");
    const auto screenshot = buildFolder().getChildFile ("orvane-trellisk-opened-from-command-line.png");
    screenshot.deleteFile();

    // The script's quit fails (status 13) when a question holds the program.
    runDriver (service, { zarn::test::dataFile ("shell/drive_open_and_quit.sh").getFullPathName(), program.getFullPathName(), screenshot.getFullPathName(), rich.getFullPathName(), signedIn.getFullPathName(), errors.getFullPathName() },
               signedIn);
    EXPECT_TRUE (screenshot.existsAsFile());
    EXPECT_EQ (rich.getLastModificationTime(), writtenAt) << "nothing was written";
    EXPECT_EQ (rich.loadFileAsString(), zarn::test::dataFile ("editor/rich-recording.rin").loadFileAsString());
}

TEST_F (ProgramSmoke, AStartThatCannotHandOverSaysSoAndOpensItsFileItself)
{
    // A running instance that holds the lock but turns the start's message away (it expects
    // another user's processes).
    zarn::SingleInstanceGuard running (zarn::SingleInstanceGuard::folderInside (zarn::DataFolder::getProgramFolder()), ::geteuid() + 1);
    ASSERT_EQ (running.start ({}, {}), zarn::SingleInstanceGuard::Role::primary);

    zarn::Rin document;
    document.recording.artist_name = "Grace Hopper";
    document.recording.title = "Unanswered";
    const auto song = temp.getChildFile ("unanswered.rin");
    ASSERT_TRUE (zarn::saveRinFile (document, song));
    song.setLastModificationTime (juce::Time::getCurrentTime() - juce::RelativeTime::hours (1));
    const auto signedIn = temp.getChildFile ("signed-in");
    const auto errors = temp.getChildFile ("errors.txt");
    const auto screenshot = buildFolder().getChildFile ("orvane-trellisk-unanswered-start.png");
    screenshot.deleteFile();
    const auto startedAt = juce::Time::getCurrentTime() - juce::RelativeTime::seconds (2);

    // It ran, signed in and saved the file from its own editor: the file was open there.
    runDriver (service, { zarn::test::dataFile ("shell/drive_open_and_quit.sh").getFullPathName(), program.getFullPathName(), screenshot.getFullPathName(), song.getFullPathName(), signedIn.getFullPathName(), errors.getFullPathName(), "save" },
               signedIn);
    EXPECT_GE (song.getLastModificationTime(), startedAt) << "the file was not shown in this start";
    EXPECT_EQ (zarn::loadRinFile (song).rin.recording.title.get(), "Unanswered");
    EXPECT_TRUE (errors.loadFileAsString().contains ("Another instance of the program is running but did not answer; opening here instead."))
        << errors.loadFileAsString();
}
