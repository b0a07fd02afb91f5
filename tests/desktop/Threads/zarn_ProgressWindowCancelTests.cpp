/*
 * Checks that a progress window can be cancelled, closed with its owner, or reused while its
 * request is stalled, and that a cancelled request reports nothing. A table of factories builds
 * each kind of thread ready to send, and one loop launches each against a service of its own that
 * doesn't reply, ends the wait in the way under test and counts what was reported. The fixture
 * supplies the stored session, logger, folder and owner component that the threads need. The last
 * two tests use threads without a request, held open by a flag, to look at repainting and at a
 * launch made from a result.
 */
#include "CloudProjects/zarn_DeleteCloudProjectThread.h"
#include "CloudProjects/zarn_DownloadCloudProjectThread.h"
#include "CloudProjects/zarn_GetCloudProjectsThread.h"
#include "CloudProjects/zarn_SendCloudProjectsThread.h"
#include "Codes/zarn_CodeGenerationThread.h"
#include "Codes/zarn_GetCodesThread.h"
#include "Config/zarn_LocalConfigStore.h"
#include "Entries/zarn_DeleteEntriesThread.h"
#include "Entries/zarn_GetEntriesThread.h"
#include "Entries/zarn_UpdateThread.h"
#include "Exports/Threads/zarn_ARAdminThreads.h"
#include "Exports/Threads/zarn_FormReportGenerationThread.h"
#include "Exports/Threads/zarn_ReportGenerationThread.h"
#include "Exports/Threads/zarn_SocialMediaImageGeneratorThread.h"
#include "Exports/Threads/zarn_SplitSheetGeneratorThread.h"
#include "Uploads/zarn_LogSenderThread.h"
#include "Uploads/zarn_UploadThread.h"

#include "zarn_ShellTestHelpers.h"
#include "zarn_StandInService.h"
#include "zarn_TestSupport.h"

#include <gtest/gtest.h>

namespace
{
using zarn::test::StandInReply;

/** Counts everything a request could report: completions, updates and commands. */
struct Reports final : public juce::AsyncUpdater, public juce::ApplicationCommandTarget
{
    // Threads that take an updater report here, those that take a command target report through
    // perform(), and the others through counter(). All three raise the same count, so one check
    // for 0 covers them.
    void handleAsyncUpdate() override { ++count; }

    juce::ApplicationCommandTarget* getNextCommandTarget() override { return nullptr; }
    void getAllCommands (juce::Array<juce::CommandID>&) override {}
    void getCommandInfo (juce::CommandID, juce::ApplicationCommandInfo& info) override { info.setActive (true); }
    bool perform (const InvocationInfo&) override
    {
        ++count;
        return true;
    }

    // The function holds a pointer to this object, so the object must outlive the thread it is
    // given to.
    std::function<void()> counter()
    {
        return [this] { ++count; };
    }

