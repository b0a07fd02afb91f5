// The "Exports" wizard: one walk per family of report (file-based, union, social-media image,
// split sheet), the routes of the type page, and what the completions tell the user.

#include "zarn_ExportsTestSupport.h"

#include "Exports/Pages/zarn_HostedUnionPages.h"

namespace
{
// Serves as the body of the downloaded report and is compared with the file on disk afterwards, so
// a truncated or altered download fails the walk.
const std::string reportBytes = "%PDF-1.4 report";

// Parses the body of a recorded request. A body that isn't JSON is recorded as a failure together
// with its text but doesn't stop the test, so the caller goes on with whatever the parser left in
// json.
juce::var sentJson (const zarn::test::StandInRequest& request)
{
    juce::var json;
    EXPECT_TRUE (zarn::JsonText::parse (juce::String (request.body), json).wasOk()) << request.body;
    return json;
}
} // namespace

// Kind 5 needs no prompt in between, so it goes straight from the type page to the file page. Each
// answer a chooser or question will need is queued before the click that raises it.
TEST_F (ExportsTest, AFileBasedReportWalksFromTheTypePageToTheWrittenFile)
{
    EXPECT_EQ (wizard->getCurrentPage(), &wizard->getTypePage());
    EXPECT_EQ (last (titles), "Exports");
    // The page ends 50 px below NEXT, which stands below every card.
    auto& types = wizard->getTypePage();
    // The wizard's content height comes from the page it shows, here the bottom edge of NEXT plus
    // the margin.
    EXPECT_EQ (wizard->getContentHeight(), types.getNextButton().getBottom() + 50);

    // The height check alone would still pass if a card ran down past the button, so every toggle
    // in both groups must also end above the top of NEXT.
    for (auto* toggles : { &types.getLabelToggles(), &types.getAllUsersToggles() })
        for (auto* toggle : *toggles)
            EXPECT_LT (toggle->getBottom(), types.getNextButton().getY()) << toggle->getName();
    screenshot ("1-type-page");

    chooseKind (5);
    EXPECT_EQ (wizard->getCurrentPage(), &wizard->getFilePage());
    EXPECT_EQ (last (titles), "CD Insert (Short)");

    auto& page = wizard->getFilePage();
    const auto reports = reportsFolder();
    // The chooser takes its answer from this queue when Change is clicked; the folder then has to
    // reach both the wizard and the label on the page.
    prompts.queueFile (reports);
    click (page.getFolderSelector().getChangeButton());
    EXPECT_EQ (wizard->getReportFolder(), reports);
    EXPECT_EQ (page.getFolderSelector().getLabel().getText(), "Report will be saved to: " + reports.getFullPathName());

    const auto rin = writeRin ("one.rin", {});
    prompts.queueFiles ({ rin });
    // Queueing files loads nothing. GENERATE stays disabled until the Select click has taken them
    // from the queue and filled the table.
    EXPECT_FALSE (page.getGenerateButton().isEnabled());
    click (page.getFileSelector().getSelectButton());
    // This kind opens a chooser for several files, hence queueFiles with a list. The label report
    // in the next test asks for one file and is answered with queueFile.
    EXPECT_EQ (prompts.filesAsked.getLast().kind, "open many");
    EXPECT_EQ (prompts.filesAsked.getLast().request.title, "Select RIN files...");
    EXPECT_EQ (page.getFileSelector().getTable().getCellText ("Song Title", 0), "Song");
    // The three leading spaces belong to the cell's text, so a comparison without them would fail.
    EXPECT_EQ (page.getFileSelector().getTable().getCellText ("Selected RINs", 0), "   one.rin");
    ASSERT_TRUE (page.getGenerateButton().isEnabled());
    screenshot ("2-file-page");

    // The link carries the name percent-encoded. "CD%20Insert.pdf" has to come out as "CD
    // Insert.pdf" on disk, which is checked at the end of the walk.
    serveReport ("/files/CD%20Insert.pdf", reportBytes);
    // Answer 1 to the "Report generated" question opens the folder and answer 2 closes the
    // question. It's queued before GENERATE because the question appears while waitForQuestion is
    // still waiting.
    prompts.queueAnswer (1);
    click (page.getGenerateButton());
    ASSERT_TRUE (waitForQuestion ("Report generated"));
    EXPECT_EQ (prompts.questionMessages[0], "The report was succesfully generated.");

    const auto posted = requestsTo (reportPath);
    // An ASSERT, because the next line indexes the list and would read past its end if no request
    // had been made.
    ASSERT_EQ (posted.size(), 1u);
    const auto body = sentJson (posted[0]);
    // The id picked on the type page travels unchanged as report_requested. This kind asks for no
    // administrator, so ar_admin_id goes out as 0.
    EXPECT_EQ ((int) body["report_requested"], 5);
    EXPECT_EQ ((int) body["ar_admin_id"], 0);
    EXPECT_EQ (body["rins"].size(), 1);

    const auto written = reports.getChildFile ("CD Insert.pdf");
    EXPECT_EQ (written.loadFileAsString().toStdString(), reportBytes);
    EXPECT_EQ (openedFolders, juce::Array<juce::File> { reports });
}

