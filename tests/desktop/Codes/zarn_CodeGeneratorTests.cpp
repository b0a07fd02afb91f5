/*
 * Runs the code generator page from chosen RIN files to the codes stored in them. A test picks
 * files and a code type, ticks the certifications, presses GENERATE and lets the test service
 * answer; the page then writes the returned codes back and shows a notice. Replies are matched to
 * files by a key made from the file's path. The tests check the request text, the status lines
 * that allow or block a request, and the files on disk afterwards. They also cover failed replies,
 * codes that already exist, a document open in the editor, and closing the page during a request.
 */
#include "Codes/zarn_OpenDocumentCodes.h"
#include "Editor/zarn_EditorContainer.h"

#include "zarn_CodesTestSupport.h"

namespace
{
using zarn::test::StandInReply;

constexpr const char* isrcPath = "/api/codes/isrc/batch";
constexpr const char* gridPath = "/api/codes/grid";
constexpr const char* grid = "A1-2425G-ABC1234002-M";
constexpr const char* storedGrid = "A12425GABC1234002M"; // the checked code, as it is written

// Joins the entries into the "codes" object, so an empty array gives "codes": {}. The response
// code in the body is separate from the HTTP status, and tests combine the two freely, such as 409
// with 215.
std::string codesReply (int responseCode, const juce::StringArray& entries)
{
    return "{\"response_code\": " + std::to_string (responseCode) + ", \"response_text\": \"\", \"codes\": {"
        + entries.joinIntoString (", ").toStdString() + "}}";
}

// The key must come from itemKeyForPath(), since that is how the page finds the file a code
// belongs to. Texts are inserted without escaping, so they must not contain quotes.
juce::String entry (const juce::File& file, const juce::String& isrc, const juce::String& gridText = {})
{
    return "\"" + itemKeyForPath (file.getFullPathName()) + "\": {\"isrc\": \"" + isrc + "\", \"grid\": \"" + gridText + "\"}";
}
} // namespace

class CodeGeneratorTest : public CodesTest
{
protected:
    CodeGeneratorTest()
    {
        window.setSize (1300, 1100);
        window.addAndMakeVisible (page);
        page.setBounds (0, 0, 1300, 1100);
        window.addToDesktop (0);
        window.setVisible (true);
    }

    ~CodeGeneratorTest() override { window.removeFromDesktop(); }

    // Adds the files to those already on the page. A test that needs a fresh selection calls
    // clearFiles() or reset() first.
    void choose (const juce::Array<juce::File>& files)
    {
        prompts.queueFiles (files);
        pressButton (page.getFileSelector().getSelectButton());
        zarn::test::pumpMessagesUntil ([&] { return prompts.isScriptUsedUp(); });
        zarn::test::runPostedMessages();
    }

    // The toggles stand in the opposite order to the type numbers: type 2 (GRid) is toggle 0 and
    // type 1 (ISRC) is toggle 1.
    void setCodeType (int type)
    {
        pressButton (page.getTypeSelector().getToggle (type == 2 ? 0 : 1));
    }

    // Presses the first count toggles. Each press flips its toggle, so a second call unticks what
    // the first one ticked.
    void certify (int count = 3)
    {
        for (int i = 0; i < count; ++i)
            pressButton (page.getAgreement().getToggle (i));
    }

    /** Presses GENERATE and waits for the outcome's notice. */
    void generate (const juce::String& expectedNotice)
    {
        // A failed ASSERT leaves only this helper, and the calling test carries on with its own
        // checks.
        ASSERT_TRUE (page.getGenerateButton().isEnabled());
        // The notice of this press, not one an earlier press left in the list.
        const auto before = std::count (prompts.notices.begin(), prompts.notices.end(), expectedNotice);
        pressButton (page.getGenerateButton());
        ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return std::count (prompts.notices.begin(), prompts.notices.end(), expectedNotice) > before; }, 10000))
            << prompts.notices.joinIntoString (", ").toStdString();
        // The notice can be counted while the thread is still running. Waiting for its end keeps
        // the file checks and the next press from overlapping this request.
        ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return ! page.getThread().isThreadRunning(); }));
        zarn::test::runPostedMessages();
    }

    juce::StringArray lines() { return page.getStatus().getTexts(); }

    // Declared before the page, so it outlives it and the page can still leave its parent on
    // destruction.
    juce::Component window;
    CodeGenerator page { prompts };
};

