#include "zarn_ReportThreadsTestSupport.h"

#include "Exports/Model/zarn_ReportBodies.h"
#include "Exports/Threads/zarn_FormReportGenerationThread.h"
#include "Exports/Threads/zarn_ReportGenerationThread.h"
#include "Exports/Threads/zarn_SocialMediaImageGeneratorThread.h"
#include "UnionReports/Sag/zarn_SagFormGeneratorState.h"

namespace
{
// The zero byte, the control bytes and 0xff would not survive being handled as text, so a changed
// file shows up. The space after \xff also ends that hex escape.
const char pdfData[] = "%PDF-1.4\n\x00\x01\x02\xff binary tail";
// The length is given because the pointer alone would stop at the embedded zero; the 1 taken off
// is the literal's own terminator.
const std::string pdfBytes (pdfData, sizeof (pdfData) - 1);

// juce::var compares two objects by identity, so trees that were built separately are compared as
// text instead. The order of the properties counts in this comparison too.
juce::String multiLine (const juce::var& json)
{
    return juce::JSON::toString (json, false);
}
} // namespace

// Follows one report from the POST to the saved file. The link is percent-encoded and the expected
// name is not, so the unescaping is covered along with the byte-exact copy.
TEST_F (ReportThreadTest, AReportRequestSendsItsExactBodyAndSavesTheLinkedFileUnderItsName)
{
    serveReport ("/files/Report%20One.pdf", pdfBytes);

    ReportGenerationThread thread (nullptr);
    thread.reportId = 8;
    thread.adminId = "123";
    thread.reportFolder = folder.getFolder();

    ASSERT_TRUE (runToCompletion (thread));

    const auto posted = requestsTo (reportPath);
    // ASSERT rather than EXPECT, because indexing an empty vector below would be undefined.
    ASSERT_EQ (posted.size(), 1u);
    EXPECT_EQ (posted[0].method, "POST");
    // The whole text is compared, so property order, spacing and CR LF line ends are part of the
    // check.
    EXPECT_EQ (juce::String (posted[0].body), multiLineFixture ("report-body-without-files.json"));
    EXPECT_EQ (posted[0].header ("Vellomar-User-Token"), "tok-secret");

    EXPECT_EQ (thread.status, 200);
    EXPECT_EQ (thread.errorText, "");
    EXPECT_EQ (thread.targetFile, folder.getChildFile ("Report One.pdf"));

    juce::MemoryBlock saved;
    ASSERT_TRUE (thread.targetFile.loadFileAsData (saved));
    EXPECT_EQ (std::string (static_cast<const char*> (saved.getData()), saved.getSize()), pdfBytes);
    // The listing includes hidden entries, so a temporary file left beside the report would fail
    // here.
    EXPECT_EQ (folderNames(), juce::StringArray ("Report One.pdf"));

    // The link's host learns nothing about the user.
    const auto fetched = requestsTo ("/files/Report%20One.pdf");
    ASSERT_EQ (fetched.size(), 1u);
    EXPECT_FALSE (fetched[0].hasHeader ("Vellomar-User-Id"));
    EXPECT_FALSE (fetched[0].hasHeader ("Vellomar-User-Token"));
    EXPECT_FALSE (fetched[0].hasHeader ("Authorization"));
    EXPECT_FALSE (fetched[0].hasHeader ("Cookie"));

    EXPECT_TRUE (sessionLog().contains ("Finished report download."));
}

