/*
 * Drives the send-projects view in a real desktop window, from choosing files and typing an
 * address to the requests that reach the test service. File choices and notices go through a
 * scripted prompt object, so a test queues its answers before it clicks. Clicks, text changes and
 * the sending thread all finish later than the call that starts them, which is why the helpers
 * pump the message loop before anything is checked. The tests cover the tables and layout, the
 * address rule, the JSON sent, and how a run ends on refusal or without a service.
 */
#include "CloudProjects/zarn_CloudProjectAlerts.h"
#include "CloudProjects/zarn_SendProjectsComponent.h"

#include "zarn_CloudProjectsTestSupport.h"

#include <regex>

namespace
{
class SendProjectsTest : public CloudProjectsTest
{
protected:
    SendProjectsTest()
    {
        // The size is set before the view takes the window's local bounds. The width of 1000
        // returns in the expected button position, so changing it here breaks that check.
        window.setSize (1000, 900);
        window.addAndMakeVisible (view);
        view.setBounds (window.getLocalBounds());
        window.addToDesktop (0);
        window.setVisible (true);
    }

    ~SendProjectsTest() override
    {
        window.removeFromDesktop();
    }

    // Queues the files first, because the chooser opened by the click takes its answer from the
    // script. An empty array plays a cancelled chooser. triggerClick() only posts the click, so
    // the loop is pumped until the script is used up, then once more for updates posted after
    // that.
    void choose (const juce::Array<juce::File>& files)
    {
        prompts.queueFiles (files);
        view.getFileSelector().getSelectButton().triggerClick();
        zarn::test::pumpMessagesUntil ([&] { return prompts.isScriptUsedUp(); });
        zarn::test::runPostedMessages();
    }

    // The editor tells of a change through the message loop.
    void type (const juce::String& address)
    {
        // The second argument makes the editor notify its listeners. JUCE sends nothing when the
        // new text equals the old, so a test must type something different to see a reaction.
        view.getEmailEditor().getEditor().setText (address, true);
        zarn::test::runPostedMessages();
    }

    juce::StringArray rowTexts (SendProjectsTable& table)
    {
        juce::StringArray texts;

        for (int i = 0; i < table.getNumRows(); ++i)
            texts.add (table.getRow (i).getText());

        return texts;
    }

    bool sendEnabled() { return view.getSendButton().isEnabled(); }

