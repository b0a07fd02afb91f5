/*
 * Whole command lines go through findRinFile and single paths through isOpenableRinPath, checked
 * against real files, folders, links and pipes. A default juce::File stands for "nothing to open".
 * The table covers how arguments are split and picked, the second test what kind of file a path
 * leads to.
 */
#include "Application/zarn_RinCommandLine.h"

#include "zarn_TestSupport.h"

#include <gtest/gtest.h>

using namespace zarn;

TEST (RinCommandLine, OnlyAbsolutePathsOfExistingRegularRinFilesAreOpened)
{
    test::TemporaryFolder temp;
    const auto song = temp.getChildFile ("my song.rin");
    ASSERT_TRUE (song.replaceWithText ("<x/>"));
    ASSERT_TRUE (temp.getChildFile ("LOUD.RIN").replaceWithText ("<x/>"));
    ASSERT_TRUE (temp.getChildFile ("folder.rin").createDirectory());
    ASSERT_TRUE (song.createSymbolicLink (temp.getChildFile ("link.rin"), true));

    const auto path = [&] (const char* name) { return temp.getChildFile (name).getFullPathName(); };

    struct Case
    {
        juce::String commandLine;
        juce::File expected;
    };

    // A path with a space has to be quoted to stay one argument. In the last case the missing path
    // is passed over and the quoted one after it is returned, so one unusable argument does not
    // end the search.
    const Case cases[] = {
        { "", {} },
        { "--enable-tests", {} },
        { path ("my song.rin").quoted(), song },
        { "--enable-tests " + path ("my song.rin").quoted(), song },
        { path ("LOUD.RIN"), {} }, // the extension is matched in lower case
        { path ("folder.rin"), {} }, // a folder
        { path ("missing.rin"), {} },
        { "my song.rin", {} }, // relative
        { path ("link.rin"), temp.getChildFile ("link.rin") }, // a link to a regular file
        { "C:\\Music\\song.rin", {} },
        { path ("missing.rin") + " " + path ("my song.rin").quoted(), song },
    };

    for (auto& c : cases)
    {
        SCOPED_TRACE (c.commandLine);
        EXPECT_EQ (RinCommandLine::findRinFile (c.commandLine), c.expected);
    }
}

TEST (RinCommandLine, DevicesAndPipesAreNotRinFiles)
{
    EXPECT_FALSE (RinCommandLine::isOpenableRinPath ("/dev/null"));

    test::TemporaryFolder temp;
    const auto pipe = temp.getChildFile ("pipe.rin").getFullPathName();
    // The pipe has an absolute path and the right extension, which leaves its file type as the
    // reason for the refusal.
    ASSERT_EQ (::mkfifo (pipe.toRawUTF8(), 0600), 0);
    EXPECT_FALSE (RinCommandLine::isOpenableRinPath (pipe));
}