// Calls makeBody() directly, with no thread started and no request sent. A file that can not be
// loaded keeps its place as the entry of an empty Rin, so an index in "rins" still matches the
// index in rinFiles.
TEST_F (ReportThreadTest, AReportBodyCarriesEachRinFileInOrderAndTheAdminIdAsANumber)
{
    const auto first = zarn::test::dataFile ("union/union-track1.rin");
    const auto second = zarn::test::dataFile ("union/union-track2.rin");
    const auto missing = folder.getChildFile ("gone.rin");

    ReportGenerationThread thread (nullptr);
    thread.reportId = 3;
    // Second, missing, first: neither sorting the files nor dropping the unreadable one would
    // pass.
    thread.rinFiles = { second, missing, first };

    const auto body = thread.makeBody();
    const auto* rins = body["rins"].getArray();
    ASSERT_NE (rins, nullptr);
    ASSERT_EQ (rins->size(), 3);
    EXPECT_EQ (multiLine (rins->getReference (0)), multiLine (zarn::RinJson::rinToEntryJson (zarn::loadRinFile (second).rin, false, false, {})));
    EXPECT_EQ (multiLine (rins->getReference (1)), multiLine (zarn::RinJson::rinToEntryJson (zarn::Rin(), false, false, {})));
    EXPECT_EQ (multiLine (rins->getReference (2)), multiLine (zarn::RinJson::rinToEntryJson (zarn::loadRinFile (first).rin, false, false, {})));
    // If the test data failed to load, both sides of the comparisons above would be the entry of
    // an empty Rin and still agree. A title shows that real content was read.
    EXPECT_TRUE (rins->getReference (0)["title"].toString().isNotEmpty());

    // Leading spaces and a sign are accepted and reading stops at the first character that is no
    // digit, so "  -7x" gives -7. Text without a leading number gives 0, and 99999999999 is held
    // at the largest 32-bit value, 2147483647.
    const struct
    {
        const char* adminId;
        int sent;
    } ids[] = {
        { "", 0 },
        { "123", 123 },
        { "  -7x", -7 },
        { "+12", 12 },
        { "abc", 0 },
        { "99999999999", 2147483647 },
    };

    for (const auto& c : ids)
    {
        SCOPED_TRACE (c.adminId);
        thread.adminId = c.adminId;
        const auto sent = thread.makeBody()["ar_admin_id"];
        // The cast below would also turn the string "123" into 123, so the type is checked on its
        // own.
        EXPECT_TRUE (sent.isInt());
        EXPECT_EQ ((int) sent, c.sent);
    }
}

// Sends an AFM form taken from a fixture and then a SAG form built in code, both into the same
// folder. An SSN may leave as its last four digits, but not even those may reach the session log.
TEST_F (ReportThreadTest, UnionFormsGoOutUnderTheirKeysWithSsnsAsLastFourAndMaskedInTheLog)
{
    // The form is cut out of the expected body itself, so the thread has to put it back under the
    // same key to reproduce the fixture.
    const auto inner = juce::JSON::parse (zarn::test::dataFile ("exports/afm-request-body.json").loadFileAsString())["union_form"];
    serveReport ("/files/b4.pdf", pdfBytes);

    UnionFormGenerationThread afm (nullptr);
    afm.reportId = 18;
    afm.form = inner;
    afm.reportFolder = folder.getFolder();
    ASSERT_TRUE (runToCompletion (afm));

    // The POST is the first request of the run and the GET of the link follows it, hence front().
    EXPECT_EQ (juce::String (service.requests().front().body), multiLineFixture ("afm-request-body.json"));
    EXPECT_EQ (afm.status, 200);
    EXPECT_EQ (afm.targetFile, folder.getChildFile ("b4.pdf"));

    // Without this, front() would still return the AFM request when the SAG body is read.
    service.clearRequests();

    zarn::SagFormGeneratorState sag;
    sag.artist_name = "The Lanterns";
    zarn::SagProfessional singer;
    singer.name = "Maria Lopez";
    singer.ssn = "123-45-6789";
    sag.professionals.add (singer);

    SagReportGenerationThread sagThread (nullptr);
    sagThread.reportId = 21;
    sagThread.form = sag.toJson();
    sagThread.reportFolder = folder.getFolder();
    ASSERT_TRUE (runToCompletion (sagThread));

    const auto sent = juce::String (service.requests().front().body);
    const auto parsed = ReportBodies::parseReply (sent);
    EXPECT_EQ ((int) parsed["report_requested"], 21);
    // The form goes out just as toJson() gives it, so the shortening of the SSN checked below is
    // already done there and not by the thread.
    EXPECT_EQ (multiLine (parsed["sag_form"]), multiLine (sag.toJson()));
    EXPECT_TRUE (sent.contains ("\"XXX-XX-6789\""));
    EXPECT_FALSE (sent.contains ("123-45"));
    // The same link is served again while b4.pdf from the AFM run is still in the folder, so the
    // second file gets a number and the first is not replaced.
    EXPECT_EQ (sagThread.targetFile, folder.getChildFile ("b4 (1).pdf"));

    const auto log = sessionLog();
    // Shows that the requests were logged at all; on an empty log the two checks below would pass
    // without meaning anything.
    EXPECT_TRUE (log.contains ("report-generator/request"));
    EXPECT_FALSE (log.contains ("6789"));
    EXPECT_FALSE (log.contains ("123-45"));
}