    int count = 0;
};

// Holds a factory instead of a finished thread, so each thread is made only once its own service
// and its own Reports exist.
struct Window
{
    const char* name;
    std::function<std::unique_ptr<ProgressWindowThread> (Reports&, juce::Component& owner)> make;
};

// Sets the completion while the pointer still has its concrete type; the return then moves it into
// a pointer to the base.
template <typename Thread>
std::unique_ptr<ProgressWindowThread> withCompletion (std::unique_ptr<Thread> thread, Reports& reports)
{
    thread->completion = reports.counter();
    return thread;
}

zarn::CloudProjectMetadata projectWithId()
{
    zarn::CloudProjectMetadata project;
    project.id = 7;
    project.hasId = true;
    project.path = "projects/7.json";
    return project;
}

/** Every progress window of the program, each set up to send its request. */
std::vector<Window> everyWindow (const juce::File& folder)
{
    // The same id and token as the session the fixture stores, for the threads that are handed
    // their credentials in prepare().
    const zarn::ServiceCredentials credentials { "17", "tok" };

    return {
        { "published entries", [] (Reports& r, juce::Component& owner) {
             auto t = std::make_unique<GetEntriesThread> (&owner, &r);
             t->userId = "17";
             t->model = "recordings";
             return std::unique_ptr<ProgressWindowThread> (std::move (t));
         } },
        { "published entry's change", [] (Reports& r, juce::Component& owner) {
             auto t = std::make_unique<UpdateThread> (&owner, &r);
             t->id = "1";
             t->model = "recordings";
             t->setProperty ("is_locked", "1");
             return std::unique_ptr<ProgressWindowThread> (std::move (t));
         } },
        { "published entry's deletion", [] (Reports& r, juce::Component& owner) {
             auto t = std::make_unique<DeleteEntriesThread> (&owner, &r);
             t->id = "1";
             t->model = "recordings";
             return std::unique_ptr<ProgressWindowThread> (std::move (t));
         } },
        { "code history", [credentials] (Reports& r, juce::Component& owner) {
             auto t = std::make_unique<GetCodesThread> (r, &owner);
             t->prepare (credentials);
             return std::unique_ptr<ProgressWindowThread> (std::move (t));
         } },
        { "code generation", [credentials] (Reports& r, juce::Component& owner) {
             auto t = std::make_unique<CodeGenerationThread> (r, &owner);
             CodeRequest request;
             request.codeType = 1;
             IsrcRequestItem item;
             item.key = "k";
             item.title = "Song";
             request.items.add (item);
             t->prepare (request, credentials);
             return std::unique_ptr<ProgressWindowThread> (std::move (t));
         } },
        { "A&R admin lookup", [] (Reports& r, juce::Component& owner) {
             auto t = std::make_unique<ARAdminLookupThread> (&owner);
             t->admin.name = "Ada";
             return withCompletion (std::move (t), r);
         } },
        { "report", [folder] (Reports& r, juce::Component& owner) {
             auto t = std::make_unique<ReportGenerationThread> (&owner);
             t->reportId = 1;
             t->reportFolder = folder;
             return withCompletion (std::move (t), r);
         } },
        { "union form", [folder] (Reports& r, juce::Component& owner) {
             auto t = std::make_unique<UnionFormGenerationThread> (&owner);
             t->reportId = 18;
             t->reportFolder = folder;
             return withCompletion (std::move (t), r);
         } },
        { "social media image", [folder] (Reports& r, juce::Component& owner) {
             auto t = std::make_unique<SocialMediaImageGeneratorThread> (&owner);
             t->reportFolder = folder;
             return withCompletion (std::move (t), r);
         } },
        { "split sheet", [] (Reports& r, juce::Component& owner) {
             return withCompletion (std::make_unique<SplitSheetGeneratorThread> (&owner), r);
         } },
        { "cloud projects", [] (Reports& r, juce::Component& owner) {
             return withCompletion (std::make_unique<GetCloudProjectsThread> (0, &owner), r);
         } },
        { "cloud project send", [] (Reports& r, juce::Component& owner) {
             auto t = std::make_unique<SendCloudProjectsThread> (&owner);
             SendSelection selection;
             // One default record and a receiver are enough of a selection for the request to be
             // sent.
             selection.rins.add (zarn::Rin());
             selection.receivingEmail = "bo@example.com";
             t->setSelection (selection);
             return withCompletion (std::move (t), r);
         } },
        { "cloud project deletion", [] (Reports& r, juce::Component& owner) {
             auto t = std::make_unique<DeleteCloudProjectThread> (0, &owner);
             t->prepare (projectWithId());
             return withCompletion (std::move (t), r);
         } },
        { "cloud project download", [folder] (Reports& r, juce::Component& owner) {
             auto t = std::make_unique<DownloadCloudProjectThread> (&owner);
             // Given the fixture's folder, which the cancel test later expects to be empty.
             t->prepare (projectWithId(), folder.getFullPathName());
             return withCompletion (std::move (t), r);
         } },
        { "upload", [] (Reports& r, juce::Component& owner) {
             return std::unique_ptr<ProgressWindowThread> (std::make_unique<UploadThread> (&r, &owner));
         } },
        { "problem report", [] (Reports&, juce::Component&) {
             // Takes neither an owner nor the reports, so for this window the checks on the thread
             // and on the modal count are the ones that matter.
             return std::unique_ptr<ProgressWindowThread> (std::make_unique<LogSenderThread>());
         } },
    };
}

class ProgressWindowCancel : public ::testing::Test
{
protected:
    ProgressWindowCancel()
    {
        LocalConfigStore store;
        store.setSessionId ("17");
        store.setSessionToken ("tok");
        store.save();
        // JUCE keeps only the pointer and doesn't own the logger. The destructor sets it back to
        // null before the member is destroyed.
        juce::Logger::setCurrentLogger (&logger);
        owner.setSize (800, 600);
        owner.addToDesktop (0);
        owner.setVisible (true);
    }