TEST_F (CodeGeneratorTest, AnIsrcRequestSendsEveryFileAndWritesTheCodesBack)
{
    const auto one = writeRin ("one.rin", { "One", "Band", "Album", "Band", "1", "2021-3-7" });
    // This file already has an ISRC. Its part of the request therefore carries an extra
    // "identifier", and the service answers "confirmed" in place of a code.
    const auto two = writeRin ("two.rin", { "Two", "Band", "Album", "Band", "2", "", "00:02:00", "USAB12100009" });
    choose ({ one, two });
    setCodeType (1);
    certify();
    // An existing valid ISRC is reported but does not block, as long as another file still needs
    // one.
    EXPECT_EQ (lines(), juce::StringArray ({ CodeStatusTexts::existingValidIsrc, CodeStatusTexts::ready }));

    service.reply ("POST", isrcPath, StandInReply::json (200, codesReply (200, { entry (one, "USAB12100001"), entry (two, "confirmed") })));
    generate ("Codes have been generated");

    const auto request = service.lastRequest();
    EXPECT_EQ (request.path, isrcPath);
    EXPECT_EQ (request.header ("Vellomar-User-Id"), "17");
    EXPECT_EQ (request.header ("Vellomar-User-Token"), "tok-codes");

    const auto key1 = "/" + itemKeyForPath (one.getFullPathName());
    const auto key2 = "/" + itemKeyForPath (two.getFullPathName());
    // The whole flattened body is compared, so a missing, extra or reordered field fails. The date
    // 2021-3-7 must be sent as 2021-03-07, and an empty date stays empty.
    EXPECT_EQ (flattenJsonText (request.body),
               juce::StringArray (juce::Array<juce::String> { key1 + "/title=\"One\"", key1 + "/version=\"\"", key1 + "/main_artist=\"Band\"",
                                                              key1 + "/date=\"2021-03-07\"", key1 + "/duration=\"00:03:30\"", key1 + "/medium=\"SoundRecording\"",
                                                              key1 + "/work_identifier=\"\"", key1 + "/authorizing_user=\"17\"",
                                                              key2 + "/title=\"Two\"", key2 + "/version=\"\"", key2 + "/main_artist=\"Band\"",
                                                              key2 + "/date=\"\"", key2 + "/duration=\"00:02:00\"", key2 + "/medium=\"SoundRecording\"",
                                                              key2 + "/work_identifier=\"\"", key2 + "/authorizing_user=\"17\"",
                                                              key2 + "/identifier=\"USAB12100009\"" }));

    EXPECT_EQ (load (one).recording.isrc.get(), "USAB12100001");
    // "confirmed" is not a code and must leave the stored ISRC as it was.
    EXPECT_EQ (load (two).recording.isrc.get(), "USAB12100009");
}

// No code type is set because the page starts on type 2. A GRid reply also brings an ISRC for each
// track, and both must reach the files.
TEST_F (CodeGeneratorTest, AGridRequestForASequencedReleaseStoresTheGridAndIsrcs)
{
    const auto one = writeRin ("one.rin", { "One", "Band", "Album", "Band", "1" });
    const auto two = writeRin ("two.rin", { "Two", "Band", "Album", "Band", "2" });
    choose ({ one, two });
    certify();
    EXPECT_EQ (lines(), juce::StringArray ({ CodeStatusTexts::ready }));

    // The second GRid arrives behind the text "GRid found:". Both files must still end up with the
    // same bare code.
    service.reply ("POST", gridPath, StandInReply::json (200, codesReply (200, { entry (one, "USAB12100001", grid), entry (two, "USAB12100002", juce::String ("GRid found:") + grid) })));
    generate ("Codes have been generated");

    const auto body = flattenJsonText (service.lastRequest().body);
    EXPECT_EQ (body[0], "/title=\"Album\"");
    EXPECT_EQ (body[2], "/sequenced_release=\"true\"");
    // In a sequenced release each track sits in a resource group under its file's key, with its
    // track number as the sequence number.
    EXPECT_TRUE (body.contains ("/sequenced_resources/resource_groups[0]/" + itemKeyForPath (two.getFullPathName()) + "/sequence_number=\"2\""));

    for (const auto& [file, isrc] : { std::pair { one, "USAB12100001" }, std::pair { two, "USAB12100002" } })
    {
        const auto rin = load (file);
        EXPECT_EQ (rin.recording.isrc.get(), isrc);
        EXPECT_EQ (rin.recording.albumRef.album.grid.get(), storedGrid);
    }
}