// Kind 8 puts the administrator prompt before the file page. The id found by the lookup is kept in
// the request and sent later with the report, so this follows it from the service's reply to the
// report's body.
TEST_F (ExportsTest, ALabelReportLooksUpTheAdministratorAndSendsItsId)
{
    chooseKind (8);
    ASSERT_EQ (wizard->getCurrentPage(), &wizard->getAdminPrompt());
    auto& prompt = wizard->getAdminPrompt();
    type (prompt.nameEditor, "Ada");
    type (prompt.emailEditor, "ada@label.example");
    type (prompt.labelEditor, "Big Label");
    ASSERT_TRUE (prompt.getNextButton().isEnabled());
    screenshot ("3-admin-prompt");

    // The reply has to be in place before NEXT is clicked, as that click sends the lookup.
    service.reply ("POST", "/api/label-admin/lookup", zarn::test::StandInReply::json (200, R"({"admin": {"id": 123}})"));
    click (prompt.getNextButton());
    // The lookup's answer arrives later through the message loop, so the page doesn't change
    // inside the click. The test pumps messages until it does, or gives up at the limit.
    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return wizard->getCurrentPage() == &wizard->getFilePage(); }, 15000));
    // The service sends the id as the number 123 and the request holds it as the text "123". The
    // label comes from the prompt, since the reply contains only an id.
    EXPECT_EQ (wizard->getRequest().admin.id, "123");
    EXPECT_EQ (wizard->getRequest().admin.label, "Big Label");
    // An administrator who was found gets no invitation, so no invite thread may exist.
    EXPECT_EQ (wizard->getAdminInviteThread(), nullptr);

    // getReportFolder returns a reference, so the folder can be assigned directly without going
    // through the chooser.
    wizard->getReportFolder() = reportsFolder();
    prompts.queueFile (writeRin ("single.rin", {}));
    click (wizard->getFilePage().getFileSelector().getSelectButton());
    EXPECT_EQ (prompts.filesAsked.getLast().request.title, "Select RIN file...");

    serveReport ("/files/single.pdf", reportBytes);
    prompts.queueAnswer (2);
    click (wizard->getFilePage().getGenerateButton());
    ASSERT_TRUE (waitForQuestion ("Report generated"));
    // The cast to int accepts a number or numeric text, so this checks the value of the id and not
    // its JSON type.
    EXPECT_EQ ((int) sentJson (requestsTo (reportPath).at (0))["ar_admin_id"], 123);
    EXPECT_TRUE (openedFolders.isEmpty()) << "Close opens nothing";
}

// A 404 and a 500 from the lookup take the same route: the invitation is sent, the "not found"
// prompt is shown, and NEXT there still leads to the file page.
TEST_F (ExportsTest, AnAdministratorNotFoundIsInvitedAndTheReportCanStillBeMade)
{
    const struct
    {
        const char* name;
        zarn::test::StandInReply reply;
    } cases[] = {
        { "not found", zarn::test::StandInReply::json (404, "{}") },
        { "server failed", zarn::test::StandInReply::json (500, "") },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // Without this, the second case would find the first case's invitation still recorded, and
        // the wait for send-invite would end before a new one was sent.
        service.clearRequests();
        service.reply ("POST", "/api/label-admin/lookup", c.reply);
        service.reply ("POST", "/api/label-admin/send-invite", zarn::test::StandInReply::json (200, "{}"));
        // The previous case ended on the file page; choosing a kind has to start from the type
        // page again.
        wizard->reset();
        chooseKind (9);

        auto& prompt = wizard->getAdminPrompt();
        type (prompt.nameEditor, "Ada");
        type (prompt.emailEditor, "ada@label.example");
        type (prompt.labelEditor, "Big Label");
        click (prompt.getNextButton());

        ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return wizard->getCurrentPage() == &wizard->getAdminNotFoundPrompt(); }, 15000));
        // The page change and the invitation are waited for separately, because seeing the prompt
        // doesn't prove that the request has reached the service yet.
        ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return ! requestsTo ("/api/label-admin/send-invite").empty(); }, 15000));
        // The invitation's address is read from a named part of the request and not from a JSON
        // body, so sentJson isn't used here.
        EXPECT_EQ (requestsTo ("/api/label-admin/send-invite")[0].part ("email")->content, "ada@label.example");

        click (wizard->getAdminNotFoundPrompt().getNextButton());
        EXPECT_EQ (wizard->getCurrentPage(), &wizard->getFilePage());
    }

    screenshot ("4-admin-not-found");
}

