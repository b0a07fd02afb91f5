/*
 * Checks the logger's two outputs: the session log in memory, reached through static functions
 * that work on JUCE's current logger, and the log file, which gets a banner, private permissions
 * and a cleanup of old files beside it. The current logger is process-wide, so a test that
 * installs one has to take it away again before the object is destroyed. Some tests use the user's
 * real log location under a name of their own, others a temporary folder or a redirected HOME.
 * File ages are set by hand so that the age limit can be hit to the millisecond.
 */
#include <zarn_data_structures/zarn_data_structures.h>

#include "zarn_TestSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <regex>
#include <sys/stat.h>
#include <thread>
#include <utime.h>

namespace
{
// Dots instead of colons let the same pattern match log file names. The milliseconds are not
// padded: 7 and 120 match, 007 does not.
const juce::String timePattern ("[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}\\.[0-9]{2}\\.[0-9]{2}\\.[1-9]?[0-9]{0,2}");

bool matchesWhole (const juce::String& text, const juce::String& pattern)
{
    // regex_match has to cover the entire text, so a stray separator or extra entry makes the
    // comparison fail.
    return std::regex_match (text.toStdString(), std::regex (pattern.toStdString()));
}

/** Makes a logger the current one for the lifetime of this object. */
struct CurrentAppLogger
{
    // The logger member is fully constructed before this body runs, although it is declared
    // further down. In the destructor the order is reversed: the body resets the current logger
    // first, so JUCE never keeps a pointer to a destroyed one.
    CurrentAppLogger() { juce::Logger::setCurrentLogger (&logger); }
    ~CurrentAppLogger() { juce::Logger::setCurrentLogger (nullptr); }

    zarn::AppLogger logger { "Zarn Logger Test" };
};

// Sets access and modification time alike, split into seconds and nanoseconds: 1650000000123
// becomes 1650000000 s and 123000000 ns. A failed ASSERT only leaves this helper; the calling test
// goes on with the failure recorded.
void setModificationTime (const juce::File& file, juce::int64 milliseconds)
{
    timespec times[2];
    times[0].tv_sec = times[1].tv_sec = (time_t) (milliseconds / 1000);
    times[0].tv_nsec = times[1].tv_nsec = (long) (milliseconds % 1000) * 1000000L;
    ASSERT_EQ (0, ::utimensat (AT_FDCWD, file.getFullPathName().toRawUTF8(), times, 0));
}
} // namespace

TEST (AppLogger, TimestampUsesDotsAndMillisecondsWithoutLeadingZeros)
{
    // juce::Time counts months from zero, so 2 is March and 11 is December. The final true means
    // local time, which keeps the expected text the same in every time zone.
    const juce::Time time (2022, 2, 1, 14, 5, 9, 7, true);
    EXPECT_EQ (zarn::AppLogger::timestamp (time), "2022-03-01 14.05.09.7");

    const juce::Time later (2022, 11, 31, 23, 59, 58, 120, true);
    EXPECT_EQ (zarn::AppLogger::timestamp (later), "2022-12-31 23.59.58.120");
}

TEST (AppLogger, LevelNames)
{
    EXPECT_EQ (zarn::AppLogger::levelName (0), "INFO");
    EXPECT_EQ (zarn::AppLogger::levelName (1), "WARN");
    EXPECT_EQ (zarn::AppLogger::levelName (2), "ERROR");
    // Levels outside 0 to 2 give an empty name and are not clamped, which is where the "[]"
    // heading in the next test comes from.
    EXPECT_EQ (zarn::AppLogger::levelName (3), "");
    EXPECT_EQ (zarn::AppLogger::levelName (-1), "");
}

TEST (AppLogger, EntriesHaveTheirFormatAndFollowEachOtherWithoutSeparator)
{
    CurrentAppLogger current;

    // A message sent through JUCE gets a bracketed time, no level and a closing line break.
    // Entries from write() end exactly where their details end, so the next heading follows
    // directly unless the details bring their own line break.
    juce::Logger::writeToLog ("plain message");
    zarn::AppLogger::write (1, "First title", "first details");
    zarn::AppLogger::write (3, "Second title", "second details\n");
    zarn::AppLogger::write (2, "Third title", "");

    const auto log = zarn::AppLogger::getSessionLogText();
    const auto pattern = "\\[" + timePattern + "\\]\r\n\tplain message\r\n"
        + "\\[WARN\\] " + timePattern + " - First title\r\n\tfirst details"
        + "\\[\\] " + timePattern + " - Second title\r\n\tsecond details\n"
        + "\\[ERROR\\] " + timePattern + " - Third title\r\n\t";

    EXPECT_TRUE (matchesWhole (log, pattern)) << log;
}

