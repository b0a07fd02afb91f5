#include "zarn_CodesTestSupport.h"

namespace
{
using zarn::test::StandInReply;

constexpr const char* isrcListPath = "/api/codes/isrc/";
constexpr const char* gridListPath = "/api/codes/grid/";
} // namespace

class CodeViewTest : public CodesTest
{
protected:
    CodeViewTest()
    {
        window.setSize (1300, 1000);
        // A component counts as showing only when its top-level parent is on the desktop and
        // visible, so the window must be there before the view is added.
        window.addToDesktop (0);
        window.setVisible (true);
    }

    ~CodeViewTest() override
    {
        // The view is detached while both objects are still whole, before the members are
        // destroyed in reverse order.
        window.removeAllChildren();
        window.removeFromDesktop();
    }

    /** Shows the view, which fetches, and waits for the fetch to end. */
    void show()
    {
        window.addAndMakeVisible (view);
        view.setBounds (0, 0, 1300, 1000);
        // The wait ends as soon as the thread isn't running, so it relies on the fetch having been
        // started by the calls above. A failed ASSERT ends this helper only, not the test that
        // called it.
        ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return ! view.getThread().isThreadRunning(); }));
        // Messages the thread posted just before ending may still be queued, so they are delivered
        // before a test looks at the tables.
        zarn::test::runPostedMessages();
    }

    // Reads the cells through getCellText(), so the strings hold what the user sees, placeholders
    // included, in the current sort order. Passing false to the header calls includes hidden
    // columns.
    static juce::StringArray rowsOf (CodeTable& table)
    {
        juce::StringArray rows;

        for (int r = 0; r < table.getData().getNumRows(); ++r)
        {
            juce::StringArray cells;

            for (int c = 0; c < table.getHeader().getNumColumns (false); ++c)
                cells.add (table.getCellText (table.getHeader().getColumnName (table.getHeader().getColumnIdOfIndex (c, false)), r));

            rows.add (cells.joinIntoString ("|"));
        }

        return rows;
    }

    juce::Component window;
    // Declared after the window and built after the base class, so the stored session, the
    // endpoints and the prompts exist before the view does.
    CodeView view { prompts };
};

TEST_F (CodeViewTest, AUserWithoutCodesSeesThePlaceholderRows)
{
    // An empty list and a reply without a "codes" member are treated alike: both are successful
    // fetches with nothing to list.
    service.reply ("GET", isrcListPath, StandInReply::json (200, R"({"codes": []})"));
    service.reply ("GET", gridListPath, StandInReply::json (200, R"({"nothing": 1})"));
    show();

    EXPECT_EQ (rowsOf (view.getGridTable()), juce::StringArray ({ "||No GRids Generated|" }));
    EXPECT_EQ (rowsOf (view.getIsrcTable()), juce::StringArray ({ "||No ISRCs Generated|No Version|" }));
    EXPECT_EQ (service.lastRequest().header ("Vellomar-User-Id"), "17");
}