TEST_F (ExportsTest, ASpreadsheetAsksForTheAcknowledgementFirst)
{
    // Kind 13 stops at the acknowledgement page, where NEXT is enabled only once the box is
    // ticked.
    chooseKind (13);
    auto& prompt = wizard->getAcknowledgementPrompt();
    ASSERT_EQ (wizard->getCurrentPage(), &prompt);
    EXPECT_FALSE (prompt.getNextButton().isEnabled());
    click (prompt.acknowledgement);
    EXPECT_TRUE (prompt.getNextButton().isEnabled());
    screenshot ("5-acknowledgement");

    click (prompt.getNextButton());
    EXPECT_EQ (wizard->getCurrentPage(), &wizard->getFilePage());

    // Starting over unticks it again.
    wizard->reset();
    // prompt still refers to the same component as before the reset. The page is reused and not
    // rebuilt, so its tick has to be cleared explicitly.
    EXPECT_FALSE (prompt.acknowledgement.getToggleState());
    EXPECT_FALSE (prompt.getNextButton().isEnabled());
}

// Starting over clears the choice of kind but keeps what was costly to enter. The files are cut
// down only when a kind that takes a single file is chosen.
TEST_F (ExportsTest, ShowingTheScreenAgainStartsOverAndKeepsFilesAdministratorAndFolder)
{
    const auto a = writeRin ("a.rin", {});
    const auto b = writeRin ("b.rin", { "Two" });
    const auto c = writeRin ("c.rin", { "Three" });
    auto& request = wizard->getRequest();

    request.files = { a, b, c };
    chooseKind (9); // a release keeps every file
    EXPECT_EQ (request.files.size(), 3);

    // The reset itself leaves all three files in the request; it's the choice of kind 5 afterwards
    // that reduces a, b, c to a.
    wizard->reset();
    chooseKind (5); // a single report keeps the first
    EXPECT_EQ (request.files, juce::Array<juce::File> { a });

    request.admin = { "7", "Ada", "ada@label.example", "Big Label" };
    const auto reports = reportsFolder();
    wizard->getReportFolder() = reports;

    // Taking the wizard out of the window and adding it again is what showing the screen anew
    // amounts to. There's no call to reset() here: the wizard has to start over by itself. The
    // fixture still owns it, as the window is only given a reference.
    window.removeChildComponent (wizard.get());
    window.addAndMakeVisible (*wizard);
    EXPECT_EQ (wizard->getCurrentPage(), &wizard->getTypePage());
    EXPECT_FALSE (wizard->getTypePage().getNextButton().isEnabled());

    for (auto* toggles : { &wizard->getTypePage().getLabelToggles(), &wizard->getTypePage().getAllUsersToggles() })
        for (auto* toggle : *toggles)
            EXPECT_FALSE (toggle->getToggleState()) << toggle->getName();

    // The list stays as kind 5 left it. Starting over doesn't bring b and c back.
    EXPECT_EQ (request.files, juce::Array<juce::File> { a });
    EXPECT_EQ (request.admin.id, "7");
    EXPECT_EQ (wizard->getReportFolder(), reports);
    EXPECT_EQ (last (titles), "Exports");
}

// All toggles act as one radio group although the page keeps them in two lists, 11 and 13 making
// the 24.
TEST_F (ExportsTest, TheTypePageOffersTwentyFourKindsInOneRadioGroupAndReturnClicksNext)
{
    auto& page = wizard->getTypePage();
    EXPECT_EQ (page.getLabelToggles().size(), 11);
    EXPECT_EQ (page.getAllUsersToggles().size(), 13);
    // 101 and 102 have no toggle here, so asking for them gives null. 102 is the split sheet,
    // which its own test reaches without this page.
    EXPECT_EQ (page.getToggle (101), nullptr);
    EXPECT_EQ (page.getToggle (102), nullptr);

    // With nothing ticked, Return isn't consumed: false tells JUCE that the key is still free for
    // other components.
    EXPECT_FALSE (page.keyPressed (juce::KeyPress (juce::KeyPress::returnKey)));

    // triggerClick only posts the click, so the posted messages have to run before the toggle's
    // state or the request can be read.
    page.getToggle (8)->triggerClick();
    zarn::test::runPostedMessages();
    page.getToggle (16)->triggerClick();
    zarn::test::runPostedMessages();
    EXPECT_FALSE (page.getToggle (8)->getToggleState());
    EXPECT_TRUE (page.getToggle (16)->getToggleState());
    EXPECT_EQ (wizard->getRequest().reportType.id, 16);

    // Clicking the ticked one again keeps it.
    page.getToggle (16)->triggerClick();
    zarn::test::runPostedMessages();
    EXPECT_TRUE (page.getToggle (16)->getToggleState());

    // Return counts only without modifiers; with Shift held it's left alone even though a kind is
    // ticked.
    EXPECT_FALSE (page.keyPressed (juce::KeyPress (juce::KeyPress::returnKey, juce::ModifierKeys::shiftModifier, 0)));
    EXPECT_TRUE (page.keyPressed (juce::KeyPress (juce::KeyPress::returnKey)));
    // keyPressed reports the key as used at once, but NEXT is clicked through a posted message.
    // Kind 16 then leads to the acknowledgement page, as kind 13 does.
    zarn::test::runPostedMessages();
    EXPECT_EQ (wizard->getCurrentPage(), &wizard->getAcknowledgementPrompt());
}