TEST (AppLogger, NothingIsKeptWhenAnotherLoggerIsCurrent)
{
    // This logger exists but is not installed; the capture is the current one. getCurrent()
    // therefore finds no AppLogger, and write() drops the entry instead of passing it on to the
    // capture.
    zarn::AppLogger logger ("Zarn Logger Test");
    zarn::test::ScopedLogCapture capture;

    zarn::AppLogger::write (0, "Title", "details");

    EXPECT_EQ (zarn::AppLogger::getCurrent(), nullptr);
    EXPECT_EQ (zarn::AppLogger::getSessionLogText(), "");
    EXPECT_TRUE (capture.lines().isEmpty());

    // A direct call on the object stores the entry even while it is not current. The text becomes
    // visible through the static function once the logger is installed.
    logger.log (0, "Direct", "call");
    juce::Logger::setCurrentLogger (&logger);
    EXPECT_TRUE (zarn::AppLogger::getSessionLogText().contains ("Direct\r\n\tcall"));
    // Reinstalls the capture, so the logger is no longer the current one when it is destroyed.
    juce::Logger::setCurrentLogger (&capture);
}

TEST (AppLogger, ConcurrentEntriesAreAllKeptWhole)
{
    CurrentAppLogger current;
    constexpr int threads = 8, entries = 200;

    std::vector<std::thread> workers;

    for (int t = 0; t < threads; ++t)
        workers.emplace_back ([t] {
            for (int i = 0; i < entries; ++i)
                zarn::AppLogger::write (0, "T" + juce::String (t), "entry " + juce::String (i) + ";");
        });

    // All writers must be finished before the log is read and before the logger goes out of scope.
    for (auto& worker : workers)
        worker.join();

    const auto log = zarn::AppLogger::getSessionLogText();

    for (int t = 0; t < threads; ++t)
    {
        SCOPED_TRACE (t);
        EXPECT_TRUE (log.contains (" - T" + juce::String (t) + "\r\n\tentry " + juce::String (entries - 1) + ";"));
    }

    // Each heading holds one "[" and the details hold none, so splitting there gives one token per
    // entry, 8 * 200 = 1600. The empty token before the first bracket is removed. A lost entry
    // would lower the count.
    juce::StringArray headings;
    headings.addTokens (log, "[", {});
    headings.removeEmptyStrings();
    EXPECT_EQ (headings.size(), threads * entries);
}

TEST (AppLogger, OpensOneLogFileWithTheBannerOnly)
{
    const juce::String name ("Zarn Banner Test");
    const auto folder = zarn::AppLogger::logFolder (name);

    EXPECT_EQ (folder, juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory).getChildFile ("Zarn Banner Test Logs"));

    {
        CurrentAppLogger current;
        zarn::AppLogger logger (name);
        // Replaces the logger that the fixture installed, so the message goes to the one whose
        // file is checked. It is reset to null below because this logger is destroyed before the
        // fixture.
        juce::Logger::setCurrentLogger (&logger);
        juce::Logger::writeToLog ("not for the file");
        juce::Logger::setCurrentLogger (nullptr);

        const auto file = logger.getLogFile();
        EXPECT_EQ (file.getParentDirectory(), folder);
        EXPECT_TRUE (matchesWhole (file.getFileName(), timePattern + "\\.log"));

        const auto content = file.loadFileAsString();
        EXPECT_TRUE (content.contains ("Zarn Banner Test log"));
        EXPECT_FALSE (content.contains ("not for the file"));
    }
}

TEST (AppLogger, LogFilesAndTheirFolderArePrivate)
{
    const juce::String name ("Zarn Private Log Test");
    const auto folder = zarn::AppLogger::logFolder (name);
    // Starts from an existing folder with mode 0755, so the test proves that the logger tightens a
    // folder it finds and not only one it creates. The explicit chmod makes the starting mode
    // independent of the umask.
    folder.deleteRecursively();
    ASSERT_TRUE (folder.createDirectory());
    ::chmod (folder.getFullPathName().toRawUTF8(), 0755);

    const zarn::AppLogger logger (name);
    struct stat info
    {};
    ASSERT_EQ (::stat (logger.getLogFile().getFullPathName().toRawUTF8(), &info), 0);
    EXPECT_EQ (info.st_mode & 0777, 0600u);
    ASSERT_EQ (::stat (folder.getFullPathName().toRawUTF8(), &info), 0);
    EXPECT_EQ (info.st_mode & 0777, 0700u);
    EXPECT_TRUE (logger.getLogFile().loadFileAsString().contains ("Zarn Private Log Test log"));
}

// A new account has no configuration folder yet: every folder made on the way is private.
TEST (AppLogger, MissingFoldersAboveTheLogFolderAreMadePrivate)
{
    // HOME is redirected for the whole process to a folder that does not exist yet, so the logger
    // has to create home, .config and the log folder itself. The old value is kept to be put back
    // at the end.
    const auto previous = juce::SystemStats::getEnvironmentVariable ("HOME", {});
    zarn::test::TemporaryFolder folder;
    const auto home = folder.getChildFile ("fresh");
    const auto config = home.getChildFile (".config");
    ::setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);

    {
        const zarn::AppLogger logger ("Zarn Fresh Account Test");
        // Confirms that the redirect took effect, since the modes below would otherwise be read
        // from unrelated folders.
        ASSERT_EQ (logger.getLogFile().getParentDirectory().getParentDirectory(), config);

        for (const auto& file : { logger.getLogFile(), logger.getLogFile().getParentDirectory(), config, home })
        {
            SCOPED_TRACE (file.getFullPathName());
            struct stat info
            {};
            ASSERT_EQ (::stat (file.getFullPathName().toRawUTF8(), &info), 0);
            EXPECT_EQ (info.st_mode & 0777, file.isDirectory() ? 0700u : 0600u);
        }
    }

    ::setenv ("HOME", previous.toRawUTF8(), 1);
}

