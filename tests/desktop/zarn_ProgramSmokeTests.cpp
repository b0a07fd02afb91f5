// Starts the real program under the test's X display, pointed at the stand-in service, signs in
// through the form as a user would, takes a screenshot of the main window into the build folder,
// checks that a second start hands over and ends, and quits with Ctrl+Q.

#include "Application/zarn_Application.h"
#include "Config/LocalConfigStore.h"

#include "zarn_StandInService.h"
#include "zarn_TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

using zarn::test::StandInReply;

namespace
{
juce::File findProgram()
{
    const auto build = juce::File::getSpecialLocation (juce::File::currentExecutableFile).getParentDirectory().getParentDirectory();
    const auto artefacts = build.getChildFile ("desktop/OrvaneTrellisk_artefacts");

    // The search is recursive, so a configuration folder in between does not matter. The first
    // match wins; without one the caller gets an empty File, which its existsAsFile check turns
    // into a failed test.
    for (const auto& entry : juce::RangedDirectoryIterator (artefacts, true, "Orvane Trellisk", juce::File::findFiles))
        return entry.getFile();

    return {};
}

/** Runs a helper program and returns its output, or an empty text when it failed. */
juce::String run (const juce::StringArray& command, int timeoutMilliseconds = 20000)
{
    juce::ChildProcess process;

    if (! process.start (command, juce::ChildProcess::wantStdOut))
        return {};

    // This blocks until the helper closes its output, so the timeout below covers only what is
    // left after that. The window search therefore brings its own limit, `timeout 20`.
    const auto output = process.readAllProcessOutput();

    if (! process.waitForProcessToFinish (timeoutMilliseconds) || process.getExitCode() != 0)
        return {};

    return output.trim();
}

bool haveTool (const char* name)
{
    // `command -v` is built into the shell, hence the `sh -c`. It fails for an unknown tool, and
    // run() turns that into an empty text.
    return run ({ "sh", "-c", juce::String ("command -v ") + name }).isNotEmpty();
}

bool hasRequest (const zarn::test::StandInService& service, const std::string& path)
{
    for (auto& r : service.requests())
        if (r.path == path)
            return true;

    return false;
}
} // namespace