//==============================================================================
TEST_F (ExportsTest, AUnionFormGoesToTheChosenFolderAndItsPageRemembersTheNumberUnlessTheSessionEnded)
{
    // These only observe. The factories hand each page to the wizard as a unique_ptr, and a
    // pointer is set again whenever its factory runs, so it refers to the page made last.
    StandInUnionPage* afm = nullptr;
    StandInUnionPage* sag = nullptr;
    int sagPagesMade = 0;
    // The first factory receives the chosen kind and the request's files, the second only the
    // files, since the SAG page serves a single kind.
    makeWizard ({ [&] (const ReportType& kind, const juce::Array<juce::File>&) -> std::unique_ptr<UnionReportPage> {
                     auto page = std::make_unique<StandInUnionPage> (kind.title);
                     afm = page.get();
                     return page;
                 },
                  [&] (const juce::Array<juce::File>&) -> std::unique_ptr<UnionReportPage> {
                      ++sagPagesMade;
                      auto page = std::make_unique<StandInUnionPage> ("SAG");
                      sag = page.get();
                      return page;
                  } });

    chooseKind (18);
    ASSERT_NE (afm, nullptr);
    EXPECT_EQ (wizard->getCurrentPage(), afm);
    // The JSON the page hands out as its form; it has to arrive in the report's body under
    // union_form, next to the kind's id.
    afm->form = juce::JSON::parse (R"({"rpno": "B4-0007"})");

    const auto reports = reportsFolder();
    serveReport ("/files/b4.pdf", reportBytes);
    // A union page has no folder selector of its own, so generating asks for the folder each time.
    // The queue therefore needs a folder first and then an answer for the final question.
    prompts.queueFile (reports);
    prompts.queueAnswer (2);
    // Calls the hook the wizard installed on the page, in place of a click on a button of the
    // form.
    afm->onGenerate();
    ASSERT_TRUE (waitForQuestion ("Report generated"));
    EXPECT_EQ (prompts.filesAsked.getLast().kind, "folder");
    EXPECT_EQ (prompts.filesAsked.getLast().request.title, "Select report folder");

    auto body = sentJson (requestsTo (reportPath).at (0));
    EXPECT_EQ ((int) body["report_requested"], 18);
    EXPECT_EQ (body["union_form"]["rpno"].toString(), "B4-0007");
    EXPECT_TRUE (reports.getChildFile ("b4.pdf").existsAsFile());
    EXPECT_EQ (afm->remembered, 1);

    // A failure still remembers; a 401 ends the session instead.
    const std::pair<int, int> statuses[] = { { 500, 1 }, { 401, 0 } };

    for (auto [status, remembered] : statuses)
    {
        SCOPED_TRACE (status);
        wizard->reset();
        // Choosing a union kind runs the factory again and points afm at a new page, so the counts
        // are per page: 1 after the 500 and 0 after the 401, not a running total.
        chooseKind (19);
        service.reply ("POST", reportPath, zarn::test::StandInReply::json (status, R"({"message": "Refused"})"));
        prompts.queueFile (reports);
        // Both rounds raise a notice with the same title. Waiting for the count to grow keeps the
        // second round from being satisfied by the first one's notice.
        const auto before = prompts.notices.size();
        afm->onGenerate();
        ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return prompts.notices.size() > before; }, 15000));
        EXPECT_EQ (last (prompts.notices), "Could not generate report");
        EXPECT_EQ (last (prompts.noticeMessages), "Refused");
        EXPECT_EQ (afm->remembered, remembered);
        zarn::test::dismissAllAlerts();
    }

    // Cancelling the folder chooser starts nothing.
    service.clearRequests();
    // An empty File is what a cancelled chooser gives back.
    prompts.queueFile ({});
    afm->onGenerate();
    // Leaves time for a wrongly started request to reach the service; without it a count of zero
    // would prove little.
    zarn::test::pumpMessages (100);
    EXPECT_EQ (service.requestCount(), 0u);

    // The SAG-AFTRA page is made once and kept; its report is always 21.
    wizard->reset();
    chooseKind (21);
    // sag changes only when the second factory runs, so an equal pointer and a count of one
    // together show that the page was kept.
    auto* firstSag = sag;
    wizard->reset();
    // The reset just before kind 21 was chosen came when no SAG page existed yet, so only the
    // second one is counted.
    EXPECT_EQ (sag->resets, 1);
    chooseKind (21);
    EXPECT_EQ (sag, firstSag);
    EXPECT_EQ (sagPagesMade, 1);

    serveReport ("/files/sag.pdf", reportBytes);
    sag->form = juce::JSON::parse (R"({"job_number": "JOB0100"})");
    prompts.queueFile (reports);
    prompts.queueAnswer (2);
    sag->onGenerate();
    ASSERT_TRUE (waitForQuestion ("Report generated"));
    // The recorded requests were cleared before the cancelled chooser, so the first report request
    // found here is the SAG one.
    body = sentJson (requestsTo (reportPath).at (0));
    EXPECT_EQ ((int) body["report_requested"], 21);
    // This page's form goes under sag_form, not under union_form as for the other union kinds.
    EXPECT_EQ (body["sag_form"]["job_number"].toString(), "JOB0100");
    EXPECT_EQ (sag->remembered, 1);
}

