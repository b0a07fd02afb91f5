#pragma once

namespace zarn
{
/**
    The application logger of the desktop program and the plug-in.

    It keeps the log of the running session in memory, bounded by maxSessionLogBytes (the text the log upload sends to
    the service) and opens one log file per run in the user's application-data folder, which
    receives only the banner. Log files that have not been written for 30 days are deleted when
    a logger is created.

    Make it the current logger with juce::Logger::setCurrentLogger, and unset it before
    deleting it.
*/
class AppLogger : public juce::FileLogger
{
public:
    /** Entry levels; any other number is logged with an empty level name. */
    enum Level
    {
        info = 0,
        warn = 1,
        error = 2
    };

    /** Opens this run's log file with the welcome text "<applicationName> log", then deletes
        the old log files of that application. */
    explicit AppLogger (const juce::String& applicationName);
    ~AppLogger() override;

    /** Appends "[time]" CR LF TAB message CR LF to the session log. */
    void logMessage (const juce::String& message) override;

    /** Appends "[LEVEL] time - title" CR LF TAB details to the session log. */
    void log (int level, const juce::String& title, const juce::String& details);

    /** Calls log() on the current logger when it is an AppLogger; otherwise does nothing. */
    static void write (int level, const juce::String& title, const juce::String& details);

    /** The current juce::Logger as an AppLogger, or nullptr. */
    static AppLogger* getCurrent();

    /** A copy of the current AppLogger's session log, or an empty text when there is none. */
    static juce::String getSessionLogText();

    /** "INFO", "WARN" or "ERROR"; an empty text for any other number. */
    static juce::String levelName (int level);

    /** The local time as "YYYY-MM-DD HH.MM.SS." followed by the milliseconds without leading
        zeros, e.g. 2022-03-01 14.05.09.7. */
    static juce::String timestamp();

    /** The same text for a given time. */
    static juce::String timestamp (juce::Time time);

    /** The folder "<applicationName> Logs" in the user's application-data folder. */
    static juce::File logFolder (const juce::String& applicationName);

    /** The log file of a run that starts now: "<timestamp>.log" in the log folder. */
    static juce::File newLogFile (const juce::String& applicationName);

    /** Makes the log folder private to the user (0700) and creates a new log file in it with
        mode 0600; returns the file. */
    static juce::File createPrivateLogFile (const juce::String& applicationName);

    /** The session log keeps at most this many bytes; past it the oldest text is dropped. */
    static constexpr size_t maxSessionLogBytes = 4 * 1024 * 1024;

    /** What a session log whose oldest text was dropped starts with. */
    static constexpr const char* droppedNote = "[Earlier entries dropped]\r\n";

    /** Deletes the application's log files that were last written more than 30 days ago. */
    static void deleteOldLogs (const juce::String& applicationName);

    /** Deletes every "*.log" file directly inside the folder whose last-write time, in
        milliseconds, is below nowMilliseconds minus 30 days. */
    static void deleteLogsOlderThan30Days (const juce::File& folder, juce::int64 nowMilliseconds);

    /** 30 days in milliseconds. */
    static constexpr juce::int64 maxLogAgeMilliseconds = 2592000000LL;

private:
    void append (const juce::String& entry);

    juce::CriticalSection sessionLogLock;
    juce::String sessionLog;
    size_t sessionLogBytes = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AppLogger)
};
} // namespace zarn