namespace
{
// Lets the failure tests loop over the thread types. When a failed request brings no usable
// message, report and social leave the error text empty, while AFM and SAG fill in the default
// text.
enum class Kind
{
    report,
    afm,
    sag,
    social
};

// Sets the id and the folder and leaves forms, files and images at their defaults, which is enough
// where the reply and not the body is under test.
std::unique_ptr<ReportDownloadThread> makeThread (Kind kind, const juce::File& folder)
{
    std::unique_ptr<ReportDownloadThread> thread;

    // A Kind without a case here would leave the pointer null, and it is dereferenced right after
    // the switch.
    switch (kind)
    {
        case Kind::report:
            thread = std::make_unique<ReportGenerationThread> (nullptr);
            break;
        case Kind::afm:
            thread = std::make_unique<UnionFormGenerationThread> (nullptr);
            break;
        case Kind::sag:
            thread = std::make_unique<SagReportGenerationThread> (nullptr);
            break;
        case Kind::social:
            thread = std::make_unique<SocialMediaImageGeneratorThread> (nullptr);
            break;
    }

    thread->reportId = kind == Kind::social ? 24 : 8;
    thread->reportFolder = folder;
    return thread;
}

const char* nameOf (Kind kind)
{
    switch (kind)
    {
        case Kind::report:
            return "report";
        case Kind::afm:
            return "afm";
        case Kind::sag:
            return "sag";
        case Kind::social:
            return "social";
    }

    // Reached only by a value outside the enum; each named Kind returns from the switch.
    return "";
}
} // namespace

// Runs seven failing replies through four thread types, 28 runs in all. The server's status is
// passed on, except that a 200 without a usable link becomes 500.
TEST_F (ReportThreadTest, FailedRequestsReachTheCompletionWithTheirStatusAndText)
{
    const auto fallback = ReportDownloadThread::defaultErrorText();
    EXPECT_TRUE (fallback.startsWith ("An unidentified error occurred. Contact support at "));
    EXPECT_TRUE (fallback.endsWith (" if this issue persists."));

    // The two text columns differ only where an error status comes without a usable message: for
    // the 500 without a body, reportText is empty and formText is the default text. A 200 without
    // a link gives the default text in both.
    struct Case
    {
        const char* what;
        zarn::test::StandInReply reply;
        int status;
        juce::String reportText, formText; // report and social threads; AFM and SAG threads
    };

    const Case cases[] = {
        { "200 without a link", zarn::test::StandInReply::json (200, "{}"), 500, fallback, fallback },
        { "200 that is no JSON", zarn::test::StandInReply::text (200, "<html>"), 500, fallback, fallback },
        { "200 whose link is no text", zarn::test::StandInReply::json (200, R"({"report_download_link": {"a": 1}})"), 500, fallback, fallback },
        { "422 with a message", zarn::test::StandInReply::json (422, R"({"message": "The RIN is incomplete."})"), 422, "The RIN is incomplete.", "The RIN is incomplete." },
        { "422 whose message is an object", zarn::test::StandInReply::json (422, R"({"message": {"a": 1}})"), 422, "", fallback },
        { "500 without a body", zarn::test::StandInReply::text (500, ""), 500, "", fallback },
        { "401", zarn::test::StandInReply::json (401, R"({"message": "Expired."})"), 401, "Expired.", "Expired." },
    };

    for (const auto& c : cases)
    {
        for (auto kind : { Kind::report, Kind::afm, Kind::sag, Kind::social })
        {
            SCOPED_TRACE (std::string (c.what) + ", " + nameOf (kind));
            service.clearRequests();
            service.reply ("POST", reportPath, c.reply);

            auto thread = makeThread (kind, folder.getFolder());
            ASSERT_TRUE (runToCompletion (*thread));
            EXPECT_EQ (thread->status, c.status);
            EXPECT_EQ (thread->errorText, kind == Kind::afm || kind == Kind::sag ? c.formText : c.reportText);
            EXPECT_EQ (thread->targetFile, juce::File());
            // One request means that the POST was not repeated and that no download was tried.
            EXPECT_EQ (service.requestCount(), 1u);
            EXPECT_TRUE (folderNames().isEmpty());
        }
    }
}