    ~ProgressWindowCancel() override
    {
        zarn::test::dismissAllAlerts();
        // Cancelling a modal box leaves work in the message queue, which is run here while the
        // logger and the owner still exist.
        zarn::test::runPostedMessages();
        juce::Logger::setCurrentLogger (nullptr);
        LocalConfigStore::getDefaultFile().deleteFile();
    }

    /** Launches the window's request and waits until the stand-in holds it. */
    static bool launchAndWaitForTheRequest (ProgressWindowThread& thread, zarn::test::StandInService& service)
    {
        // Drops earlier requests, so a count of 1 or more can only come from this launch.
        service.clearRequests();
        thread.launchThread();
        auto* window = thread.getAlertWindow();
        // Needs both conditions: a modal window alone doesn't show that the request is out, and a
        // request alone doesn't show that the window can take a click or a key.
        return zarn::test::pumpMessagesUntil ([&] { return window->isCurrentlyModal() && service.requestCount() >= 1; }, 10000);
    }

    /** Stalls every request; its workers are few, so each window gets a service of its own. */
    struct StalledService
    {
        StalledService() { service.setDefaultReply (StandInReply::stall (120000)); }

        zarn::test::StandInService service;
        // Declared after the service, so the endpoints are put back before the service they point
        // to is destroyed.
        zarn::test::ScopedStandInEndpoints endpoints { service };
    };

    /** Launches each window's request against a stalled service, lets the step end the wait,
        then checks that nothing was reported and no window stayed up. */
    void forEveryWindowWhileItsRequestStalls (const std::function<void (std::unique_ptr<ProgressWindowThread>&)>& endTheWait)
    {
        for (const auto& window : everyWindow (folder.getFolder()))
        {
            SCOPED_TRACE (window.name);
            StalledService stalled;
            Reports reports;
            // Made last, so it is destroyed first, before the reports it writes to and the service
            // it talks to.
            auto thread = window.make (reports, owner);
            ASSERT_TRUE (launchAndWaitForTheRequest (*thread, stalled.service));

            // Passed by reference to the owning pointer, so a step may also destroy the thread.
            // Nothing after this line may use it.
            endTheWait (thread);

            // A report already posted is delivered now and would be counted; checking without this
            // could miss it.
            zarn::test::runPostedMessages();
            EXPECT_EQ (reports.count, 0);
            EXPECT_EQ (juce::ModalComponentManager::getInstance()->getNumModalComponents(), 0);
        }
    }

    zarn::AppLogger logger { "Zarn Progress Window Test" };
    zarn::test::TemporaryFolder folder;
    juce::Component owner;
};
} // namespace

TEST_F (ProgressWindowCancel, EveryWindowsCancelEndsItsStalledRequestWithinASecondAndNothingIsReported)
{
    forEveryWindowWhileItsRequestStalls ([this] (std::unique_ptr<ProgressWindowThread>& thread) {
        auto* alert = thread->getAlertWindow();
        auto* cancel = zarn::test::findChildButton (*alert, "Cancel");
        ASSERT_NE (cancel, nullptr);
        // A button outside the window's bounds could still be triggered from code, but a user
        // couldn't reach it.
        EXPECT_TRUE (alert->getLocalBounds().contains (cancel->getBounds()));

        const auto started = juce::Time::getMillisecondCounter();
        cancel->triggerClick();
        // Waits for the thread and the window, since the one can end before the other. The limit
        // of 10 seconds lets a slow cancel fail on the measured time below instead of here.
        ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return ! thread->isThreadRunning() && ! alert->isVisible(); }, 10000));

        // The window looks every tenth of a second, the transfer at least once a second.
        EXPECT_LT (juce::Time::getMillisecondCounter() - started, 1000u);
        // The report and download threads were given this folder, so a partly written file left by
        // a cancelled request would show up here.
        EXPECT_TRUE (folder.getFolder().findChildFiles (juce::File::findFilesAndDirectories, false, "*").isEmpty());
    });
}