TEST_F (CodeGeneratorTest, TheCheckedCodeIsWrittenNeverTheReplyText)
{
    const auto one = writeRin ("one.rin", { "One", "Band", "Album", "Band", "1" });
    prompts.queueAnswer (1); // "Does this release only contain one track?": "Yes"
    choose ({ one });
    certify();

    // Valid once their hyphens are dropped, but a million of them long.
    const auto hyphens = juce::String::repeatedString ("-", 1000000);
    // The reply mixes lower case with a huge run of hyphens. The stored codes must be upper case
    // and without hyphens, such as USAB12100001.
    service.reply ("POST", gridPath, StandInReply::json (200, codesReply (200, { entry (one, "us" + hyphens + "ab12100001", "A1" + hyphens + "-2425g-ABC1234002-M") })));
    generate ("Codes have been generated");

    const auto rin = load (one);
    EXPECT_EQ (rin.recording.isrc.get(), "USAB12100001");
    EXPECT_EQ (rin.recording.albumRef.album.grid.get(), storedGrid);
    // A million hyphens would push the file far past 64 KiB, so the size shows that the reply's
    // own text was not stored anywhere in it.
    EXPECT_LT (one.getSize(), 64 * 1024);
}

TEST_F (CodeGeneratorTest, AReleaseWithoutTrackNumbersCanGoOnUnsequenced)
{
    const auto one = writeRin ("one.rin", { "One", "Band", "Album", "Band", "" });
    const auto two = writeRin ("two.rin", { "Two", "Band", "Album", "Band", "" });

    // Going back keeps the files listed but leaves the release blocked: the missing detail is
    // shown and no ready line appears, even with all certifications ticked.
    prompts.queueAnswer (1); // "Go Back"
    choose ({ one, two });
    certify();
    EXPECT_EQ (lines().joinIntoString ("|"), juce::String (CodeStatusTexts::missingDetail) + "|" + CodeStatusTexts::noTrackNumbers);
    EXPECT_FALSE (page.getGenerateButton().isEnabled());

    prompts.queueAnswer (2); // "Continue Without Track Numbers"
    // Pressing the type that is already selected runs the checks again, so the same question comes
    // a second time and now gets the other answer.
    setCodeType (2);
    EXPECT_EQ (prompts.questions.joinIntoString ("|"), "Track Numbers Missing|Track Numbers Missing");
    // Once the user goes on unsequenced, the note about track numbers stays but no longer blocks.
    // The earlier certifications still count, so GENERATE is enabled without another certify().
    EXPECT_EQ (lines(), juce::StringArray ({ CodeStatusTexts::unsequenced, CodeStatusTexts::ready, CodeStatusTexts::noTrackNumbers }));
    EXPECT_FALSE (page.isSequenced());
    EXPECT_TRUE (page.getGenerateButton().isEnabled());

    // An empty set of codes is enough here, since only the request is of interest. The page still
    // reports success.
    service.reply ("POST", gridPath, StandInReply::json (200, codesReply (200, {})));
    generate ("Codes have been generated");
    const auto body = flattenJsonText (service.lastRequest().body).joinIntoString ("\n");
    EXPECT_TRUE (body.contains ("/sequenced_release=\"false\""));
    EXPECT_TRUE (body.contains ("/unsequenced_resources[0]/"));
    // Without track numbers the files are listed as unsequenced resources, and no sequence number
    // may be made up for them.
    EXPECT_FALSE (body.contains ("sequence_number"));
}