TEST (AppLogger, TheSessionLogStaysBoundedAndKeepsTheNewestEntries)
{
    CurrentAppLogger current;
    // The repeated unit is three bytes, so each entry carries 3 * 102400 = 307200 bytes and forty
    // of them exceed 12 million. The two-byte character makes a cut at an arbitrary byte show up
    // as invalid UTF-8 in the last check.
    const auto details = juce::String::repeatedString (juce::String::fromUTF8 ("x\xc3\xa9"), 100 * 1024);

    for (int i = 0; i < 40; ++i)
        zarn::AppLogger::write (zarn::AppLogger::info, "entry " + juce::String (i), details);

    const auto text = zarn::AppLogger::getSessionLogText();
    // The note about dropped entries is part of the measured text, so it has to fit within the
    // limit too.
    EXPECT_LE (text.getNumBytesAsUTF8(), zarn::AppLogger::maxSessionLogBytes);
    EXPECT_TRUE (text.startsWith (zarn::AppLogger::droppedNote));
    EXPECT_TRUE (text.contains (" - entry 39\r\n"));
    // The leading " - " and the line break keep this from matching entry 10 or entry 20.
    EXPECT_FALSE (text.contains (" - entry 0\r\n"));
    EXPECT_TRUE (juce::CharPointer_UTF8::isValidString (text.toRawUTF8(), (int) text.getNumBytesAsUTF8()));
}

TEST (AppLogger, LogFilesOlderThanThirtyDaysAreDeletedAtTheBoundary)
{
    zarn::test::TemporaryFolder folder;
    const auto exactly = folder.getChildFile ("exactly.log");
    const auto older = folder.getChildFile ("older.log");
    const auto notALog = folder.getChildFile ("older.txt");
    // A folder with the .log ending: age and name alone must not get it deleted.
    const auto subfolder = folder.getChildFile ("old.log");

    for (const auto& file : { exactly, older, notALog })
        ASSERT_TRUE (file.replaceWithText ("x"));

    ASSERT_TRUE (subfolder.createDirectory());

    const juce::int64 base = 1650000000123;
    setModificationTime (exactly, base);
    setModificationTime (older, base - 1);
    setModificationTime (notALog, base - 100000);
    setModificationTime (subfolder, base - 100000);

    // Stored times may be coarser than those set, so the limit is built from the time as it reads
    // back. The file's age is then exactly the maximum, which still counts as young enough.
    const auto readBack = exactly.getLastModificationTime().toMilliseconds();
    zarn::AppLogger::deleteLogsOlderThan30Days (folder.getFolder(), readBack + zarn::AppLogger::maxLogAgeMilliseconds);

    EXPECT_TRUE (exactly.existsAsFile());
    // With millisecond times this file is 1 ms too old and gone, and a missing file's time does
    // not equal readBack. With whole seconds, ...122 and ...123 read back alike and the file must
    // stay.
    EXPECT_EQ (older.existsAsFile(), older.getLastModificationTime().toMilliseconds() == readBack);
    EXPECT_TRUE (notALog.existsAsFile());
    EXPECT_TRUE (subfolder.isDirectory());

    // One millisecond later the first file is past the limit as well.
    zarn::AppLogger::deleteLogsOlderThan30Days (folder.getFolder(), readBack + zarn::AppLogger::maxLogAgeMilliseconds + 1);
    EXPECT_FALSE (exactly.existsAsFile());
    EXPECT_FALSE (older.existsAsFile());
}

TEST (AppLogger, CreatingALoggerDeletesOnlyOldLogFiles)
{
    const juce::String name ("Zarn Cleanup Test");
    const auto folder = zarn::AppLogger::logFolder (name);
    ASSERT_TRUE (folder.createDirectory());

    const auto old = folder.getChildFile ("old.log");
    const auto recent = folder.getChildFile ("recent.log");
    ASSERT_TRUE (old.replaceWithText ("x"));
    ASSERT_TRUE (recent.replaceWithText ("x"));

    const auto now = juce::Time::currentTimeMillis();
    // One file is a minute past the limit and the other an hour short of it, so the time that
    // passes before the constructor reads the clock cannot change the outcome.
    setModificationTime (old, now - zarn::AppLogger::maxLogAgeMilliseconds - 60000);
    setModificationTime (recent, now - zarn::AppLogger::maxLogAgeMilliseconds + 3600000);

    zarn::AppLogger logger (name);

    EXPECT_FALSE (old.existsAsFile());
    EXPECT_TRUE (recent.existsAsFile());
    EXPECT_TRUE (logger.getLogFile().existsAsFile());
}