TEST_F (ProgressWindowCancel, AWindowWhoseOwnerGoesWhileItIsUpEndsItsRequestAtOnceAndReportsNothing)
{
    // As when the program quits while the window is up: the screens, and their threads, go.
    forEveryWindowWhileItsRequestStalls ([] (std::unique_ptr<ProgressWindowThread>& thread) {
        const auto started = juce::Time::getMillisecondCounter();
        // Runs the thread's destructor on the message thread, so the measured time is how long the
        // program would stand still. Waiting for the stalled reply would take far longer than the
        // second allowed.
        thread.reset();
        EXPECT_LT (juce::Time::getMillisecondCounter() - started, 1000u);
    });
}

TEST_F (ProgressWindowCancel, EscapeCancelsAndAFinishedRequestStillReports)
{
    StalledService stalled;
    Reports reports;
    GetCloudProjectsThread thread (0, &owner);
    thread.completion = reports.counter();
    ASSERT_TRUE (launchAndWaitForTheRequest (thread, stalled.service));

    auto* alert = thread.getAlertWindow();
    ASSERT_NE (alert->getPeer(), nullptr);
    // Goes in through the native window's peer, the way a real key press arrives, so the normal
    // route to the focused or modal component is tested too.
    alert->getPeer()->handleKeyPress (juce::KeyPress (juce::KeyPress::escapeKey));
    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return ! thread.isThreadRunning() && ! alert->isVisible(); }, 10000));
    zarn::test::runPostedMessages();
    EXPECT_EQ (reports.count, 0);

    // The same window reports a request that ends.
    stalled.service.setDefaultReply (StandInReply::json (200, R"({"sent": []})"));
    // Launches the same object a second time, so a cancel must leave no state that silences the
    // next run. The count goes from 0 to 1.
    thread.launchThread();
    EXPECT_TRUE (zarn::test::pumpMessagesUntil ([&] { return reports.count == 1; }, 10000));
}

TEST_F (ProgressWindowCancel, TheApplicationsKeysReachTheirCommandsWhileAWindowIsUp)
{
    juce::ApplicationCommandManager commands;
    zarn::test::QuitTarget quitTarget;
    commands.registerAllCommandsForTarget (&quitTarget);
    commands.setFirstCommandTarget (&quitTarget);
    ProgressWindowThread::setApplicationCommands (&commands);

    StalledService stalled;
    GetCloudProjectsThread thread (0, &owner);
    const auto launched = launchAndWaitForTheRequest (thread, stalled.service);
    // Cleared before the assertion, which may leave the test early, so the pointer to the local
    // manager doesn't stay behind. The key press comes after this, so the window must have
    // received the commands at its launch.
    ProgressWindowThread::setApplicationCommands (nullptr);
    ASSERT_TRUE (launched);

    auto* alert = thread.getAlertWindow();
    ASSERT_NE (alert->getPeer(), nullptr);
    alert->getPeer()->handleKeyPress (juce::KeyPress ('q', juce::ModifierKeys::commandModifier, 0));
    // The command is carried out through the message queue while the progress window is still up
    // and modal.
    EXPECT_TRUE (zarn::test::pumpMessagesUntil ([&] { return quitTarget.quits == 1; }, 2000));

    if (auto* cancel = zarn::test::findChildButton (*alert, "Cancel"))
        cancel->triggerClick();

    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return ! thread.isThreadRunning(); }, 10000));
    // The target is destroyed before the manager, being declared after it, so the manager must let
    // go of it first.
    commands.setFirstCommandTarget (nullptr);
}

namespace
{
/** A thread that runs until it is released. */
class HeldThread final : public ProgressWindowThread
{
public:
    explicit HeldThread (juce::Component& owner) : ProgressWindowThread ("Loading...", &owner) {}
    // Waits without a limit, so run() has returned before the flag it reads is destroyed.
    ~HeldThread() override { stopThread (-1); }

    void run() override
    {
        // Looks at both flags about every 20 ms: released stands for a request that finishes,
        // threadShouldExit() for a cancel.
        while (! threadShouldExit() && ! released)
            wait (20);
    }

    std::atomic<bool> released { false };
};
} // namespace