TEST_F (CodeGeneratorTest, SelectionsTheChecksRefuse)
{
    struct Case
    {
        const char* name;
        int codeType;
        std::vector<CodeTrack> tracks;
        // The complete list of status lines in the order shown, so an additional line also fails
        // the case.
        std::vector<const char*> expected;
    };

    CodeTrack noArtist;
    noArtist.artist = "";
    CodeTrack hasGrid;
    hasGrid.grid = grid;
    CodeTrack badIsrc;
    badIsrc.isrc = "XX123";
    CodeTrack isrcA;
    isrcA.isrc = "USAB12100001";
    // The tracks from here on are built by copying and changing one thing at a time. track2 keeps
    // the title "Other" and track "2" but loses the ISRC, and track4 then changes only the number.
    CodeTrack isrcB = isrcA;
    isrcB.title = "Other";
    isrcB.track = "2";
    CodeTrack track2 = isrcB;
    track2.isrc = "";
    CodeTrack track4 = track2;
    track4.track = "4";
    CodeTrack otherAlbum = track2;
    otherAlbum.album = "Another Album";
    // Gets the title "Song" back but keeps track "2". It must still be reported as duplicate track
    // info, so a different number does not make it another track.
    CodeTrack sameTrack = track2;
    sameTrack.title = "Song";
    CodeTrack noRelease;
    noRelease.album = "";

    // The code type decides how strict the checks are. A second release blocks a GRid request but
    // passes for ISRCs, and so does a missing release title. In the GRid case two almost equal
    // tracks set off four checks at once, and all four lines are expected.
    const Case cases[] = {
        { "missing artist, ISRC", 1, { noArtist }, { CodeStatusTexts::missingDetail } },
        { "missing release, ISRC passes", 1, { noRelease }, { CodeStatusTexts::ready } },
        { "existing GRid", 2, { CodeTrack(), hasGrid }, { CodeStatusTexts::duplicateTrackInfo, CodeStatusTexts::hasGrid, CodeStatusTexts::mismatchedAlbum, CodeStatusTexts::duplicateTrackNumber } },
        { "invalid ISRC", 1, { badIsrc }, { CodeStatusTexts::invalidIsrc } },
        { "same ISRC twice", 1, { isrcA, isrcB }, { CodeStatusTexts::existingValidIsrc, CodeStatusTexts::duplicateIsrc } },
        { "same track twice", 1, { CodeTrack(), sameTrack }, { CodeStatusTexts::duplicateTrackInfo } },
        { "track out of sequence", 2, { CodeTrack(), track4 }, { CodeStatusTexts::nonSequentialTrack } },
        { "other release", 2, { CodeTrack(), otherAlbum }, { CodeStatusTexts::mismatchedAlbum } },
        { "other release passes for ISRCs", 1, { CodeTrack(), otherAlbum }, { CodeStatusTexts::ready } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // Choosing files adds to the selection, so the previous case's tracks would otherwise take
        // part in this case's checks.
        page.clearFiles (true);
        setCodeType (c.codeType);

        juce::Array<juce::File> files;

        // File names come from the case name and the track's index, so no case overwrites
        // another's files: "existing GRid" gives existing-GRid0.rin and existing-GRid1.rin.
        for (size_t i = 0; i < c.tracks.size(); ++i)
            files.add (writeRin (juce::String (c.name).replaceCharacter (' ', '-') + juce::String ((int) i) + ".rin", c.tracks[i]));

        if (c.codeType == 2 && files.size() == 1)
            prompts.queueAnswer (1);

        choose (files);

        juce::StringArray expected;

        for (auto* line : c.expected)
            expected.add (line);

        EXPECT_EQ (lines(), expected);

        certify();
        // The certifications are complete here, so the ready line alone decides whether the button
        // is enabled.
        EXPECT_EQ (page.getGenerateButton().isEnabled(), expected.contains (CodeStatusTexts::ready));
        certify(); // untick again
    }

    // The last case is still on the page, so row 1 is the track from the other release, which has
    // no ISRC.
    EXPECT_EQ (page.getFileSelector().getTable().getCellText ("ISRC", 1), "No ISRC");
}

TEST_F (CodeGeneratorTest, GenerateNeedsAllThreeCertificationsAndACodeType)
{
    const auto one = writeRin ("one.rin", {});
    setCodeType (1);
    choose ({ one });
    ASSERT_TRUE (page.isReady());

    // Two of the three ticks are not enough, and taking back any one after all were set must
    // disable the button again. The checks below use the first toggle for that.
    certify (2);
    EXPECT_FALSE (page.getGenerateButton().isEnabled());
    pressButton (page.getAgreement().getToggle (2));
    EXPECT_TRUE (page.getGenerateButton().isEnabled());
    pressButton (page.getAgreement().getToggle (0));
    EXPECT_FALSE (page.getGenerateButton().isEnabled());
    pressButton (page.getAgreement().getToggle (0));

    // All three certifications are ticked at this point, so the empty selection is what keeps the
    // button off.
    page.clearFiles (true);
    setCodeType (2);
    EXPECT_FALSE (page.getGenerateButton().isEnabled());

    pressButton (page.getGenerateButton());
    // Gives a request that was started by mistake time to arrive before the count is read.
    zarn::test::pumpMessages (50);
    EXPECT_EQ (service.requestCount(), 0u);
}

TEST_F (CodeGeneratorTest, FailuresWriteNothingAndSayWhy)
{
    const auto one = writeRin ("one.rin", { "One" });
    // The full text is kept so that any change to the file shows, not just a changed ISRC.
    const auto before = one.loadFileAsString();

    struct Case
    {
        const char* name;
        StandInReply reply;
        const char* title;
        // Null means that only the title is checked for that case.
        const char* message;
    };

    // The response code in the body is read even when the HTTP status is an error: a plain 500
    // asks to try again later, while a 500 with code 201 reports that the server aborted. Key "12"
    // belongs to none of the chosen files, so its valid code has nowhere to go.
    const Case cases[] = {
        { "500", StandInReply::json (500, "{}"), "A problem occurred", "Please try again later." },
        { "malformed reply", StandInReply::json (200, "{\"codes\": {"), "A problem occurred", "Please try again later." },
        { "malformed code", StandInReply::json (200, codesReply (200, { entry (one, "US-XX-1") })), "Warning",
          "- One or more codes failed to generate. Please try again later.\n" },
        { "code for another file", StandInReply::json (200, R"({"codes": {"12": {"isrc": "USAB12100001"}}})"),
          "Could not add codes to selected files", nullptr },
        { "aborted", StandInReply::json (500, R"({"response_code": 201})"), "Warning", "- The server aborted. Please try again later.\n" },
        // Last: the session it ends shows its own alert two seconds later.
        { "401", StandInReply::json (401, R"({"response_text": "Unauthenticated."})"), "A problem occurred", "Unauthenticated." },
    };

    // Set up once for all cases. A failed request must leave files and certifications in place, or
    // generate() would find its button disabled on the next pass.
    setCodeType (1);
    choose ({ one });
    certify();

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // Both lists are emptied so that index 0 below is the message of this pass.
        prompts.notices.clear();
        prompts.noticeMessages.clear();
        service.reply ("POST", isrcPath, c.reply);
        generate (c.title);

        if (c.message != nullptr)
        {
            EXPECT_EQ (prompts.noticeMessages[0], juce::String (c.message));
        }

        EXPECT_EQ (one.loadFileAsString(), before);
    }

    EXPECT_EQ (load (one).recording.isrc.get(), "");
}

