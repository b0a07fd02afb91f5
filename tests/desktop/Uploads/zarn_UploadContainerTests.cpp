#include "Uploads/zarn_UploadContainer.h"

#include "zarn_ScriptedPrompts.h"
#include "zarn_ShellTestHelpers.h"
#include "zarn_UploadTestSupport.h"

namespace
{
using zarn::test::StandInReply;
using zarn::test::UploadStandIn;

// Two levels up from the program: for /build/bin/tests this gives /build/upload-screenshots.
juce::File screenshotFolder()
{
    return juce::File::getSpecialLocation (juce::File::currentExecutableFile).getParentDirectory().getParentDirectory().getChildFile ("upload-screenshots");
}

// Keeps the requests' order, so that one comparison checks both which calls were made and their
// sequence.
std::vector<std::string> paths (const std::vector<zarn::test::StandInRequest>& requests)
{
    std::vector<std::string> result;

    for (const auto& r : requests)
        result.push_back (r.path);

    return result;
}
} // namespace

class UploadContainerTest : public ::testing::Test
{
protected:
    UploadContainerTest()
    {
        // The members are already built when this body runs, so the session is stored after the
        // page was constructed.
        storeUploadSession();
        window.setSize (1300, 900);
        viewport.setBounds (window.getLocalBounds());
        window.addAndMakeVisible (viewport);
        // The false leaves ownership with the fixture; the viewport must not delete a page that is
        // a member.
        viewport.setViewedComponent (&page, false);
        layOut();
        window.addToDesktop (0);
        window.setVisible (true);

        // Both songs share album, artist and date and differ in track number, so together they
        // make one release and pass the checks.
        one = writeUploadRin (folder.getFolder(), { "one.rin", "Song One", "Long Player", "The Band", "1", "1", "2024-05-01", { "Ann Lee" } });
        two = writeUploadRin (folder.getFolder(), { "two.rin", "Song Two", "Long Player", "The Band", "2", "1", "2024-05-01", { "Bo Ray" } });
    }

    ~UploadContainerTest() override
    {
        // Open alerts and waiting messages are dealt with while the page still exists. The page is
        // also destroyed before the viewport, so the viewport has to let go of it first.
        zarn::test::dismissAllAlerts();
        zarn::test::runPostedMessages();
        viewport.setViewedComponent (nullptr, false);
        window.removeFromDesktop();
    }

    // The page's height follows from its contents, so this has to be called again after rows come
    // or go. The width leaves room for the scroll bar.
    void layOut() { page.setSize (viewport.getWidth() - viewport.getScrollBarThickness(), page.getContentHeight()); }

    void chooseFiles (const juce::Array<juce::File>& files)
    {
        prompts.queueFiles (files);
        click (page.selectFiles.selectButton);
        // Expects one row for each file of the new choice, even when some of those files were on
        // the page before.
        ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return page.selectFiles.rinEntries.size() == files.size(); }));
        layOut();
    }

    // Clicks flip the toggles, so this only works while all three are off; on ticked terms it
    // would clear them.
    void tickTerms()
    {
        for (auto* toggle : { &page.terms.agreeToggle, &page.terms.acknowledgeToggle, &page.terms.consentToggle })
            click (*toggle);

        zarn::test::pumpMessagesUntil ([&] { return page.uploadButton.isEnabled(); });
    }

    // Notices pile up, so a title from an earlier step would also satisfy this. Tests that loop
    // clear the list first.
    bool noticeShown (const juce::String& title)
    {
        return zarn::test::pumpMessagesUntil ([&] { return prompts.notices.contains (title); }, 10000);
    }

    void screenshot (const juce::String& name)
    {
        zarn::test::runPostedMessages();
        const auto folder = screenshotFolder();
        folder.createDirectory();
        const auto file = folder.getChildFile (name + ".png");
        // A FileOutputStream appends to an existing file, so an older picture has to go first.
        file.deleteFile();
        juce::FileOutputStream out (file);
        EXPECT_TRUE (juce::PNGImageFormat().writeImageToStream (window.createComponentSnapshot (window.getLocalBounds()), out));
    }

    // The order matters: the endpoints and routes refer to the service, and the page to the
    // commands and prompts, so each comes after what it uses and is destroyed before it.
    zarn::test::TemporaryFolder folder;
    zarn::test::StandInService service;
    zarn::test::ScopedStandInEndpoints endpoints { service };
    UploadStandIn routes { service };
    juce::ApplicationCommandManager commands;
    zarn::test::ScriptedPrompts prompts;
    juce::Component window;
    zarn::Viewport viewport;
    UploadContainer page { commands, prompts };
    juce::File one, two;
};

