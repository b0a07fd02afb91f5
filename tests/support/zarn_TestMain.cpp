#include "zarn_TestSupport.h"

#include <gtest/gtest.h>

#if JUCE_MODULE_AVAILABLE_zarn_cloud
    #include <zarn_cloud/zarn_cloud.h>
#endif
#if JUCE_MODULE_AVAILABLE_zarn_widgets
    #include <zarn_widgets/zarn_widgets.h>
#endif

#include <X11/Xlib.h>
#include <cstdlib>
#include <unistd.h>

namespace
{
// Every test starts from the process state of a program's start: a test that closed a main
// window has deleted the signed-in user's holder, which a program run makes only once.
class StartStateForEveryTest final : public ::testing::EmptyTestEventListener
{
    void OnTestStart (const ::testing::TestInfo&) override
    {
#if JUCE_MODULE_AVAILABLE_zarn_cloud
        zarn::SignedInUser::resetToStartState();
#endif
    }
};

// Outside a JUCE application Xlib's default handler ends the process on harmless errors.
int ignoreXErrors (Display*, XErrorEvent*) { return 0; }

// Every test process gets a home and configuration folder of its own, so nothing a test
// writes reaches the user's real files, and tests can run in parallel.
std::string makeTestHome()
{
    char pattern[] = "/tmp/zarn-test-home-XXXXXX";
    const char* folder = ::mkdtemp (pattern);

    if (folder == nullptr)
        std::abort();

    const std::string home (folder);
    const auto config = home + "/.config";
    ::setenv ("HOME", home.c_str(), 1);
    ::setenv ("XDG_CONFIG_HOME", config.c_str(), 1);
    return home;
}
} // namespace

int main (int argc, char** argv)
{
    const auto home = makeTestHome();
    XSetErrorHandler (ignoreXErrors);

    ::testing::InitGoogleTest (&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append (new StartStateForEveryTest);

    int result = 0;
    {
        juce::ScopedJuceInitialiser_GUI juce;
#if JUCE_MODULE_AVAILABLE_zarn_widgets
        // As the programs do: typefaces and pictures are made once for the run.
        const zarn::ResourceCache::Holder resources;
#endif

        if (std::getenv ("DISPLAY") != nullptr)
            zarn::test::ignoreOtherProgramsWindows();

        result = RUN_ALL_TESTS();
    }

    juce::File (home).deleteRecursively();
    return result;
}