// A union page reports its file changes through onFilesChanged. The wizard passes them to the
// request and to the hidden file page, which has to stay in step without showing alerts for a page
// the user can't see.
TEST_F (ExportsTest, AUnionPageTellsTheFilePageOnlyOfLoadedFilesAndAHiddenFilePageRaisesNoAlert)
{
    StandInUnionPage* afm = nullptr;
    // Only the first factory is replaced, to get hold of the page; the SAG factory is the
    // placeholder one, as this test doesn't visit it.
    makeWizard ({ [&] (const ReportType& kind, const juce::Array<juce::File>&) -> std::unique_ptr<UnionReportPage> {
                     auto page = std::make_unique<StandInUnionPage> (kind.title);
                     afm = page.get();
                     return page;
                 },
                  UnionReportPages::placeholders().makeSagPage });

    wizard->getRequest().files = { writeRin ("kept.rin", {}) };
    chooseKind (18);
    ASSERT_NE (afm, nullptr);

    // The union page's own checks let a file without a song title through: the file page,
    // hidden, takes it quietly.
    const auto untitled = writeRin ("untitled.rin", { "" });
    afm->onFilesChanged ({ untitled });
    zarn::test::runPostedMessages();
    EXPECT_EQ (wizard->getRequest().files, juce::Array<juce::File> { untitled });
    EXPECT_FALSE (prompts.notices.contains ("Cannot generate report"));
    // Quiet doesn't mean accepted: the untitled file is in the request, but the file page still
    // refuses to generate from it.
    EXPECT_FALSE (wizard->getFilePage().getGenerateButton().isEnabled());

    // A cancel or a failed check on the page empties the request's files.
    afm->onFilesChanged ({});
    EXPECT_TRUE (wizard->getRequest().files.isEmpty());
    // The table has to be emptied along with the request, or the file page would go on listing a
    // file that's no longer selected.
    EXPECT_EQ (wizard->getFilePage().getFileSelector().getTable().getData().getNumRows(), 0);
    // Stricter than the check above: no notice of any title may have been raised since the start
    // of the test.
    EXPECT_TRUE (prompts.notices.isEmpty());
}

TEST_F (ExportsTest, TheUnionPagesStandInUntilTheirFormsAreBuilt)
{
    // Uses the fixture's wizard as it is, without makeWizard, so the page shown is the one it gets
    // by default.
    chooseKind (18);
    ASSERT_NE (wizard->getUnionPage(), nullptr);
    EXPECT_EQ (wizard->getCurrentPage(), wizard->getUnionPage());
    screenshot ("6-union-page-placeholder");
}