    /** The writer stamps the time of writing: compare without it. */
    static std::string withoutTimes (const juce::String& json)
    {
        // [^"]* stops at the next quote, so only the stamp's value is blanked and the text after
        // it is still compared. The pattern expects exactly one space after the colon.
        static const std::regex stamp (R"("createdAt": "[^"]*")");
        return std::regex_replace (json.toStdString(), stamp, R"("createdAt": "")");
    }

    // Waits for the thread itself and not for a notice, so the request count and HTTP status read
    // afterwards are final.
    void waitUntilSent()
    {
        zarn::test::pumpMessagesUntil ([&] { return ! view.getThread().isThreadRunning(); });
    }

    // Declared before the view, so the view is destroyed first, while its parent still exists.
    juce::Component window;
    SendProjectsComponent view { prompts };
};
} // namespace

// Five files go in and four recordings come out, in the order chosen, because the unreadable one
// is dropped. The release table lists each title once: "Album" from two files gives one row,
// "album" a second since case counts, and the empty title of "Third" none.
TEST_F (SendProjectsTest, ChosenFilesFillBothTablesAndCancellingEmptiesThem)
{
    const auto a = writeRin ("a.rin", "First", "Band", "Album", "Band");
    const auto b = writeRin ("b.rin", "Second", "Band", "Album", "Band");
    const auto c = writeRin ("c.rin", "Third", "Solo", "", "Solo");
    const auto d = writeRin ("d.rin", "Fourth", "Band", "album", "Band");
    const auto notRin = folder.getChildFile ("notes.rin");
    notRin.replaceWithText ("not a RIN file");

    choose ({ a, notRin, b, c, d });

    ASSERT_EQ (prompts.filesAsked.size(), 1);
    EXPECT_EQ (prompts.filesAsked[0].kind, "open many");
    EXPECT_EQ (prompts.filesAsked[0].request.title, "Select RIN File(s)");
    EXPECT_EQ (prompts.filesAsked[0].request.patterns, "*.rin");

    auto& recordings = view.getFileSelector().getRecordingTable();
    auto& releases = view.getFileSelector().getAlbumTable();
    EXPECT_EQ (rowTexts (recordings), (juce::StringArray { "First", "Second", "Third", "Fourth" }));
    EXPECT_EQ (rowTexts (releases), (juce::StringArray { "Album", "album" }));

    for (int i = 0; i < recordings.getNumRows(); ++i)
        EXPECT_EQ (recordings.getRow (i).isShaded(), i % 2 == 0) << i;

    // Both tables take 25 plus 50 for each row: 225 for four recordings and 125 for two releases.
    // The next heights build on these sums, so the whole view is 225 + 125 + 510 = 860 and the
    // button's top edge lies at 770.
    EXPECT_EQ (recordings.getContentHeight(), 25 + 4 * 50);
    EXPECT_EQ (releases.getContentHeight(), 25 + 2 * 50);
    EXPECT_EQ (view.getContentHeight(), 225 + 125 + 510);
    EXPECT_EQ (view.getFileSelector().getHeight(), 225 + 125 + 200);
    EXPECT_EQ (view.getSendButton().getBounds(), juce::Rectangle<int> (1000 - 50 - 120, 50 + 550 + 10 + 135 + 25, 120, 40));

    // Cancelling replaces the choice with nothing.
    type ("ann@example.com");
    // The button is on at this point, so when it goes off after the cancel, the missing files are
    // the cause and not the address.
    EXPECT_TRUE (sendEnabled());
    choose ({});
    EXPECT_EQ (recordings.getNumRows(), 0);
    EXPECT_EQ (releases.getNumRows(), 0);
    // An empty release table takes no height at all, while the recordings table keeps its 25. The
    // rest of the view shrinks too, from 510 to 410, which gives 435.
    EXPECT_EQ (releases.getContentHeight(), 0);
    EXPECT_EQ (view.getContentHeight(), 25 + 410);
    EXPECT_FALSE (sendEnabled());
}

TEST_F (SendProjectsTest, TheAddressRuleDecidesTheOutlineAndTheSendButton)
{
    const struct
    {
        const char* text;
        bool valid;
    } cases[] = {
        { "ann@example.com", true },
        { "a@b.co", true },
        { "a.b@c.d.org", true },
        { "ann@examplecom", false },
        { "@example.com", false },
        { "ann@.com", false },
        { "ann@example.com.", false },
        { "", false },
        { "ann.example.com", false },
        { "a@b@c.de", true },
    };

    // Sending needs documents as well as an address. With one file chosen up front, the button
    // depends on the address alone in the loop below.
    choose ({ writeRin ("a.rin", "First", "Band", "Album", "Band") });

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.text);
        EXPECT_EQ (SendProjectsEmailEditor::isValidAddress (c.text), c.valid);

        type (c.text);
        EXPECT_EQ (sendEnabled(), c.valid);
        const auto outline = view.getEmailEditor().getEditor().findColour (juce::TextEditor::outlineColourId);
        // The outline is red exactly when the address is refused, and that includes the empty one.
        EXPECT_EQ (outline == zarn::Palette::errorRed, ! c.valid);

        if (c.valid)
        {
            EXPECT_EQ (view.getSelection().receivingEmail, c.text);
        }
    }

    // An invalid address never replaces the last valid one in the selection.
    type ("bo@example.org");
    type ("bo@example.org.");
    EXPECT_EQ (view.getSelection().receivingEmail, "bo@example.org");
    EXPECT_FALSE (sendEnabled());

    // Without documents a valid address is not enough.
    choose ({});
    // The editor still holds the address with its trailing dot, so this is a real change and the
    // view does react to a valid address.
    type ("bo@example.org");
    EXPECT_FALSE (sendEnabled());
}