// With no server there is no HTTP status to pass on, so 0 stands for it. The text follows the same
// split between the thread types as an HTTP failure without a message.
TEST_F (ReportThreadTest, NoConnectionGivesStatusZero)
{
    // The fixture's endpoints are released before the new ones are set, so that the two do not
    // overlap.
    endpoints.reset();
    zarn::test::ScopedStandInEndpoints nowhere ("http://127.0.0.1:" + std::to_string (zarn::test::StandInService::unusedPort()) + "/");

    for (auto kind : { Kind::report, Kind::afm, Kind::sag, Kind::social })
    {
        SCOPED_TRACE (nameOf (kind));
        auto thread = makeThread (kind, folder.getFolder());
        ASSERT_TRUE (runToCompletion (*thread));
        EXPECT_EQ (thread->status, 0);
        EXPECT_EQ (thread->errorText, kind == Kind::afm || kind == Kind::sag ? ReportDownloadThread::defaultErrorText() : "");
    }
}

// The folder is not emptied between the cases, so the order of the table matters. The three links
// that yield no usable name are saved as "Orvane (Single)", "Orvane (Single) (1)" and "Orvane
// (Single) (2)" in turn; moving or adding such a row shifts the numbers.
TEST_F (ReportThreadTest, HostileLinksAreRefusedOrGiveASafeNameInsideTheFolder)
{
    folder.getChildFile ("taken.pdf").replaceWithText ("the user's own file");

    struct Case
    {
        juce::String link;
        std::string servedPath; // empty: nothing may be fetched
        const char* savedAs; // empty: nothing may be saved
        int status;
        juce::String errorText;
    };

    // The link is unescaped first and the part after the last slash or backslash then names the
    // file: "..%2F..%2Fescaped.pdf" becomes "../../escaped.pdf" and is saved as "escaped.pdf".
    // %E2%80%AE is U+202E, the right-to-left override, which would display "fdp.exe" as "exe.pdf".
    // It is dropped, and so is a dot at the end.
    const Case cases[] = {
        { address ("/files/..%2F..%2Fescaped.pdf"), "/files/..%2F..%2Fescaped.pdf", "escaped.pdf", 200, "" },
        { address ("/files/..%5C..%5Cback.pdf"), "/files/..%5C..%5Cback.pdf", "back.pdf", 200, "" },
        { address ("/files/"), "/files/", "Orvane (Single)", 200, "" },
        { address ("/files/%2E%2E"), "/files/%2E%2E", "Orvane (Single) (1)", 200, "" },
        { address ("/files/taken.pdf"), "/files/taken.pdf", "taken (1).pdf", 200, "" },
        // JUCE reads "~" and "~user" as home folders; format characters hide what a name is.
        { address ("/files/~"), "/files/~", "Orvane (Single) (2)", 200, "" },
        { address ("/files/%7Eroot"), "/files/%7Eroot", "root", 200, "" },
        { address ("/files/%7E%2Fhome.pdf"), "/files/%7E%2Fhome.pdf", "home.pdf", 200, "" },
        { address ("/files/%E2%80%AEfdp.exe"), "/files/%E2%80%AEfdp.exe", "fdp.exe", 200, "" },
        { address ("/files/zero%E2%80%8Bwidth%E2%80%A8line.pdf."), "/files/zero%E2%80%8Bwidth%E2%80%A8line.pdf.", "zerowidthline.pdf", 200, "" },
        { "file:///etc/passwd", "", "", 500, ReportDownload::linkRefusedText() },
        { "http://example.invalid/report.pdf", "", "", 500, ReportDownload::linkRefusedText() },
        { "ftp://127.0.0.1/report.pdf", "", "", 500, ReportDownload::linkRefusedText() },
        { "javascript:alert(1)", "", "", 500, ReportDownload::linkRefusedText() },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.link);
        service.clearRequests();
        replyWithLink (c.link);

        if (! c.servedPath.empty())
            service.reply ("GET", c.servedPath, zarn::test::StandInReply::text (200, "content"));

        // Files of earlier cases are still there, so the check is on the change: nothing new for a
        // refused link, exactly one entry for a followed one.
        const auto before = folderNames();

        ReportGenerationThread thread (nullptr);
        thread.reportId = 8;
        thread.reportFolder = folder.getFolder();
        ASSERT_TRUE (runToCompletion (thread));

        EXPECT_EQ (thread.status, c.status);
        EXPECT_EQ (thread.errorText, c.errorText);
        // A refused link leaves just the POST; a followed one adds the GET.
        EXPECT_EQ (service.requestCount(), c.servedPath.empty() ? 1u : 2u);

        if (*c.savedAs == 0)
        {
            EXPECT_EQ (thread.targetFile, juce::File());
            EXPECT_EQ (folderNames(), before);
        }
        else
        {
            EXPECT_EQ (thread.targetFile, folder.getChildFile (c.savedAs));
            EXPECT_EQ (thread.targetFile.loadFileAsString(), "content");
            EXPECT_EQ (folderNames().size(), before.size() + 1);
        }
    }

    EXPECT_EQ (folder.getChildFile ("taken.pdf").loadFileAsString(), "the user's own file");
    // Taken literally, the two ".." of the first link would put the file two levels above the
    // download folder, and a single one would put it in the parent, so both places are looked at.
    EXPECT_FALSE (folder.getFolder().getParentDirectory().getChildFile ("escaped.pdf").exists());
    EXPECT_FALSE (folder.getFolder().getParentDirectory().getParentDirectory().getChildFile ("escaped.pdf").exists());
}

