/*
 * Keeps the running session's log as text in memory and prepares a private file on disk for the
 * base logger. logMessage() and log() format an entry and pass it to append(), which alone changes
 * the text and its byte count, under sessionLogLock. The static write() and getSessionLogText()
 * reach the instance through JUCE's current logger; when that is missing or of another kind, the
 * entry is dropped or the answer is empty. Creating a logger makes the new file first and then
 * clears out old ones from the same folder.
 */
namespace zarn
{
// The file is created while the base class's argument is worked out, so it already has its private
// mode when juce::FileLogger opens it by path.
AppLogger::AppLogger (const juce::String& applicationName)
    : juce::FileLogger (createPrivateLogFile (applicationName), applicationName + " log")
{
    deleteOldLogs (applicationName);
}

AppLogger::~AppLogger() = default;

void AppLogger::logMessage (const juce::String& message)
{
    append ("[" + timestamp() + "]\r\n\t" + message + "\r\n");
}

void AppLogger::log (int level, const juce::String& title, const juce::String& details)
{
    append ("[" + levelName (level) + "] " + timestamp() + " - " + title + "\r\n\t" + details);
}

void AppLogger::append (const juce::String& entry)
{
    const juce::ScopedLock sl (sessionLogLock);
    sessionLog += entry;
    // A running count saves measuring the whole log again for each entry.
    sessionLogBytes += entry.getNumBytesAsUTF8();

    if (sessionLogBytes <= maxSessionLogBytes)
        return;

    // The oldest text goes; the newest half of the limit stays, cut at a character boundary.
    const auto* text = sessionLog.toRawUTF8();
    // With 4,194,400 bytes held, cut is 4,194,400 - 2,097,152 = 2,097,248. Dropping half at once
    // means this large copy is not repeated for each further entry.
    auto cut = sessionLogBytes - maxSessionLogBytes / 2;

    // UTF-8 continuation bytes have the form 10xxxxxx. If cut lands on the second byte of a
    // two-byte character, it moves on by one and the whole character is dropped.
    while (cut < sessionLogBytes && (static_cast<unsigned char> (text[cut]) & 0xc0) == 0x80)
        ++cut;

    // text points into sessionLog's own storage, so the new string must be complete before the
    // assignment releases the old one.
    sessionLog = juce::String (droppedNote) + juce::String::fromUTF8 (text + cut, (int) (sessionLogBytes - cut));
    sessionLogBytes = sessionLog.getNumBytesAsUTF8();
}

void AppLogger::write (int level, const juce::String& title, const juce::String& details)
{
    if (auto* logger = getCurrent())
        logger->log (level, title, details);
}

AppLogger* AppLogger::getCurrent()
{
    return dynamic_cast<AppLogger*> (juce::Logger::getCurrentLogger());
}

juce::String AppLogger::getSessionLogText()
{
    if (auto* logger = getCurrent())
    {
        const juce::ScopedLock sl (logger->sessionLogLock);
        return logger->sessionLog;
    }

    return {};
}

juce::String AppLogger::levelName (int level)
{
    switch (level)
    {
        case info:
            return "INFO";
        case warn:
            return "WARN";
        case error:
            return "ERROR";
        default:
            return {};
    }
}

juce::String AppLogger::timestamp()
{
    return timestamp (juce::Time::getCurrentTime());
}

juce::String AppLogger::timestamp (juce::Time time)
{
    return time.formatted ("%Y-%m-%d %H.%M.%S.") + juce::String (time.getMilliseconds());
}

juce::File AppLogger::logFolder (const juce::String& applicationName)
{
    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory)
        .getChildFile (applicationName + " Logs");
}

juce::File AppLogger::newLogFile (const juce::String& applicationName)
{
    return logFolder (applicationName).getChildFile (timestamp() + ".log");
}

juce::File AppLogger::createPrivateLogFile (const juce::String& applicationName)
{
    const auto file = newLogFile (applicationName);
    const auto folder = file.getParentDirectory();
    const auto folderPath = folder.getFullPathName();

    // Missing folders above it (a new account has no ~/.config yet) are made private too.
    createPrivateFolders (folder);
    ::chmod (folderPath.toRawUTF8(), 0700);

    // The mode given here is reduced by the umask and ignored for a file that already exists,
    // which is why fchmod() sets it again. If opening fails, the path is still returned.
    const auto fd = ::open (file.getFullPathName().toRawUTF8(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);

    if (fd >= 0)
    {
        ::fchmod (fd, 0600);
        ::close (fd);
    }

    return file;
}

void AppLogger::deleteOldLogs (const juce::String& applicationName)
{
    deleteLogsOlderThan30Days (logFolder (applicationName), juce::Time::currentTimeMillis());
}

void AppLogger::deleteLogsOlderThan30Days (const juce::File& folder, juce::int64 nowMilliseconds)
{
    // A file written exactly at the limit stays, since only smaller times are deleted.
    const auto limit = nowMilliseconds - maxLogAgeMilliseconds;

    for (const auto& entry : juce::RangedDirectoryIterator (folder, false, "*.log", juce::File::findFiles))
    {
        const auto file = entry.getFile();

        // A file whose time cannot be read reports 0 and counts as old.
        if (file.getLastModificationTime().toMilliseconds() < limit)
            file.deleteFile();
    }
}
} // namespace zarn