TEST_F (CodeGeneratorTest, ExistingCodesAreWrittenSilentlyWhenTheServiceSaysSo)
{
    const auto one = writeRin ("one.rin", { "One" });
    setCodeType (1);
    choose ({ one });
    certify();

    // Status 409 with response code 215 means the codes already exist. It is a warning and not a
    // failure, so the returned code is written to the file all the same.
    service.reply ("POST", isrcPath, StandInReply::json (409, codesReply (215, { entry (one, "USAB12100007") })));
    generate ("Warning");
    EXPECT_TRUE (prompts.noticeMessages[0].startsWith ("- One or more selections appear to already have codes assigned."));
    EXPECT_EQ (load (one).recording.isrc.get(), "USAB12100007");

    // When they could not be written, the warning is not left to claim they were.
    const auto two = writeRin ("two.rin", { "Two" });
    // Clears the files but not the certifications, which is why generate() below works without
    // another certify().
    page.clearFiles (true);
    choose ({ two });
    prompts.notices.clear();
    // The file goes away after it was chosen, so the request still succeeds and only the
    // write-back fails.
    ASSERT_TRUE (two.deleteFile());
    service.reply ("POST", isrcPath, StandInReply::json (409, codesReply (215, { entry (two, "USAB12100008") })));
    generate ("Warning");
    EXPECT_TRUE (noticeShown ("Could not add codes to selected files"));
    // The failed write must not leave a new file behind either.
    EXPECT_FALSE (two.exists());
}

