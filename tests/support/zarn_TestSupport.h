#pragma once

#include <juce_gui_extra/juce_gui_extra.h>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <string>
#include <sys/resource.h>

namespace zarn::test
{
/** A file below tests/data. */
juce::File dataFile (const juce::String& relativePath);

/** The folder that HOME and XDG_CONFIG_HOME point to for this test process. */
juce::File testHome();

/** Stops this process following the windows of other programs on the X display (the test
    main calls it): on a display that many test programs share, their windows' moves kept
    this process's message loop from running timers and posted messages. */
void ignoreOtherProgramsWindows();

/** Handles the X events that reached the process but wait in Xlib's queue, such as the focus
    event that follows a window's first activation: JUCE reads them only when more data comes,
    and that focus event hands the keyboard focus to the window itself, away from any box that
    took it meanwhile. The window receives an event of no meaning, which makes that data come. */
void handleQueuedWindowEvents (juce::Component& window);

/** A press and release of the left button at the point (in the target's coordinates), given to
    the target's window as the window system would give it, then the posted messages run. The
    target must be on screen. */
void pressThroughWindow (juce::Component& target, juce::Point<int> at);

/** Runs the message loop for the given time, whatever happens in it. Only for a check that
    nothing happens; anything that should happen is waited for with the two below. */
void pumpMessages (int milliseconds);

/** How long a wait for something that should happen goes on before the test fails. It only ends
    a wait that fails, so it is long: on a loaded machine sharing one X server a window's first
    timer or request can take seconds. */
constexpr int waitDeadlineMilliseconds = 20000;

/** Runs the message loop until the condition holds or the time is up; returns the condition.
    The wait for what a thread, a timer or the window system does. */
bool pumpMessagesUntil (const std::function<bool()>& condition, int timeoutMilliseconds = waitDeadlineMilliseconds);

/** Runs the message loop until every message posted before the call has run, with the ones
    those post while they run; fails the test if that takes longer than the deadline. A timer
    that has not fired yet, or a thread still working, is not waited for: wait for what it
    does with pumpMessagesUntil. */
void runPostedMessages (int timeoutMilliseconds = waitDeadlineMilliseconds);

/** A folder that exists for the lifetime of this object and is deleted with everything in it. */
class TemporaryFolder
{
public:
    TemporaryFolder();
    ~TemporaryFolder();

    const juce::File& getFolder() const noexcept { return folder; }
    juce::File getChildFile (const juce::String& name) const { return folder.getChildFile (name); }

private:
    juce::File folder;

    JUCE_DECLARE_NON_COPYABLE (TemporaryFolder)
};

/** Lets no file grow past the given size while it exists: a write beyond it is cut short, as on
    a full disk (the system says "File too large"). */
class FileSizeLimit
{
public:
    explicit FileSizeLimit (rlim_t bytes);
    ~FileSizeLimit();

private:
    rlimit previous {};
    void (*oldHandler) (int) = nullptr;

    JUCE_DECLARE_NON_COPYABLE (FileSizeLimit)
};

/** Captures every line written to the current logger while it exists. */
class ScopedLogCapture final : public juce::Logger
{
public:
    ScopedLogCapture();
    ~ScopedLogCapture() override;

    juce::StringArray lines() const;
    bool contains (const juce::String& text) const;

    void logMessage (const juce::String& message) override;

private:
    juce::Logger* previous = nullptr;
    mutable juce::CriticalSection lock;
    juce::StringArray messages;
};

/** A mouse event of the main mouse source at a position in the component. */
inline juce::MouseEvent mouseEventFor (juce::Component& component, juce::Point<float> position = {})
{
    auto source = juce::Desktop::getInstance().getMainMouseSource();
    const auto now = juce::Time::getCurrentTime();
    return { source, position, {}, juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation, juce::MouseInputSource::defaultRotation, juce::MouseInputSource::defaultTiltX, juce::MouseInputSource::defaultTiltY, &component, &component, now, position, now, 1, false };
}

/** Runs a test with the process's time zone set, and restores the previous one afterwards. */
class ScopedTimeZone
{
public:
    explicit ScopedTimeZone (const char* zone)
    {
        if (const auto* old = std::getenv ("TZ"))
            previous = old;

        hadPrevious = std::getenv ("TZ") != nullptr;
        ::setenv ("TZ", zone, 1);
        ::tzset();
    }

    ~ScopedTimeZone()
    {
        if (hadPrevious)
            ::setenv ("TZ", previous.c_str(), 1);
        else
            ::unsetenv ("TZ");

        ::tzset();
    }

private:
    std::string previous;
    bool hadPrevious = false;

    JUCE_DECLARE_NON_COPYABLE (ScopedTimeZone)
};
} // namespace zarn::test