//==============================================================================
TEST_F (ExportsTest, ASocialMediaImageLandsInTheSocialPagesFolder)
{
    // Gives the file page a different folder first, so that the last check can tell which of the
    // two folders the image was written to.
    wizard->getReportFolder() = reportsFolder ("file-page-folder");
    chooseKind (24);
    auto* page = wizard->getSocialPage();
    ASSERT_NE (page, nullptr);
    EXPECT_EQ (wizard->getCurrentPage(), page);

    const auto images = reportsFolder ("images");
    prompts.queueFile (images);
    click (page->getFolderSelector().getChangeButton());

    prompts.queueFile (writeRin ("social.rin", {}));
    click (page->getSelection().getSelectButton());
    ASSERT_NE (page->getRow (0), nullptr);
    // The RIN alone isn't enough; GENERATE waits until the row has a cover as well.
    EXPECT_FALSE (page->getGenerateButton().isEnabled());

    // Deliberately not square, so the cover has to be worked on before it fits the generator's
    // format.
    juce::Image cover (juce::Image::RGB, 1000, 500, true);
    const auto coverFile = folder.getChildFile ("cover.png");
    {
        // The block ends the stream's life, which flushes the PNG and closes the file before the
        // page reads it.
        juce::FileOutputStream out (coverFile);
        ASSERT_TRUE (juce::PNGImageFormat().writeImageToStream (cover, out));
    }

    prompts.queueFile (coverFile);
    click (page->getRow (0)->addImageButton.button);
    // Covers are read in the background, so the button's state means something only once the
    // reading has ended.
    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return ! page->isReadingCovers(); }));
    ASSERT_TRUE (page->getGenerateButton().isEnabled());
    // The row holds the prepared cover, coverSide wide, and not the 1000 by 500 picture from the
    // file.
    EXPECT_EQ (page->getItems()[0].coverImage.getWidth(), SocialMediaImageGenerator::coverSide);
    screenshot ("7-social-media-page");

    // The served bytes aren't a real image. The result is only stored under the name from the
    // link, so "PNG" is enough.
    serveReport ("/files/Square%20Image.png", "PNG", "image/png");
    prompts.queueAnswer (1);
    click (page->getGenerateButton());
    ASSERT_TRUE (waitForQuestion ("Report generated"));

    const auto body = sentJson (requestsTo (reportPath).at (0));
    EXPECT_EQ ((int) body["report_requested"], 24);
    EXPECT_EQ (body["album_cover_mime_type"].toString(), "image/png");
    EXPECT_TRUE (body["album_cover_image"].toString().isNotEmpty());
    EXPECT_TRUE (images.getChildFile ("Square Image.png").existsAsFile());
    EXPECT_EQ (openedFolders, juce::Array<juce::File> { images });
    EXPECT_EQ (wizard->getReportFolder().getChildFile ("Square Image.png").exists(), false);
}

// Covers who is named in the request: the requester comes from the signed-in user, the controlling
// writer from the page's combo box.
TEST_F (ExportsTest, ASplitSheetRequestNamesTheRequesterAndTheControllingWriter)
{
    zarn::UserRecord user;
    user.name = "Robin";
    user.lastName = "Vale";
    user.email = "robin@example.com";
    zarn::SignedInUser::setUser (std::move (user));

    // The type page offers no split sheet; the wizard routes the kind all the same.
    wizard->getRequest().reportType = getReportTypeById (102);
    // Does by hand what NEXT would do after a toggle was ticked, with the kind already set in the
    // request.
    wizard->onTypeChosen();
    auto* page = wizard->getSplitSheetPage();
    ASSERT_NE (page, nullptr);
    EXPECT_EQ (wizard->getCurrentPage(), page);

    // The second writer has no email and an empty share, and the page has to accept the file
    // nevertheless.
    const auto rin = writeRin ("split.rin", {}, { { "Ann Writer", "Songwriter", "ann@example.com", { { "Pub One", "50" } } }, { "Bo Lyric", "Lyricist", "", { { "Pub Two", "" } } } });
    prompts.queueFile (rin);
    click (page->getFilePanel().getSelectButton());
    EXPECT_FALSE (page->getGenerateButton().isEnabled());
    // The notification is sent synchronously, so GENERATE has already been updated when the next
    // line looks at it. Index 0 is Ann Writer, expected below as the lead writer.
    page->getWriterPanel()->getComboBox().setSelectedItemIndex (0, juce::sendNotificationSync);
    ASSERT_TRUE (page->getGenerateButton().isEnabled());
    screenshot ("8-split-sheet-page");

    service.reply ("POST", "/split-sheets/split-sheet-agreement-generator", zarn::test::StandInReply::json (200, "{}"));
    click (page->getGenerateButton());
    ASSERT_TRUE (waitForNotice ("Signature request created"));

    const auto sent = requestsTo ("/split-sheets/split-sheet-agreement-generator").at (0);
    const auto body = sentJson (sent);
    // The wizard knows this kind as 102, but the split sheet service is sent 2.
    EXPECT_EQ ((int) body["report_requested"], 2);
    // First and last name are joined by a space: "Robin" and "Vale" give "Robin Vale".
    EXPECT_EQ (body["requester_name"].toString(), "Robin Vale");
    EXPECT_EQ (body["requester_email"].toString(), "robin@example.com");
    EXPECT_EQ (body["lead_writer_name"].toString(), "Ann Writer");
    // The JSON has to go out on a single line, so the raw body is checked and not the parsed one.
    EXPECT_FALSE (juce::String (sent.body).containsChar ('\n'));

    // The page keeps its file and writer after a success, so the same click sends a second
    // request. The service's own message is then shown to the user.
    service.reply ("POST", "/split-sheets/split-sheet-agreement-generator", zarn::test::StandInReply::json (422, R"({"message": "No writers"})"));
    click (page->getGenerateButton());
    ASSERT_TRUE (waitForNotice ("Could not generate report"));
    EXPECT_EQ (last (prompts.noticeMessages), "No writers");
}