namespace
{
// Changes its own copy of the reply, which lets the table below set a content type inside an
// initializer.
zarn::test::StandInReply withContentType (zarn::test::StandInReply reply, const std::string& contentType)
{
    reply.contentType = contentType;
    return reply;
}
} // namespace

// The link is good here and the download itself fails. A status other than 200 is passed on
// without a text, no answer at all gives 0, and a failure after a 200 becomes 500 with a text that
// names the cause. Unlike a failed POST, the outcome is the same for the thread types tried.
TEST_F (ReportThreadTest, DownloadsThatDoNotCompleteFailAndLeaveNoFile)
{
    std::string big (100000, 'r');

    struct Case
    {
        const char* what;
        zarn::test::StandInReply reply;
        bool folderExists;
        int status;
        juce::String errorText;
    };

    // A 206 is in HTTP's success range but stands for only a part of the file, so it has to fail
    // like the 404.
    const Case cases[] = {
        { "cut off after its start", zarn::test::StandInReply::truncated (big, 5000), true, 500, ReportDownload::cutOffText() },
        { "cut off before any byte", zarn::test::StandInReply::closeConnection(), true, 0, "" },
        { "answered 404", zarn::test::StandInReply::text (404, "missing"), true, 404, "" },
        { "answered 206", zarn::test::StandInReply::text (206, "part"), true, 206, "" },
        { "folder gone", zarn::test::StandInReply::text (200, "content"), false, 500, ReportDownload::notSavedText() },
        { "an error page in place of the report", withContentType (zarn::test::StandInReply::text (200, "<html>Error</html>"), "text/html; charset=utf-8"), true, 500, ReportDownload::wrongKindText() },
        { "a JSON error in place of the report", zarn::test::StandInReply::json (200, R"({"error": "expired"})"), true, 500, ReportDownload::wrongKindText() },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        replyWithLink (address ("/files/cut.pdf"));
        service.reply ("GET", "/files/cut.pdf", c.reply);

        for (auto kind : { Kind::report, Kind::sag, Kind::social })
        {
            SCOPED_TRACE (nameOf (kind));
            auto thread = makeThread (kind, c.folderExists ? folder.getFolder() : folder.getChildFile ("missing"));
            ASSERT_TRUE (runToCompletion (*thread));

            EXPECT_EQ (thread->status, c.status);
            EXPECT_EQ (thread->errorText, c.errorText);
            EXPECT_EQ (thread->targetFile, juce::File());
            // In the "folder gone" case this also shows that the thread does not create the
            // missing folder.
            EXPECT_TRUE (folderNames().isEmpty()) << folderNames().joinIntoString (", ");
        }
    }
}