TEST (ProgramSmoke, StartsSignsInShowsItsMainWindowHandsOverASecondStartAndQuits)
{
    if (juce::SystemStats::getEnvironmentVariable ("DISPLAY", {}).isEmpty())
        GTEST_SKIP() << "needs an X display (run under xvfb-run)";

    ASSERT_TRUE (haveTool ("xdotool") && haveTool ("import")) << "xdotool and ImageMagick are installed by scripts/setup";

    const auto program = findProgram();
    ASSERT_TRUE (program.existsAsFile()) << "build the OrvaneTrellisk target first";

    // Removes what an earlier run stored, so the session read back at the end comes from this run.
    LocalConfigStore::getDefaultFile().deleteFile();

    // The replies and the environment variable must be in place before the program starts, because
    // a child process takes its environment at launch.
    zarn::test::StandInService service;
    service.reply ("POST", "/api/account/login", StandInReply::json (200, R"({"response_code": 200,
        "user": {"id": "7", "name": "Grace", "last_name": "Hopper", "thumbnail_path": ""}, "token": "tok-7"})"));
    service.reply ("GET", "/api/users/first-time", StandInReply::json (200, "{}"));

    ::setenv (Application::testServiceVariable, service.baseUrl().c_str(), 1);

    juce::ChildProcess first;
    ASSERT_TRUE (first.start (juce::StringArray { program.getFullPathName() }, 0));

    // `--sync` waits for a match and prints one id per line, of which the first is kept. When
    // `timeout` ends the search its exit code is not zero, so the text is empty.
    const auto windowId = run ({ "timeout", "20", "xdotool", "search", "--sync", "--onlyvisible", "--name", "^Orvane Trellisk$" })
                              .upToFirstOccurrenceOf ("\n", false, false);
    ASSERT_TRUE (windowId.isNotEmpty()) << "the main window did not appear";

    juce::StringPairArray geometry;

    // `--shell` prints lines such as WIDTH=1000. If the call fails the keys are missing, both
    // sizes read as 0 and the checks below stop the test.
    for (auto& line : juce::StringArray::fromLines (run ({ "xdotool", "getwindowgeometry", "--shell", windowId })))
        geometry.set (line.upToFirstOccurrenceOf ("=", false, false), line.fromFirstOccurrenceOf ("=", false, false));

    const auto width = geometry["WIDTH"].getIntValue();
    const auto height = geometry["HEIGHT"].getIntValue();
    ASSERT_GT (width, 500);
    ASSERT_GT (height, 500);

    // The form is centred: the e-mail field's middle lies 20 px above the window's middle, the
    // password field's 35 px below it.
    const auto clickAt = [&] (int x, int y)
    {
        run ({ "xdotool", "mousemove", "--window", windowId, juce::String (x), juce::String (y), "click", "1" });
    };

    zarn::test::pumpMessages (500);
    // Keys go to the focused field, so each click comes before its typing. In a window of 1000 by
    // 700 the clicks land at (500, 330) and (500, 385).
    clickAt (width / 2, height / 2 - 20);
    run ({ "xdotool", "type", "--delay", "20", "grace@example.com" });
    clickAt (width / 2, height / 2 + 35);
    run ({ "xdotool", "type", "--delay", "20", "secret" });
    run ({ "xdotool", "key", "Return" });

    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return hasRequest (service, "/api/users/first-time"); }, 20000))
        << "the program did not sign in";

    // The first request received must be the login, ahead of the first-time query awaited above.
    const auto login = service.requests().front();
    EXPECT_EQ (login.path, "/api/account/login");
    ASSERT_NE (login.part ("email"), nullptr);
    EXPECT_EQ (login.part ("email")->content, "grace@example.com");

    zarn::test::pumpMessages (1000);
    const auto screenshot = juce::File::getSpecialLocation (juce::File::currentExecutableFile)
                                .getParentDirectory().getChildFile ("orvane-trellisk-main-window.png");
    // An older picture would let the check below pass without a new one.
    screenshot.deleteFile();
    run ({ "import", "-window", windowId, screenshot.getFullPathName() });
    EXPECT_TRUE (screenshot.existsAsFile());

    // A second start hands its command line to the running program and ends without a window.
    zarn::test::TemporaryFolder temp;
    const auto song = temp.getChildFile ("song.rin");
    ASSERT_TRUE (song.replaceWithText ("<x/>"));

    juce::ChildProcess second;
    ASSERT_TRUE (second.start (juce::StringArray { program.getFullPathName(), song.getFullPathName() }, 0));
    ASSERT_TRUE (second.waitForProcessToFinish (15000));
    EXPECT_EQ (second.getExitCode(), 0u);
    EXPECT_TRUE (first.isRunning());

    // The output has one id per line, so the array's size is the number of visible windows.
    const auto windows = juce::StringArray::fromLines (run ({ "xdotool", "search", "--onlyvisible", "--name", "^Orvane Trellisk$" }));
    EXPECT_EQ (windows.size(), 1);

    run ({ "xdotool", "key", "--window", windowId, "ctrl+q" });
    ASSERT_TRUE (first.waitForProcessToFinish (15000)) << "the program did not quit";
    EXPECT_EQ (first.getExitCode(), 0u);

    // Read only after the program has ended, so that what it stores on quitting is there. The id 7
    // is the one from the login reply.
    LocalConfigStore config;
    ASSERT_NE (config.getSessionElement(), nullptr);
    EXPECT_TRUE (config.getSessionElement()->getStringAttribute (LocalConfigStore::lastWindowPositionAttribute).isNotEmpty());
    EXPECT_EQ (config.getSessionId(), "7");

    ::unsetenv (Application::testServiceVariable);
    LocalConfigStore::getDefaultFile().deleteFile();
}