//==============================================================================
TEST_F (ExportsTest, FoldersThatCantBeWrittenAreRefusedBeforeAnyRequest)
{
    // Three ways to be unusable: a path that is a file, one that doesn't exist, and a directory in
    // which nothing can be created. Linux refuses new files in /proc even to root, so the last
    // case holds whoever runs the test.
    const auto notAFolder = writeRin ("plain.rin", {});
    const auto missing = folder.getChildFile ("missing");
    const auto readOnlyMount = juce::File ("/proc");

    chooseKind (5);
    auto& page = wizard->getFilePage();
    // A copy, although getReportFolder returns a reference; otherwise the later comparison would
    // hold the folder against itself.
    const auto before = wizard->getReportFolder();

    for (const auto& refused : { notAFolder, missing, readOnlyMount })
    {
        SCOPED_TRACE (refused.getFullPathName());
        prompts.notices.clear();
        prompts.queueFile (refused);
        click (page.getFolderSelector().getChangeButton());
        // Compares the whole list, so a second notice for the same refusal would fail too.
        EXPECT_EQ (prompts.notices, juce::StringArray ("Cannot save to this folder"));
        EXPECT_EQ (wizard->getReportFolder(), before);
    }

    // A folder that went away since it was chosen is refused at GENERATE, before the service hears of it.
    const auto gone = reportsFolder ("gone");
    prompts.queueFile (gone);
    click (page.getFolderSelector().getChangeButton());
    EXPECT_EQ (wizard->getReportFolder(), gone);
    prompts.queueFiles ({ writeRin ("one.rin", {}) });
    click (page.getFileSelector().getSelectButton());
    ASSERT_TRUE (page.getGenerateButton().isEnabled());
    // Removed only after GENERATE is enabled. The check made when the folder was chosen has passed
    // by then, so only a second check at the click can catch this.
    gone.deleteRecursively();
    prompts.notices.clear();
    click (page.getGenerateButton());
    zarn::test::runPostedMessages();
    EXPECT_EQ (prompts.notices, juce::StringArray ("Cannot save to this folder"));
    EXPECT_EQ (service.requestCount(), 0u);

    // The union forms' folder chooser refuses the same way.
    StandInUnionPage* afm = nullptr;
    makeWizard ({ [&] (const ReportType& kind, const juce::Array<juce::File>&) -> std::unique_ptr<UnionReportPage> {
                     auto made = std::make_unique<StandInUnionPage> (kind.title);
                     afm = made.get();
                     return made;
                 },
                  UnionReportPages::placeholders().makeSagPage });
    chooseKind (18);
    prompts.notices.clear();
    // Uses the missing folder again, this time through the chooser that generating from a union
    // page opens.
    prompts.queueFile (missing);
    afm->onGenerate();
    zarn::test::runPostedMessages();
    EXPECT_EQ (prompts.notices, juce::StringArray ("Cannot save to this folder"));
    EXPECT_EQ (service.requestCount(), 0u);
}

TEST_F (ExportsTest, OpenContainingFolderRevealsOnlyTheFolderOfAWrittenFileAndSaysWhenItCannot)
{
    const auto reports = reportsFolder();
    const auto written = reports.getChildFile ("report.pdf");
    ASSERT_TRUE (written.replaceWithText ("pdf"));

    // answer is 1 for opening the folder and 2 for closing. opened means that an attempt was made,
    // even a failed one: without a file browser both opened and toldWhy are true. With no file, or
    // one that's gone, no attempt is made and the user is only told.
    const struct
    {
        const char* name;
        juce::File target;
        int answer;
        bool browserStarts;
        bool opened;
        bool toldWhy;
    } cases[] = {
        { "written file, open", written, 1, true, true, false },
        { "written file, close", written, 2, true, false, false },
        { "written file, no file browser", written, 1, false, true, true },
        { "no file", juce::File(), 1, true, false, true },
        { "file gone since", reports.getChildFile ("gone.pdf"), 1, true, false, true },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        openedFolders.clear();
        prompts.notices.clear();
        // Replaces the call that would start a real file browser. It records the folder and
        // returns whether the browser started, which decides if the user is told of a failure.
        wizard->openFolder = [this, &c] (const juce::File& shown) {
            openedFolders.add (shown);
            return c.browserStarts;
        };
        // The thread isn't started. Its status and target file are filled in by hand, as they
        // would stand after a successful download.
        ReportGenerationThread thread (nullptr);
        thread.status = 200;
        thread.targetFile = c.target;
        prompts.queueAnswer (c.answer);
        bool closed = false;
        wizard->showReportResult (thread, [&closed] { closed = true; });
        zarn::test::runPostedMessages();
        // The folder that holds the file is passed on, not the file itself.
        EXPECT_EQ (openedFolders, c.opened ? juce::Array<juce::File> { reports } : juce::Array<juce::File>());
        EXPECT_EQ (prompts.notices, c.toldWhy ? juce::StringArray ("Could not open folder") : juce::StringArray());
        // The completion callback has to run in every case, or the caller would wait for a result
        // that had already been dealt with.
        EXPECT_TRUE (closed);
    }
}