// What a progress window covered is painted again as the window closes, finished or cancelled,
// without waiting for an input event from the display.
TEST (ProgressWindowThread, WhatTheWindowCoveredIsRepaintedAsItCloses)
{
    struct Counting final : public juce::Component
    {
        void paint (juce::Graphics& g) override
        {
            ++paints;
            g.fillAll (juce::Colours::white);
        }

        std::atomic<int> paints { 0 };
    };

    // Closing after a finish and closing after a cancel start from different events, so each is
    // checked.
    for (const auto cancel : { false, true })
    {
        SCOPED_TRACE (cancel ? "cancelled" : "finished");
        Counting content;
        juce::DocumentWindow window ("Under", juce::Colours::white, 0);
        window.setUsingNativeTitleBar (true);
        // The window doesn't own the content, a local declared before it; the window is therefore
        // destroyed first.
        window.setContentNonOwned (&content, false);
        window.setBounds (100, 100, 800, 600);
        window.setVisible (true);
        // Until the first paint the content has nothing on screen that the alert could cover.
        ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return content.paints > 0; }));

        HeldThread thread (content);
        thread.launchThread();
        ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return thread.getAlertWindow() != nullptr && thread.getAlertWindow()->isShowing(); }));
        // The paints of the window's and the alert's appearing end first, so the one counted
        // below is the one the alert's closing asks for.
        zarn::test::pumpMessages (500);
        const int before = content.paints;

        if (cancel)
            zarn::test::findChildButton (*thread.getAlertWindow(), "Cancel")->triggerClick();
        else
            thread.released = true;

        ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return ! thread.getAlertWindow()->isVisible(); }));
        // One paint beyond the earlier count is enough. No input is sent meanwhile, so the paint
        // has to come from the closing itself.
        EXPECT_TRUE (zarn::test::pumpMessagesUntil ([&] { return content.paints > before; }, 1000)) << "still the window's picture";
    }
}

namespace
{
/** A thread whose run posts that it ran and then, until it is released or stopped, has not yet
    returned: the moment between a request's posted result and the end of its thread. */
class ReportingThread final : public ProgressWindowThread
{
public:
    explicit ReportingThread (juce::Component& owner) : ProgressWindowThread ("Loading...", &owner) {}
    ~ReportingThread() override { stopThread (-1); }

    void run() override
    {
        // Reset before the result is posted. The other way round, a callback that released the
        // thread quickly could have its release overwritten, and the loop would go on.
        released = false;
        juce::MessageManager::callAsync ([this] { onRan(); });

        // Holds the run open after its result is posted, so the callback finds the thread still
        // running and its window still up.
        while (! threadShouldExit() && ! released)
            wait (20);
    }

    std::function<void()> onRan;
    std::atomic<bool> released { false };
};
} // namespace

// A launch from the last run's result (a list fetched again after a delete, a second download)
// comes while that run's window is still up: the new run runs, behind one modal window.
TEST (ProgressWindowThread, ALaunchFromTheLastRunsResultRunsAgainBehindOneWindow)
{
    juce::Component owner;
    owner.setSize (400, 300);
    owner.addToDesktop (0);
    owner.setVisible (true);

    ReportingThread thread (owner);
    int results = 0;
    // Stays -1 if the second result never comes, which can't be mistaken for a count of windows.
    int modalDuringSecondRun = -1;
    thread.onRan = [&] {
        // The first result launches again and returns without releasing the run, so that run can
        // only end by being told to stop. The second result is the one that releases the thread.
        if (++results == 1)
        {
            thread.launchThread();
            return;
        }

        // Counted before the release in the next line, while the second run is held and its window
        // must be up. A 2 would mean that the first window was left behind the new one.
        modalDuringSecondRun = juce::ModalComponentManager::getInstance()->getNumModalComponents();
        thread.released = true;
    };

    thread.launchThread();
    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return results == 2; })) << "the second launch never ran";
    EXPECT_EQ (modalDuringSecondRun, 1);

    // The thread ends before its window has necessarily closed, so both are awaited before the
    // count of modal components is expected to be 0.
    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return ! thread.isThreadRunning() && ! thread.getAlertWindow()->isCurrentlyModal(); }));
    EXPECT_EQ (juce::ModalComponentManager::getInstance()->getNumModalComponents(), 0);
    EXPECT_FALSE (thread.getAlertWindow()->isVisible());
    owner.removeFromDesktop();
}