TEST_F (CodeGeneratorTest, AfterTheWriteBackThePageShowsTheCodesAndAsksForNoOther)
{
    for (const auto codeType : { 1, 2 })
    {
        SCOPED_TRACE (codeType);
        // Gives each pass its own files. With the same names, the second pass would depend on
        // replacing files that already hold codes.
        const auto prefix = juce::String (codeType);
        const auto one = writeRin (prefix + "one.rin", { "One", "Band", "Album", "Band", "1" });
        const auto two = writeRin (prefix + "two.rin", { "Two", "Band", "Album", "Band", "2" });
        // Also sets the code type back to 2 and unticks the certifications, so the type is chosen
        // and certify() called after it.
        page.reset();
        setCodeType (codeType);
        choose ({ one, two });
        certify();
        ASSERT_TRUE (page.getGenerateButton().isEnabled());

        // The service counts over both passes, so the check below compares with this value and
        // expects exactly one more request.
        const auto requestsBefore = service.requestCount();
        const auto path = codeType == 1 ? isrcPath : gridPath;
        const juce::String gridText = codeType == 1 ? "" : grid;
        service.reply ("POST", path, StandInReply::json (200, codesReply (200, { entry (one, "USAB12100001", gridText), entry (two, "USAB12100002", gridText) })));
        generate ("Codes have been generated");

        auto& table = page.getFileSelector().getTable();
        EXPECT_EQ (table.getCellText ("ISRC", 0), "Has ISRC");
        EXPECT_EQ (table.getCellText ("ISRC", 1), "Has ISRC");
        EXPECT_EQ (table.getCellText ("GRid", 0), codeType == 1 ? "No GRid" : "Has GRid");
        // The page must notice the new codes by itself: nothing here chooses the files again after
        // the write-back.
        EXPECT_FALSE (page.isReady());
        EXPECT_FALSE (page.getGenerateButton().isEnabled());
        // For ISRCs the page blocks because no file lacks a code. For a GRid, one that is already
        // present is enough to block.
        EXPECT_TRUE (lines().contains (codeType == 1 ? CodeStatusTexts::allHaveCodes : CodeStatusTexts::hasGrid)) << lines().joinIntoString ("|");

        // A second press sends nothing, and the codes stay.
        pressButton (page.getGenerateButton());
        zarn::test::pumpMessages (50);
        EXPECT_EQ (service.requestCount(), requestsBefore + 1);
        EXPECT_EQ (load (one).recording.isrc.get(), "USAB12100001");
        EXPECT_EQ (load (two).recording.isrc.get(), "USAB12100002");
    }
}

TEST_F (CodeGeneratorTest, ACodeAlreadyWrittenIsNeverReplaced)
{
    // The first file's ISRC reaches the file after it was chosen: the reply's other code must not replace it.
    const auto one = writeRin ("one.rin", { "One", "Band", "Album", "Band", "1" });
    const auto two = writeRin ("two.rin", { "Two", "Band", "Album", "Band", "2" });
    setCodeType (1);
    choose ({ one, two });
    certify();
    // Rewrites the file behind the page's back. The page still believes that the ISRC is missing
    // and asks for one, so the clash can only be noticed when the codes are written.
    writeRin ("one.rin", { "One", "Band", "Album", "Band", "1", "2024-05-01", "00:03:30", "USAB12100001" });

    service.reply ("POST", isrcPath, StandInReply::json (200, codesReply (200, { entry (one, "USAB12100005"), entry (two, "USAB12100006") })));
    // One kept code does not spoil the rest: the success notice still comes, the second file gets
    // its new ISRC, and a further notice tells of the code that was kept.
    generate ("Codes have been generated");
    EXPECT_TRUE (noticeShown ("Existing codes kept"));
    EXPECT_EQ (load (one).recording.isrc.get(), "USAB12100001");
    EXPECT_EQ (load (two).recording.isrc.get(), "USAB12100006");
}

