/*
 * Shows the whole code generation screen in a window and moves between its history tab and its
 * generation tab. The fixture answers both history lists with empty replies, so the screen can
 * load them as soon as it is shown. One test checks what is fetched, kept and reset as the screen
 * is left and shown again, and saves two screenshots on the way. Another checks which table texts
 * count as warnings.
 */
#include "zarn_CodesTestSupport.h"

namespace
{
// Goes up two levels from the executable: for build/bin/tests the pictures land in
// build/codes-screenshots.
juce::File screenshotFolder()
{
    return juce::File::getSpecialLocation (juce::File::currentExecutableFile).getParentDirectory().getParentDirectory().getChildFile ("codes-screenshots");
}
} // namespace

class CodeGenerationScreenTest : public CodesTest
{
protected:
    CodeGenerationScreenTest()
    {
        // Both replies must be in place before showScreen(), because the code view requests the
        // two lists when the screen appears.
        service.reply ("GET", "/api/codes/isrc/", zarn::test::StandInReply::json (200, R"({"codes": []})"));
        service.reply ("GET", "/api/codes/grid/", zarn::test::StandInReply::json (200, R"({"codes": []})"));
        window.setSize (1400, 1100);
        window.addToDesktop (0);
        window.setVisible (true);
    }

    ~CodeGenerationScreenTest() override
    {
        window.removeAllChildren();
        window.removeFromDesktop();
    }

    // Can be called again after the screen was taken out of the window. It returns once the code
    // view's thread has stopped and its posted results have been handled.
    void showScreen()
    {
        window.addAndMakeVisible (screen);
        screen.setBounds (window.getLocalBounds());
        zarn::test::pumpMessagesUntil ([&] { return ! screen.getCodeView().getThread().isThreadRunning(); });
        zarn::test::runPostedMessages();
    }

    void screenshot (const juce::String& name)
    {
        zarn::test::runPostedMessages();
        const auto shots = screenshotFolder();
        shots.createDirectory();
        const auto file = shots.getChildFile (name + ".png");
        // A JUCE FileOutputStream appends to an existing file, so a picture from an earlier run
        // has to go first.
        file.deleteFile();
        juce::FileOutputStream out (file);
        EXPECT_TRUE (juce::PNGImageFormat().writeImageToStream (window.createComponentSnapshot (window.getLocalBounds()), out));
    }

    juce::Component window;
    CodeGenerationContainer screen { prompts };
};

TEST_F (CodeGenerationScreenTest, OpensOnTheHistoryAndLeavingResetsTheGenerationPage)
{
    showScreen();
    EXPECT_TRUE (screen.getViewCodesTab().getToggleState());
    EXPECT_EQ (screen.getViewport().getViewedComponent(), &screen.getCodeView());
    EXPECT_EQ (service.requestCount(), 2u);

    pressButton (screen.getGenerateCodesTab());
    EXPECT_EQ (screen.getViewport().getViewedComponent(), &screen.getGenerator());
    auto& page = screen.getGenerator();
    EXPECT_FALSE (page.getGenerateButton().isEnabled());

    const auto one = writeRin ("one.rin", {});
    const auto two = writeRin ("two.rin", { "Two", "The Band", "Long Player", "The Band", "2", "2024-05-01", "00:03:30", "XX" });
    prompts.queueFiles ({ one, two });
    pressButton (page.getFileSelector().getSelectButton());
    zarn::test::runPostedMessages();
    pressButton (page.getAgreement().getToggle (0));
    // Two rows of 40, the table's own header height and 160 for the rest of the selector.
    EXPECT_EQ (page.getFileSelector().getContentHeight(),
               2 * 40 + page.getFileSelector().getTable().getTable().getHeaderHeight() + 160);
    screenshot ("generate-codes-two-files");

    // Taking the screen out of its parent is what counts as leaving: files and certifications are
    // cleared, while the selected tab is kept.
    window.removeChildComponent (&screen);
    EXPECT_TRUE (page.getSelection().isEmpty());
    EXPECT_EQ (page.getAgreement().getSelection(), 0);

    showScreen();
    EXPECT_TRUE (screen.getGenerateCodesTab().getToggleState());
    pressButton (screen.getViewCodesTab());
    zarn::test::pumpMessagesUntil ([&] { return ! screen.getCodeView().getThread().isThreadRunning(); });
    zarn::test::runPostedMessages();
    // Two requests from the first showing and two more from this second visit to the history.
    EXPECT_EQ (service.requestCount(), 4u);
    screenshot ("view-codes-empty");
}

// The column decides how a text is judged. In column 5 "Has ISRC" and "No ISRC" both stay plain,
// and only an invalid or duplicate code is red.
TEST (CodeGeneratorTable, BlockingStatusesArePaintedRed)
{
    const std::tuple<int, const char*, bool> cases[] = {
        { 3, "No missing details", false },
        { 3, "Artist, Song", true },
        { 4, "No GRid", false },
        { 4, "Has GRid", true },
        { 5, "Has ISRC", false },
        { 5, "No ISRC", false },
        { 5, "Invalid ISRC", true },
        { 5, "Duplicate ISRC", true },
    };

    for (const auto& [column, text, red] : cases)
    {
        SCOPED_TRACE (text);
        EXPECT_EQ (CodeGeneratorTable::isWarningCell (column, text), red);
    }
}