TEST_F (SendProjectsTest, EachDocumentIsSentAsTheWritersProjectJsonForTheRecipient)
{
    const auto a = writeRin ("a.rin", "First", "Band", "Album", "Band");
    // The quotes in the title must survive two levels of escaping, since the project JSON is
    // itself sent as a string inside the JSON body.
    const auto b = writeRin ("b.rin", "Second \"quoted\"", "Band", "", "");
    choose ({ a, b });
    type ("ann@example.com");

    view.getSendButton().triggerClick();
    ASSERT_TRUE (noticeShown ("Project Sent"));

    const auto bodies = cloud.sendBodies();
    ASSERT_EQ (bodies.size(), 2u);

    for (size_t i = 0; i < bodies.size(); ++i)
    {
        SCOPED_TRACE ((int) i);
        // Body i is compared with document i, so this also checks that the documents are sent in
        // the order they were chosen.
        const auto& rin = view.getSelection().rins.getReference ((int) i);
        const auto text = juce::String (bodies[i]);

        juce::var body;
        ASSERT_TRUE (zarn::JsonText::parse (text, body).wasOk());
        auto* object = body.getDynamicObject();
        ASSERT_NE (object, nullptr);

        const auto& properties = object->getProperties();
        // JUCE keeps properties in the order they were parsed. The count and the indexed names
        // therefore fix the exact fields and their order in the sent text.
        ASSERT_EQ (properties.size(), 5);
        EXPECT_EQ (properties.getName (0).toString(), "receiving_email");
        EXPECT_EQ (properties.getName (1).toString(), "title");
        EXPECT_EQ (properties.getName (2).toString(), "artist_name");
        EXPECT_EQ (properties.getName (3).toString(), "album_title");
        EXPECT_EQ (properties.getName (4).toString(), "recording");

        EXPECT_EQ (body["receiving_email"].toString(), "ann@example.com");
        EXPECT_EQ (body["title"].toString(), rin.recording.title.get());
        EXPECT_EQ (body["artist_name"].toString(), "Band");
        EXPECT_EQ (body["album_title"].toString(), rin.recording.albumRef.album.album_title.get());

        // "recording" is a string holding the writer's one-line JSON, not a nested object.
        ASSERT_TRUE (body["recording"].isString());
        // Both sides are written at different moments, so their time stamps are blanked before the
        // comparison.
        EXPECT_EQ (withoutTimes (body["recording"].toString()), withoutTimes (juce::JSON::toString (zarn::CloudJson::projectToJson (rin), true)));
        // A line break inside the "recording" string would be escaped, so a real one shows that
        // the outer body is written over several lines.
        EXPECT_TRUE (text.contains ("\n"));
    }

    // The choice and the address stay for another send.
    EXPECT_EQ (view.getSelection().rins.size(), 2);
    EXPECT_TRUE (sendEnabled());
    EXPECT_EQ (cloud.sent().size(), 2u);
}

TEST_F (SendProjectsTest, TheFirstRefusalStopsTheRunAndTheUserIsToldItFailed)
{
    choose ({ writeRin ("a.rin", "One", "A", "", ""), writeRin ("b.rin", "Two", "A", "", ""),
              writeRin ("c.rin", "Three", "A", "", "") });
    type ("ann@example.com");

    for (auto refusal : { 422, 500, 404 })
    {
        SCOPED_TRACE (refusal);
        // The second document is refused although the third would get a 200. Exactly two new
        // requests below prove that the run stopped at the refusal.
        cloud.setSendStatuses ({ 200, refusal, 200 });
        service.clearRequests();
        // Without this, the failure notice of the previous pass would satisfy the wait before this
        // run had ended.
        prompts.notices.clear();
        const auto sentBefore = cloud.sendBodies().size();

        view.getSendButton().triggerClick();
        ASSERT_TRUE (noticeShown ("Operation Failed"));
        waitUntilSent();
        EXPECT_EQ (cloud.sendBodies().size() - sentBefore, 2u);
        EXPECT_EQ (view.getThread().getHttpStatus(), refusal);

        cloud.setSendStatuses ({});
    }

    const auto notice = CloudProjectAlerts::projectNotSent().message;
    // The two ends of the message are checked around supportEmail(), so the address shown must be
    // the one that function returns.
    EXPECT_TRUE (notice.startsWith ("The project could not be sent. Make sure you have an active network connection, or contact "));
    EXPECT_TRUE (notice.endsWith (CloudProjectAlerts::supportEmail() + " if the issue persists."));
}

TEST_F (SendProjectsTest, NoServiceMeansFailureNotSuccess)
{
    // Points the endpoints at a port with no listener for as long as this object lives. It has to
    // exist before the button is pressed.
    zarn::test::ScopedStandInEndpoints nowhere ("http://127.0.0.1:" + std::to_string (zarn::test::StandInService::unusedPort()) + "/");
    choose ({ writeRin ("a.rin", "One", "A", "", "") });
    type ("ann@example.com");

    view.getSendButton().triggerClick();
    ASSERT_TRUE (noticeShown ("Operation Failed"));
    EXPECT_FALSE (prompts.notices.contains ("Project Sent"));
}