TEST_F (CodeGeneratorTest, ARin10FileGetsItsCodeAndIsSavedAsRin11)
{
    // The fixture without its GRid and ISRC, so that they can be generated for it.
    const auto file = folder.getChildFile ("old.rin");
    const auto text = zarn::test::dataFile ("rin10/round-trip.rin").loadFileAsString();
    // replace() does nothing when the text is not found. These checks make the test fail here if
    // the fixture is ever written differently, and not later with a confusing result.
    ASSERT_TRUE (text.contains (",\"GRid\":\"A1-2425G-ABC1234002-M\""));
    ASSERT_TRUE (text.contains ("<ISRC>USABC1900001</ISRC>"));
    ASSERT_TRUE (file.replaceWithText (text.replace (",\"GRid\":\"A1-2425G-ABC1234002-M\"", "").replace ("<ISRC>USABC1900001</ISRC>", "")));
    ASSERT_TRUE (file.loadFileAsString().contains ("SchemaVersionId=\"rin/10\""));
    ASSERT_TRUE (load (file).recording.isrc.get().isEmpty());

    setCodeType (1);
    choose ({ file });
    ASSERT_TRUE (page.isReady()) << lines().joinIntoString ("|") << page.getSelection()[0].missingDetails;
    certify();
    // An ISRC was asked for, but the reply carries a GRid as well, and both are expected in the
    // file.
    service.reply ("POST", isrcPath, StandInReply::json (200, codesReply (200, { entry (file, "USAB12100003", grid) })));
    generate ("Codes have been generated");

    const auto rin = load (file);
    EXPECT_EQ (rin.recording.isrc.get(), "USAB12100003");
    EXPECT_EQ (rin.recording.albumRef.album.grid.get(), storedGrid);
    // Writing the codes saves the whole document, so the schema version in the file changes along
    // with them.
    EXPECT_TRUE (file.loadFileAsString().contains ("SchemaVersionId=\"rin/11\""));
}

TEST_F (CodeGeneratorTest, AFileOpenInTheEditorTakesTheSameCodes)
{
    juce::ApplicationCommandManager commands;
    zarn::LocalProfileManager profiles (folder.getChildFile ("profiles.xml"));
    EditorContainer editor (commands, profiles, prompts);

    const auto one = writeRin ("one.rin", { "One" });
    editor.openRinFile (one.getFullPathName(), true, false);
    zarn::test::runPostedMessages();
    ASSERT_EQ (editor.getState().selectedRinFile.get(), one.getFullPathName());
    // The document must start out unmodified, or the same check after the codes arrive would prove
    // nothing.
    ASSERT_FALSE (editor.getState().editorRin.hasBeenModified.get());

    // Links the page to the open document: whenever codes are written to a file, the editor's copy
    // gets them too. Without it the editor would still hold the document without its ISRC, and the
    // next save would remove the code from the file. The lambda refers to the local editor, so it
    // may run only while this test does.
    page.onCodesWritten = [&] (const juce::String& path, const CodesToWrite& codes) {
        giveCodesToOpenDocument (editor.getState(), path, codes);
    };

    setCodeType (1);
    choose ({ one });
    certify();
    service.reply ("POST", isrcPath, StandInReply::json (200, codesReply (200, { entry (one, "USAB12100004") })));
    generate ("Codes have been generated");

    // The document holds what the file holds: nothing to save, nothing to ask at quitting.
    auto& document = editor.getState().editorRin;
    zarn::test::runPostedMessages();
    // Hyphens are removed on both sides because only the code itself matters here, not the form in
    // which the document or the file holds it.
    EXPECT_EQ (document.rin.recording.isrc.get().removeCharacters ("-"), "USAB12100004");
    EXPECT_EQ (document.rin.recording.isrc.get().removeCharacters ("-"), load (one).recording.isrc.get().removeCharacters ("-"));
    EXPECT_FALSE (document.hasBeenModified.get());
    EXPECT_FALSE (editor.hasUnsavedInput());

    // A later save from the editor keeps the code.
    document.rin.recording.title = "One (edited)";
    // Saves the editor's own copy over the file. The edited title proves that the save took place,
    // and the ISRC that the document really had it.
    EXPECT_TRUE (editor.writeRinFile (document.rin, one.getFullPathName(), false));
    EXPECT_EQ (load (one).recording.isrc.get().removeCharacters ("-"), "USAB12100004");
    EXPECT_EQ (load (one).recording.title.get(), "One (edited)");
}

