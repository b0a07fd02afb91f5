// Test programs share one X display: other programs' windows moving on it leave a window's
// timers and posted messages running here.

#include "zarn_TestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

// Last: the X headers define names (None, Status, Bool) that the headers above use.
#include <X11/Xlib.h>

namespace
{
// A window of another client of the display, moved back and forth on a thread until the
// object goes (at most for the given time), as test programs beside this one move theirs.
class WindowMovedByAnotherProgram
{
public:
    explicit WindowMovedByAnotherProgram (int maximumMilliseconds)
        : display (XOpenDisplay (nullptr))
    {
        if (display == nullptr)
            return;

        const auto screen = DefaultScreen (display);
        window = XCreateSimpleWindow (display, DefaultRootWindow (display), 0, 0, (unsigned int) DisplayWidth (display, screen),
                                      (unsigned int) DisplayHeight (display, screen), 0, 0, 0);
        XMapWindow (display, window);
        XSync (display, False);

        mover = std::thread ([this, maximumMilliseconds] {
            const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) maximumMilliseconds;

            const auto screen = DefaultScreen (display);
            auto* gc = DefaultGC (display, screen);

            // Each move comes with a repaint of the whole window, which keeps the server busy.
            for (int i = 0; ! stop && juce::Time::getMillisecondCounter() < end; ++i)
            {
                XMoveWindow (display, window, i % 2, 0);
                XSetForeground (display, gc, i % 2 == 0 ? BlackPixel (display, screen) : WhitePixel (display, screen));
                XFillRectangle (display, window, gc, 0, 0, (unsigned int) DisplayWidth (display, screen),
                                (unsigned int) DisplayHeight (display, screen));

                if (i % 20 == 0)
                    XSync (display, False);
            }
        });
    }

    ~WindowMovedByAnotherProgram()
    {
        if (display == nullptr)
            return;

        stop = true;
        mover.join();
        XDestroyWindow (display, window);
        XCloseDisplay (display);
    }

    bool isMoving() const { return display != nullptr; }

private:
    Display* display;
    Window window = 0;
    std::atomic<bool> stop { false };
    std::thread mover;
};

struct FirstTick final : juce::Timer
{
    ~FirstTick() override { stopTimer(); }

    void timerCallback() override
    {
        stopTimer();
        ticked = true;
    }

    bool ticked = false;
};
} // namespace

TEST (SharedDisplay, AWindowsFirstTimerFiresWhileAnotherProgramKeepsMovingItsWindow)
{
    juce::Component window;
    window.setBounds (300, 300, 300, 200);
    window.addToDesktop (juce::ComponentPeer::windowHasTitleBar);
    window.setVisible (true);
    zarn::test::runPostedMessages();

    // Moved for longer than a wait's deadline: a loop that follows the moves misses it.
    WindowMovedByAnotherProgram other (zarn::test::waitDeadlineMilliseconds + 5000);
    ASSERT_TRUE (other.isMoving());

    FirstTick tick;
    tick.startTimer (20);
    EXPECT_TRUE (zarn::test::pumpMessagesUntil ([&tick] { return tick.ticked; }));

    auto posted = std::make_shared<bool> (false);
    juce::MessageManager::callAsync ([posted] { *posted = true; });
    EXPECT_TRUE (zarn::test::pumpMessagesUntil ([posted] { return *posted; }));
}
