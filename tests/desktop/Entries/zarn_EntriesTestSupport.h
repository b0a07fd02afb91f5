#pragma once

#include "Config/zarn_LocalConfigStore.h"
#include "Entries/zarn_EntriesContainer.h"

#include "zarn_ScriptedPrompts.h"
#include "zarn_ShellTestHelpers.h"
#include "zarn_StandInService.h"
#include "zarn_TestSupport.h"

#include <gtest/gtest.h>

namespace zarn::test
{
/** Scripted prompts that also keep each notice's title and text ("title: text"). */
class NoticeRecordingPrompts final : public zarn::Prompts
{
public:
    void chooseFileToOpen (const FileRequest& r, FileCallback f) override { scripted.chooseFileToOpen (r, std::move (f)); }
    void chooseFilesToOpen (const FileRequest& r, FilesCallback f) override { scripted.chooseFilesToOpen (r, std::move (f)); }
    void chooseFileToSave (const FileRequest& r, FileCallback f) override { scripted.chooseFileToSave (r, std::move (f)); }
    void chooseFolder (const FileRequest& r, FileCallback f) override { scripted.chooseFolder (r, std::move (f)); }
    void ask (const AlertWindow& q, AnswerCallback f) override { scripted.ask (q, std::move (f)); }

    void tell (const AlertWindow& notice, std::function<void()> onClosed) override
    {
        notices.add (notice.title + ": " + notice.message);
        scripted.tell (notice, std::move (onClosed));
    }

    ScriptedPrompts scripted;
    juce::StringArray notices;
};

/** A stand-in service, a stored session of user "17", a shown window and a logger for tests of
    the published-entries page and its lists. */
class EntriesTest : public ::testing::Test
{
protected:
    EntriesTest()
    {
        LocalConfigStore store;
        store.setSessionId ("17");
        store.setSessionToken ("tok");
        store.save();

        juce::Logger::setCurrentLogger (&logger);
        window.setSize (1200, 900);
        window.addToDesktop (0);
        window.setVisible (true);
    }

    ~EntriesTest() override
    {
        dismissAllAlerts();
        runPostedMessages();
        window.removeFromDesktop();
        juce::Logger::setCurrentLogger (nullptr);
        LocalConfigStore::getDefaultFile().deleteFile();
    }

    /** Waits until the stand-in has seen that many requests and the requests' results have been
        handled, then checks that nothing more was asked. */
    bool waitForRequests (size_t count)
    {
        const auto seen = pumpMessagesUntil ([&] { return service.requestCount() >= count; });
        // A result may start another request: idle again after the results ran.
        pumpMessagesUntil ([&] { return isIdle(); });
        runPostedMessages();
        const auto idle = pumpMessagesUntil ([&] { return isIdle(); });
        runPostedMessages();
        return seen && idle && service.requestCount() == count;
    }

    /** True when no request of the test's page is under way; a request posts its result just
        before it ends, so once it is idle its result waits in the message queue. */
    virtual bool isIdle() { return true; }

    /** True when none of the entries page's request threads runs. */
    static bool isIdle (EntriesContainer& page)
    {
        return ! page.getEntriesThread().isThreadRunning() && ! page.getUpdateThread().isThreadRunning()
            && ! page.getDeleteThread().isThreadRunning();
    }

    /** Waits for a notice and takes it (and everything before it) off the list. */
    bool noticeShown (const juce::String& titleAndText)
    {
        const auto shown = pumpMessagesUntil ([&] { return prompts.notices.contains (titleAndText); });
        prompts.notices.clear();
        return shown;
    }

    StandInService service;
    ScopedStandInEndpoints endpoints { service };
    zarn::AppLogger logger { "Zarn Entries Test" };
    juce::Component window;
    NoticeRecordingPrompts prompts;
};
} // namespace zarn::test