// HTML, XHTML and JSON count against a file whose extension does not call for them: text/html
// disagrees with report.pdf but not with page.html. Letter case and anything after the semicolon
// make no difference, and a generic or empty type is let through.
TEST (ReportDownload, AContentTypeDisagreesOnlyWhereItIsPlainlyNotTheReport)
{
    const struct
    {
        const char* contentType;
        const char* fileName;
        bool disagrees;
    } cases[] = {
        { "text/html; charset=utf-8", "report.pdf", true },
        { "Text/HTML", "sheet.xlsx", true },
        { "application/xhtml+xml", "sheet.csv", true },
        { "application/json", "report.pdf", true },
        { "text/html", "page.html", false },
        { "application/json", "data.json", false },
        { "application/pdf", "report.pdf", false },
        { "application/octet-stream", "sheet.xlsx", false },
        { "", "report.pdf", false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.contentType) + " for " + c.fileName);
        EXPECT_EQ (ReportDownload::contentTypeDisagrees (c.contentType, c.fileName), c.disagrees);
    }
}

// Deletes the thread in the middle of its download, which the slowly dripped reply keeps open. The
// destructor has to end the transfer, remove the partial file and leave the completion uncalled.
TEST_F (ReportThreadTest, DeletingAThreadStopsItsDownloadWithoutACompletionOrAFile)
{
    replyWithLink (address ("/files/slow.pdf"));
    service.reply ("GET", "/files/slow.pdf", zarn::test::StandInReply::drip (std::string (200, 's'), 100));

    auto thread = std::make_unique<ReportGenerationThread> (nullptr);
    thread->reportId = 8;
    thread->reportFolder = folder.getFolder();
    // runToCompletion() would wait for the end of the download, so the counter and the callback
    // are set by hand, before the thread starts.
    completions = 0;
    thread->completion = [this] { ++completions; };
    thread->startThread();

    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([this] { return ! requestsTo ("/files/slow.pdf").empty(); }));
    // Waits until the partial file is on disk. Without this, the empty folder at the end could
    // just mean that nothing had been written yet.
    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([this] { return folderNames().size() == 1; }));

    const auto started = juce::Time::getMillisecondCounter();
    thread.reset();
    // The difference is unsigned, so it stays right even if the millisecond counter wraps in
    // between.
    EXPECT_LT (juce::Time::getMillisecondCounter() - started, 3000u);

    // A completion posted before the deletion would still be waiting in the message queue, so the
    // queue is run before the counter is read.
    zarn::test::runPostedMessages();
    EXPECT_EQ (completions, 0);
    EXPECT_TRUE (folderNames().isEmpty()) << folderNames().joinIntoString (", ");
}

TEST_F (ReportThreadTest, TheProgressWindowShowsWhileTheRequestRunsAndClosesWhenItReturns)
{
    replyWithLink (address ("/files/slow.pdf"));
    auto slowPdf = zarn::test::StandInReply::drip ("abc", 300);
    slowPdf.contentType = "application/pdf";
    service.reply ("GET", "/files/slow.pdf", slowPdf);

    // Declared before the thread so that it is destroyed after it, as the thread is given its
    // address.
    juce::Component owner;
    owner.setBounds (0, 0, 400, 300);
    owner.addToDesktop (0);
    owner.setVisible (true);

    ReportGenerationThread thread (&owner);
    thread.reportId = 8;
    thread.reportFolder = folder.getFolder();
    completions = 0;
    thread.completion = [this] { ++completions; };

    auto* window = thread.getAlertWindow();
    ASSERT_NE (window, nullptr);
    EXPECT_EQ (window->getName(), "Generating report...");

    // launchThread() shows the window as well; startThread(), which runToCompletion() uses, runs
    // the thread without it.
    thread.launchThread (juce::Thread::Priority::low);
    EXPECT_TRUE (window->isVisible());

    // Runs only when the variable is set. It writes a picture of the window to that path and
    // checks nothing.
    if (const auto* shot = std::getenv ("ZARN_EXPORTS_SCREENSHOT"))
    {
        const auto image = window->createComponentSnapshot (window->getLocalBounds());
        // juce::FileOutputStream appends to an existing file, so an older picture has to go first.
        juce::File (shot).deleteFile();
        // The braces matter: with parentheses this line would declare a function named out.
        juce::FileOutputStream out { juce::File (shot) };
        juce::PNGImageFormat().writeImageToStream (image, out);
    }

    // The window closes once the request has returned; the file is still arriving then.
    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return ! window->isVisible(); }));
    // Holds because the drip keeps the file unfinished at this point; with a fast reply the check
    // would be a race.
    EXPECT_EQ (completions, 0);

    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([this] { return completions == 1; }));
    EXPECT_EQ (thread.status, 200);
    EXPECT_EQ (thread.targetFile.loadFileAsString(), "abc");
}