TEST_F (CodeGeneratorTest, TheSameFileIsListedOnceAndLeavingClearsThePage)
{
    const auto one = writeRin ("one.rin", {});
    const auto two = writeRin ("two.rin", { "Two", "The Band", "Long Player", "The Band", "2" });
    choose ({ one, two });
    // The second choice names a file that is already listed. It must neither add a row nor drop
    // the other file, and one.rin stays in row 0.
    choose ({ one });
    EXPECT_EQ (page.getSelection().size(), 2);
    EXPECT_EQ (page.getFileSelector().getTable().getCellText ("Selected RINs", 0), "one.rin");
    certify();
    setCodeType (1);
    EXPECT_TRUE (page.getGenerateButton().isEnabled());

    page.reset();
    EXPECT_TRUE (page.getSelection().isEmpty());
    // Type 1 was selected before, so this shows a real return to the default. The selector is
    // checked as well, since page and toggles must agree.
    EXPECT_EQ (page.getCodeType(), 2);
    EXPECT_EQ (page.getTypeSelector().getSelection(), 2);
    EXPECT_EQ (page.getAgreement().getSelection(), 0);
    EXPECT_FALSE (page.isAccepted());
    EXPECT_FALSE (page.getGenerateButton().isEnabled());
    EXPECT_TRUE (lines().isEmpty());
}

TEST_F (CodeGeneratorTest, OneGridFileAsksFirstAndNoAddsTheWholeRelease)
{
    const auto one = writeRin ("one.rin", {});
    const auto two = writeRin ("two.rin", { "Two", "The Band", "Long Player", "The Band", "2" });
    // The script follows the order in which the page asks: a file chooser, the question about the
    // single file, then a second chooser for the rest of the release.
    prompts.queueFiles ({ one });
    prompts.queueAnswer (2); // "No"
    prompts.queueFiles ({ two });
    pressButton (page.getFileSelector().getSelectButton());
    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return prompts.isScriptUsedUp(); }));
    EXPECT_EQ (prompts.questions[0], "Only one file selected");
    // Stops the test before index 1 is read if the second chooser never opened.
    ASSERT_GE (prompts.filesAsked.size(), 2);
    EXPECT_EQ (prompts.filesAsked[1].request.title, "Select all RIN files for the Album/EP/Single");
    // The second chooser returned only two.rin, so a size of 2 shows that its files are added to
    // the first choice.
    EXPECT_EQ (page.getSelection().size(), 2);
    EXPECT_EQ (lines(), juce::StringArray ({ CodeStatusTexts::ready }));
}

TEST_F (CodeGeneratorTest, ClosingThePageStopsARequestWithoutKillingIt)
{
    const auto one = writeRin ("one.rin", {});
    // A page of its own, held by pointer, so that the test can destroy it while its request is
    // running.
    auto doomed = std::make_unique<CodeGenerator> (prompts);
    window.addAndMakeVisible (*doomed);
    pressButton (doomed->getTypeSelector().getToggle (1));
    prompts.queueFiles ({ one });
    pressButton (doomed->getFileSelector().getSelectButton());

    for (int i = 0; i < 3; ++i)
        pressButton (doomed->getAgreement().getToggle (i));

    service.reply ("POST", isrcPath, StandInReply::stall (60000));
    pressButton (doomed->getGenerateButton());
    // Waits until the request has reached the service. Destroying the page earlier would not test
    // the case of a request already under way.
    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return service.requestCount() == 1; }));

    const auto start = juce::Time::getMillisecondCounter();
    doomed.reset();
    // The reply is stalled for 60000, so finishing below 10000 ms shows that closing the page ends
    // the request and does not wait for the answer.
    EXPECT_LT (juce::Time::getMillisecondCounter() - start, 10000u);
    zarn::test::runPostedMessages();
    // Pending messages have been run by now. Anything the closed page had left in the queue must
    // not bring up a notice.
    EXPECT_TRUE (prompts.notices.isEmpty());
}