TEST_F (ExportsTest, FailuresNameTheConnectionTheServiceMessageOrTheDefaultText)
{
    // Status 0 stands for no connection and overrides the error text; otherwise a non-empty text
    // is shown as it is, and an empty one gives the default message.
    const struct
    {
        int status;
        const char* errorText;
        juce::String shown;
    } cases[] = {
        { 0, "ignored", "No internet connection detected. Check the connection, and try again." },
        { 422, "Missing data", "Missing data" },
        { 500, "", "The report could not be generated. Try again later, or contact " },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.status);
        const auto alert = ReportGeneratorWizard::failureAlert (c.status, c.errorText);
        EXPECT_EQ (alert.title, "Could not generate report");
        EXPECT_EQ (alert.button1, "Close");
        // Only the beginning is compared, because the default text goes on after "contact ".
        EXPECT_TRUE (alert.message.startsWith (c.shown)) << alert.message;
    }

    // A download that ends without a link reaches the same alert.
    chooseKind (5);
    wizard->getReportFolder() = reportsFolder();
    prompts.queueFiles ({ writeRin ("one.rin", {}) });
    click (wizard->getFilePage().getFileSelector().getSelectButton());
    // A success status with no link in the reply: the request itself went well, yet there's
    // nothing to download, so it has to end in the failure alert.
    service.reply ("POST", reportPath, zarn::test::StandInReply::json (200, "{}"));
    click (wizard->getFilePage().getGenerateButton());
    ASSERT_TRUE (waitForNotice ("Could not generate report"));
    EXPECT_TRUE (last (prompts.noticeMessages).startsWith ("An unidentified error occurred.")) << last (prompts.noticeMessages);
}

TEST_F (ExportsTest, TheProgramsUnionPagesAreHostedWithTheRequestsFiles)
{
    // Builds the wizard with the program's own union pages, so the forms are filled from real
    // files and not from JSON set by the test.
    makeWizard (makeUnionReportPages (prompts));
    // Set before the kind is chosen, because the page is given the request's files when it's made.
    wizard->getRequest().files = { zarn::test::dataFile ("union/union-track1.rin"), zarn::test::dataFile ("union/union-track2.rin") };

    chooseKind (18);
    auto* afm = wizard->getUnionPage();
    ASSERT_NE (afm, nullptr);
    EXPECT_EQ (wizard->getCurrentPage(), afm);
    EXPECT_EQ (wizard->getRequest().files.size(), 2); // a session form keeps every file
    // The hosted form is the page's first child and has to fill it completely.
    EXPECT_EQ (afm->getChildComponent (0)->getBounds(), afm->getLocalBounds());
    // The test types nothing into the form, so a release name here must have been read from the
    // files.
    EXPECT_TRUE (afm->getFormJson()["release_name"].toString().isNotEmpty()) << juce::JSON::toString (afm->getFormJson());
    screenshot ("9-afm-page-hosted");

    // Starts the walk over and keeps both files, which the SAG page then loads. The wizard.reset()
    // at the end is the smart pointer's and destroys the wizard.
    wizard->reset();
    chooseKind (21);
    auto* sag = wizard->getSagPage();
    ASSERT_NE (sag, nullptr);
    EXPECT_EQ (wizard->getCurrentPage(), sag);
    EXPECT_EQ (sag->getChildComponent (0)->getBounds(), sag->getLocalBounds());
    EXPECT_TRUE (sag->getFormJson()["release_name"].toString().isNotEmpty()) << juce::JSON::toString (sag->getFormJson());
    screenshot ("10-sag-page-hosted");

    // Leaving the wizard takes both pages down with it.
    wizard.reset();
}