TEST_F (UploadContainerTest, AWholeUploadThroughThePage)
{
    screenshot ("1-empty-page");
    chooseFiles ({ one, two });
    EXPECT_EQ (prompts.filesAsked.getLast().request.title, "Select RIN Files...");
    EXPECT_EQ (prompts.filesAsked.getLast().request.patterns, "*.rin");
    // Two songs from the same album by the same artist share one release row.
    ASSERT_EQ (page.selectFiles.releaseEntries.size(), 1);
    EXPECT_EQ (page.selectFiles.rinEntries[0]->nameLabel.getText(), "one.rin");
    EXPECT_EQ (page.selectFiles.releaseEntries[0]->nameLabel.getText(), "Long Player");
    // The file list, then the details, which hold the options and terms at their wrapped heights.
    EXPECT_EQ (page.selectFiles.getContentHeight(), 50 * 2 + 70 + 250);
    EXPECT_GE (page.getContentHeight(), page.selectFiles.getContentHeight() + UploadContainer::detailsHeight);
    EXPECT_GE (page.getContentHeight(), page.terms.getBottom() + 50);

    // An image for the first song, with a credit.
    const auto song = writeUploadPng (folder.getFolder(), "song.png", juce::Colours::orange, 64);
    // The chooser and the question that follows it both draw on the script, so both answers are
    // queued before the click.
    prompts.queueFile (song);
    prompts.queueAnswer (1); // "Add"
    click (page.selectFiles.rinEntries[0]->attachButton.button);
    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return page.attribution.isVisible(); }));
    EXPECT_EQ (prompts.questions[prompts.questions.size() - 1], "Add Image Credits");
    page.attribution.attributionField.editor->setText ("Pat Photo");
    page.attribution.attributionLinkField.editor->setText ("https://example.com/pat");
    screenshot ("3-image-credit");
    click (page.attribution.okButton);
    zarn::test::pumpMessagesUntil ([&] { return ! page.attribution.isVisible(); });
    ASSERT_EQ (page.imageCredits.size(), 1);
    EXPECT_EQ (page.imageCredits[0].attribution, "Pat Photo");
    // The credit is tied to the picture by its full path.
    EXPECT_EQ (page.imageCredits[0].imagePath, song.getFullPathName());
    // A credited picture leaves the pending list, so the next prompt does not ask about it again.
    EXPECT_TRUE (page.selectFiles.rinEntries[0]->pendingImages.isEmpty());
    EXPECT_TRUE (page.attribution.attributionField.editor->isEmpty());

    // Two covers for the release, credits skipped.
    const auto front = writeUploadPng (folder.getFolder(), "front.png", juce::Colours::purple, 64);
    const auto back = writeUploadPng (folder.getFolder(), "back.png", juce::Colours::teal, 64);
    prompts.queueFiles ({ front, back });
    prompts.queueAnswer (2); // "Skip"
    auto& release = *page.selectFiles.releaseEntries[0];
    click (release.attachButton.button);
    // A used-up script only shows that the question was answered; the empty pending list shows
    // that the page has acted on it.
    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return prompts.isScriptUsedUp() && release.pendingImages.isEmpty(); }));
    EXPECT_EQ (release.images.size(), 2);
    // Skipping adds no credit, so only the song's remains.
    EXPECT_EQ (page.imageCredits.size(), 1);

    // Liner notes.
    click (release.linerNotesButton.button);
    ASSERT_TRUE (page.selectFiles.description.isVisible());
    EXPECT_EQ (page.selectFiles.description.titleLabel.getText(), "Edit liner notes for 'Long Player':");
    page.selectFiles.description.notesEditor.setText ("Recorded in one take.");
    screenshot ("4-liner-notes");
    click (page.selectFiles.description.saveButton);
    EXPECT_FALSE (page.selectFiles.description.isVisible());
    EXPECT_EQ (page.selectFiles.releaseNotes[0].notes, "Recorded in one take.");

    // The quoted address and the space after the comma are there for the check of the posted list
    // further down.
    page.emails.emailsEditor.setText ("a@example.com, \"x\"@example.com");
    click (page.options.makePrivate.toggle);
    screenshot ("2-files-and-images");

    EXPECT_FALSE (page.uploadButton.isEnabled());
    tickTerms();
    ASSERT_TRUE (page.uploadButton.isEnabled());
    viewport.setViewPosition (0, 300);

    // UPLOAD asks for the verification method; OK without one says so.
    click (page.uploadButton);
    ASSERT_TRUE (page.verification.isVisible());
    click (page.verification.okButton);
    // OK without a chosen method keeps the panel open, so the user can still pick one.
    EXPECT_TRUE (page.verification.errorLabel.isVisible());
    EXPECT_TRUE (page.verification.isVisible());
    screenshot ("5-verification");

    click (page.verification.authorizingAgentToggle);
    click (page.verification.okButton);
    EXPECT_FALSE (page.verification.isVisible());
    ASSERT_TRUE (noticeShown ("Upload complete"));

    const auto requests = service.requests();
    // One batch request, then recordings, RIN and image for each of the two songs, seven in all.
    // Index 3 is therefore the first song's picture and index 6 the second's.
    EXPECT_EQ (paths (requests), (std::vector<std::string> { UploadStandIn::batchPath, UploadStandIn::recordingsPath, UploadStandIn::rinPath, UploadStandIn::imagesPath, UploadStandIn::recordingsPath, UploadStandIn::rinPath, UploadStandIn::imagesPath }));

    const auto firstPost = juce::JSON::parse (juce::String (requests[1].body));
    // The verification is JSON held as text inside the JSON body, so it is compared character by
    // character, including the space after the colon.
    EXPECT_EQ (firstPost["verification"].toString(), R"({"authorizing_agent": "1"})");
    EXPECT_EQ (firstPost["is_public"].toString(), "0");
    EXPECT_EQ (firstPost["user_id"].toString(), "17");
    // The e-mails are also nested JSON, hence the second parse. The space between the addresses is
    // gone, while the quotes survive.
    EXPECT_EQ (juce::JSON::parse (firstPost["emails"].toString())["emails"].toString(), "a@example.com,\"x\"@example.com");
    EXPECT_EQ (firstPost["albums"][0]["notes"].toString(), "Recorded in one take.");
    // The service receives the same digest that the row computes for the picture.
    EXPECT_EQ (uploadField (requests[3], "path_hash"), RinListEntry::imageDigest (song.getFullPathName()).toStdString());
    EXPECT_NE (requests[3].query.find ("attribution=Pat"), std::string::npos);
    // The second song has no picture of its own, so the release's first cover goes with it. That
    // cover's credit was skipped, which leaves the query empty.
    EXPECT_EQ (requests[6].part ("image")->fileName, "front.png");
    EXPECT_EQ (requests[6].query, "");

    // A success empties the page.
    EXPECT_TRUE (page.selectFiles.selectedFiles.isEmpty());
    EXPECT_TRUE (page.selectFiles.rinEntries.isEmpty());
    EXPECT_FALSE (page.uploadButton.isEnabled());
    EXPECT_FALSE (page.terms.agreeToggle.getToggleState());
    EXPECT_FALSE (page.options.makePrivate.toggle.getToggleState());
    EXPECT_TRUE (page.emails.emailsEditor.isEmpty());
    // The credit list is not emptied with the rest of the page.
    EXPECT_EQ (page.imageCredits.size(), 1);
}