TEST_F (CodeViewTest, GeneratedCodesAreListedAndTheRowShownIsCopied)
{
    // The three entries cover an empty version, a given one and a missing one. The first and last
    // show "No Version", and the number 7 in created_at is shown as text.
    service.reply ("GET", isrcListPath, StandInReply::json (200, R"({"codes": [
        {"created_at": "2024-05-01", "main_artist": "Band", "title": "Zed", "version": "", "duration": "3:00", "identifier": "USAB12100001"},
        {"created_at": "2024-05-02", "main_artist": "Band", "title": "Alpha", "version": "Live", "identifier": "USAB12100002"},
        {"created_at": 7, "main_artist": "Band", "title": "Alpha", "identifier": "USAB12100003"}]})"));
    service.reply ("GET", gridListPath, StandInReply::json (200, R"({"codes": [
        {"created_at": "2024-05-01", "main_artist": "Band", "title": "Album", "version": "x", "identifier": "A1-2425G-ABC1234002-M"},
        {"created_at": "2024-05-03", "main_artist": "Band", "title": "Album", "identifier": "A1-2425G-ABC1234003-K"}]})"));
    show();

    EXPECT_EQ (rowsOf (view.getIsrcTable()),
               juce::StringArray ({ "2024-05-01|Band|Zed|No Version|USAB12100001", "2024-05-02|Band|Alpha|Live|USAB12100002",
                                    "7|Band|Alpha|No Version|USAB12100003" }));
    EXPECT_EQ (rowsOf (view.getGridTable()),
               juce::StringArray ({ "2024-05-01|Band|Album|A1-2425G-ABC1234002-M", "2024-05-03|Band|Album|A1-2425G-ABC1234003-K" }));

    view.copyCodeOfRow (view.getIsrcTable(), 1);
    EXPECT_EQ (juce::SystemClipboard::getTextFromClipboard(), "USAB12100002");

    // Sorted by song title, the first row shown is "Alpha": its code is the one copied.
    view.getIsrcTable().sortOrderChanged (3, true);
    view.copyCodeOfRow (view.getIsrcTable(), 0);
    // Two songs are titled "Alpha", so the expected code is read from the table rather than fixed
    // to one of them.
    EXPECT_EQ (juce::SystemClipboard::getTextFromClipboard(), view.getIsrcTable().getCellText ("ISRC Code", 0));
    EXPECT_EQ (view.getIsrcTable().getCellText ("Song Title", 0), "Alpha");

    view.copyCodeOfRow (view.getGridTable(), 1);
    EXPECT_EQ (juce::SystemClipboard::getTextFromClipboard(), "A1-2425G-ABC1234003-K");

    // Showing the page again fetches again.
    window.removeChildComponent (&view);
    show();
    // Two lists for each showing, and two showings, make four requests.
    EXPECT_EQ (service.requestCount(), 4u);
}

TEST_F (CodeViewTest, AFailedFetchShowsNothingAndSaysSo)
{
    for (const auto isrcFails : { true, false })
    {
        SCOPED_TRACE (isrcFails ? "ISRC list fails" : "GRid list fails");
        // Both passes share one fixture. Without clearing, the second would count the first pass's
        // requests and be satisfied by its notice.
        service.clearRequests();
        prompts.notices.clear();
        service.reply ("GET", isrcListPath, isrcFails ? StandInReply::json (500, "{}") : StandInReply::json (200, R"({"codes": [{"identifier": "USAB12100001"}]})"));
        service.reply ("GET", gridListPath, isrcFails ? StandInReply::json (200, "{}") : StandInReply::json (503, "{}"));
        show();

        EXPECT_TRUE (noticeShown ("Could not retrieve codes"));
        // No placeholder row appears either, as that would claim the user has no codes. In the
        // second pass the ISRC list did arrive with one code, yet its table stays empty because
        // the GRid list failed.
        EXPECT_EQ (view.getIsrcTable().getData().getNumRows(), 0);
        EXPECT_EQ (view.getGridTable().getData().getNumRows(), 0);
        // The lists are fetched one after the other, and a failed ISRC list stops the fetch before
        // the GRid list is requested.
        EXPECT_EQ (service.requestCount(), isrcFails ? 1u : 2u);
        window.removeChildComponent (&view);
    }
}

TEST_F (CodeViewTest, NoVersionIsPaintedLightGrey)
{
    juce::Image image (juce::Image::ARGB, 200, 40, true);
    juce::Graphics g (image);

    // Row 0 has no version, row 1 has the placeholder text in mixed case, and row 2 has a real
    // version. The first two must look the same, so the comparison ignores case.
    IsrcTable table;
    table.addRow ("d", "a", "t", "", "USAB12100001");
    table.addRow ("d", "a", "t", "nO vErSiOn", "USAB12100002");
    table.addRow ("d", "a", "t", "Live", "USAB12100003");

    for (int row = 0; row < 3; ++row)
    {
        // The image is reused, so text left from the row before would otherwise be counted for
        // this one.
        image.clear (image.getBounds(), juce::Colours::white);
        table.paintCell (g, row, 4, 200, 40, false);

        bool dark = false, painted = false;

        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 200; ++x)
            {
                // On white, the red channel is enough to tell greys apart. Below 0x60 counts as
                // dark text and below 0xf0 as something drawn, so light grey falls between the
                // two.
                const auto red = image.getPixelAt (x, y).getRed();
                dark |= red < 0x60;
                painted |= red < 0xf0;
            }

        // Without this check an empty cell would pass as light grey, since it has no dark pixels
        // either.
        EXPECT_TRUE (painted) << row;
        EXPECT_EQ (dark, row == 2) << row;
    }
}
