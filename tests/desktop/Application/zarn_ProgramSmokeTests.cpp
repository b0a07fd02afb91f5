// Starts the real program on an X display of its own, pointed at the stand-in service: it signs
// in through the form as a user would (with "Keep me logged in" cleared), a screenshot of its main window goes into the build
// folder, a second start hands over and ends, and Ctrl+Q quits it cleanly.

#include "Application/zarn_Application.h"
#include "Config/zarn_LocalConfigStore.h"

#include "zarn_StandInService.h"
#include "zarn_TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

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
} // namespace

TEST (ProgramSmoke, StartsSignsInShowsItsMainWindowHandsOverASecondStartAndQuits)
{
    ASSERT_TRUE (haveTools()) << "xvfb-run, xdotool and ImageMagick are installed by scripts/setup";

    const auto program = findProgram();
    ASSERT_TRUE (program.existsAsFile()) << "build the OrvaneTrellisk target first";

    LocalConfigStore::getDefaultFile().deleteFile();

    zarn::test::StandInService service;
    service.reply ("POST", "/api/account/login", StandInReply::json (200, R"({"response_code": 200,
        "user": {"id": "7", "name": "Grace", "last_name": "Hopper", "thumbnail_path": ""}, "token": "tok-7"})"));
    service.reply ("GET", "/api/users/first-time", StandInReply::json (200, "{}"));

    ::setenv (Application::testServiceVariable, service.baseUrl().c_str(), 1);

    zarn::test::TemporaryFolder temp;
    const auto song = temp.getChildFile ("song.rin");
    ASSERT_TRUE (song.replaceWithText ("<x/>"));
    const auto signedIn = temp.getChildFile ("signed-in");
    const auto screenshot = buildFolder().getChildFile ("orvane-trellisk-main-window.png");
    screenshot.deleteFile();
    const auto settingsShot = buildFolder().getChildFile ("orvane-trellisk-settings.png");
    settingsShot.deleteFile();

    juce::ChildProcess driver;
    ASSERT_TRUE (driver.start (juce::StringArray { "xvfb-run", "-a", "-s", "-screen 0 1920x1200x24",
                                                   zarn::test::dataFile ("shell/drive_program.sh").getFullPathName(),
                                                   program.getFullPathName(), screenshot.getFullPathName(),
                                                   song.getFullPathName(), signedIn.getFullPathName(),
                                                   settingsShot.getFullPathName() },
                               0));

    EXPECT_TRUE (zarn::test::pumpMessagesUntil ([&] { return hasRequest (service, "/api/users/first-time"); }, 30000))
        << "the program did not sign in";
    signedIn.create();

    ASSERT_TRUE (driver.waitForProcessToFinish (60000));
    EXPECT_EQ (driver.getExitCode(), 0u) << "10 and up: the step of drive_program.sh that failed";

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

    ::unsetenv (Application::testServiceVariable);
    LocalConfigStore::getDefaultFile().deleteFile();
}