TEST_F (UploadContainerTest, UploadWithoutFilesAsksForFilesAndSendsNothing)
{
    // The terms enable the upload button even without files, so it is the click that has to find
    // the list empty.
    tickTerms();
    click (page.uploadButton);

    EXPECT_TRUE (noticeShown ("No RIN files selected"));
    EXPECT_FALSE (page.verification.isVisible());
    EXPECT_EQ (service.requestCount(), 0u);
}

TEST_F (UploadContainerTest, FailingChecksShowTheirAlertAndStopBeforeVerification)
{
    struct Case
    {
        const char* name;
        UploadRinDetails second;
        juce::String alert;
    };

    // Each second file breaks one rule against one.rin: the first has another date but its own
    // track, the second has the same date but repeats track 1 on disc 1.
    const Case cases[] = {
        { "release dates", { "b.rin", "B", "Long Player", "The Band", "2", "1", "2024-06-01", {} }, "Conflicting release dates found" },
        { "track and disc", { "b.rin", "B", "Long Player", "The Band", "1", "1", "2024-05-01", {} }, "Conflicting track numbers found" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // Otherwise a notice from the previous case could satisfy the wait in this one.
        prompts.notices.clear();
        chooseFiles ({ one, writeUploadRin (folder.getFolder(), c.second) });
        tickTerms();
        click (page.uploadButton);

        EXPECT_TRUE (noticeShown (c.alert));
        EXPECT_FALSE (page.verification.isVisible());
        // Clears the page for the next case, whose tickTerms needs the toggles to be off again.
        page.reset (false);
    }

    EXPECT_EQ (service.requestCount(), 0u);
}

TEST_F (UploadContainerTest, LockingNeedsTheAuthorizingAgentAndSeveralReleasesMayGoBack)
{
    chooseFiles ({ one });
    click (page.options.lockEditing.toggle);
    tickTerms();
    click (page.uploadButton);
    // A method other than the authorizing agent, which is what makes the lock refusable.
    click (page.verification.publishedDetailsToggle);
    click (page.verification.okButton);

    EXPECT_TRUE (noticeShown ("Editing cannot be locked"));
    EXPECT_EQ (service.requestCount(), 0u);

    const auto other = writeUploadRin (folder.getFolder(), { "other.rin", "C", "Second Album", "The Band", "1", "1", "", {} });
    // The terms are still ticked after the refused lock, so the second try does without tickTerms;
    // calling it would untick them.
    chooseFiles ({ one, other });
    page.options.lockEditing.toggle.setToggleState (false, juce::dontSendNotification);
    prompts.queueAnswer (2); // "Go Back"
    click (page.uploadButton);
    click (page.verification.authorizingAgentToggle);
    click (page.verification.okButton);
    zarn::test::pumpMessagesUntil ([&] { return prompts.isScriptUsedUp(); });
    // Gives a wrongly started upload the chance to send something before the requests are counted.
    zarn::test::runPostedMessages();

    EXPECT_EQ (prompts.questions[prompts.questions.size() - 1], "Multiple Releases Selected");
    EXPECT_EQ (service.requestCount(), 0u);
}

TEST_F (UploadContainerTest, FailuresAreReportedAndKeepTheChoice)
{
    struct Case
    {
        const char* name;
        StandInReply reply;
        int answer; // to "An unidentified problem occurred"; 0 when it must not be asked
        bool reportSent;
    };

    // A 422 with a message explains itself and goes straight to the notice. A 500 raises the
    // question even though it has a message, and so does a 404 without one. Only the answer 1
    // sends a report.
    const Case cases[] = {
        { "explained failure", StandInReply::json (422, R"({"message": "Title missing"})"), 0, false },
        { "server error, don't send", StandInReply::json (500, R"({"message": "Broken"})"), 2, false },
        { "no message, send the report", StandInReply::json (404, "{}"), 1, true },
    };

    zarn::AppLogger logger ("Zarn Upload Test");
    // The framework keeps a plain pointer to this local logger, so it has to be cleared before the
    // test ends.
    juce::Logger::setCurrentLogger (&logger);
    // The same kind of number with and without dashes. The report must show only the last four
    // digits of each, as ***-**-6789 and *****4321.
    logger.log (zarn::AppLogger::info, "Participant", "ssn 123-45-6789 and 987654321");

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // A new service for each case starts the request count at zero, so the exact numbers below
        // hold.
        zarn::test::StandInService fresh;
        zarn::test::ScopedStandInEndpoints freshEndpoints (fresh);
        UploadStandIn freshRoutes (fresh);
        freshRoutes.answerAt (UploadStandIn::recordingsPath, 1, c.reply);

        prompts.notices.clear();
        prompts.questions.clear();
        chooseFiles ({ one });
        page.emails.emailsEditor.setText ("keep@example.com");
        tickTerms();

        if (c.answer != 0)
            prompts.queueAnswer (c.answer);

        click (page.uploadButton);
        click (page.verification.publishedDetailsToggle);
        click (page.verification.okButton);

        if (c.answer != 2 && c.reportSent)
        {
            // Waits for the sender's thread as well as the third request, because the temporary
            // log file is expected to be gone by the check below.
            EXPECT_TRUE (zarn::test::pumpMessagesUntil ([&] { return fresh.requestCount() == 3 && ! page.logSender.isThreadRunning(); }, 10000));
        }
        else
        {
            EXPECT_TRUE (noticeShown ("A problem has occurred"));
        }

        // The question must appear exactly in the cases that script an answer to it.
        EXPECT_EQ (prompts.questions.contains ("An unidentified problem occurred"), c.answer != 0);

        const auto requests = fresh.requests();

        if (c.reportSent)
        {
            // The batch request, the recordings request that failed, and the report.
            ASSERT_EQ (requests.size(), 3u);
            EXPECT_EQ (requests[2].path, UploadStandIn::logPath);
            const auto* log = requests[2].part ("log");
            ASSERT_NE (log, nullptr);
            EXPECT_NE (log->content.find ("***-**-6789"), std::string::npos);
            EXPECT_NE (log->content.find ("*****4321"), std::string::npos);
            EXPECT_EQ (log->content.find ("123-45"), std::string::npos);
            EXPECT_FALSE (juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile (juce::String (log->fileName)).exists());
        }
        else
        {
            // The batch request and the failed recordings request; the upload stops there and
            // sends neither the RIN nor pictures.
            EXPECT_EQ (requests.size(), 2u);
        }

        // Only the terms are reset: the files, options and e-mails stay for another try.
        EXPECT_EQ (page.selectFiles.selectedFiles.size(), 1);
        EXPECT_EQ (page.emails.emailsEditor.getText(), "keep@example.com");
        // The cleared terms are also what lets tickTerms click them on again in the next case.
        EXPECT_FALSE (page.terms.agreeToggle.getToggleState());
        EXPECT_FALSE (page.uploadButton.isEnabled());
        zarn::test::dismissAllAlerts();
    }

    // Done before the local logger goes out of scope, so later log calls do not reach a destroyed
    // object.
    juce::Logger::setCurrentLogger (nullptr);
}

TEST_F (UploadContainerTest, RemovingAFileAndNotesOfReleasesWithOneTitle)
{
    // Same album title but another artist, so it forms a release of its own: three files, two
    // releases.
    const auto otherArtist = writeUploadRin (folder.getFolder(), { "cover.rin", "Song One", "Long Player", "Other Band", "1", "1", "", {} });
    chooseFiles ({ one, two, otherArtist });
    ASSERT_EQ (page.selectFiles.releaseEntries.size(), 2);
    // 50 for each file row, 70 for each release row and 250 more: 150 + 140 + 250 = 540.
    EXPECT_EQ (page.selectFiles.getContentHeight(), 50 * 3 + 70 * 2 + 250);

    // Notes go to the release row that was edited, not to every release of that title.
    click (page.selectFiles.releaseEntries[1]->linerNotesButton.button);
    page.selectFiles.description.notesEditor.setText ("Cover version.");
    click (page.selectFiles.description.saveButton);
    // Notes are stored by the position of the release row, which keeps two releases with one title
    // apart.
    EXPECT_EQ (page.selectFiles.releaseNotes[0].notes, "");
    EXPECT_EQ (page.selectFiles.releaseNotes[1].notes, "Cover version.");

    // Opening again shows the saved notes; CANCEL keeps them.
    click (page.selectFiles.releaseEntries[1]->linerNotesButton.button);
    EXPECT_EQ (page.selectFiles.description.notesEditor.getText(), "Cover version.");
    click (page.selectFiles.description.cancelButton);
    EXPECT_EQ (page.selectFiles.releaseNotes[1].notes, "Cover version.");

    // This file was the only one of its release, so the release row has to go with it.
    click (page.selectFiles.rinEntries[2]->removeRinButton.button);
    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return page.selectFiles.rinEntries.size() == 2; }));
    EXPECT_EQ (page.selectFiles.selectedFiles, juce::StringArray (one.getFullPathName(), two.getFullPathName()));
    EXPECT_EQ (page.selectFiles.releaseEntries.size(), 1);

    // The list shrinks, so the first row is removed both times: one row is left after i = 0 and
    // none after i = 1.
    for (int i = 0; i < 2; ++i)
    {
        click (page.selectFiles.rinEntries[0]->removeRinButton.button);
        zarn::test::pumpMessagesUntil ([&, i] { return page.selectFiles.rinEntries.size() == 1 - i; });
    }

    EXPECT_EQ (page.selectFiles.releaseEntries.size(), 0);
    // An empty list falls back to a height of 150, not to the 250 that is added when there are
    // rows.
    EXPECT_EQ (page.selectFiles.getContentHeight(), 150);
}
