/*
 * Checks that a component can be taken out of the interface from inside its own callback and still
 * be alive until that callback has returned. The tests hand rows to RetiredComponents, through a
 * keeper or the message queue, and watch flags set by the rows' destructors to see when deletion
 * really happens.
 */
#include "zarn_WidgetTestSupport.h"

namespace zarn::test
{
namespace
{
// A row with its own Delete button; it notes its deletion in a flag that outlives it.
struct Row : juce::Component
{
    explicit Row (bool& deletedFlag, int indexToUse = 0) : index (indexToUse), deleted (deletedFlag) { addAndMakeVisible (button); }
    ~Row() override { deleted = true; }

    juce::TextButton button { "Delete" };
    int index;
    bool& deleted;
};
} // namespace

TEST (RetiredComponents, ARowTakenAwayByItsOwnClickGoesOnceTheClickHasReturned)
{
    for (const bool keptByPage : { true, false })
    {
        SCOPED_TRACE (keptByPage ? "kept by its page" : "kept by the message queue");

        juce::Component page;
        RetiredComponents retired;
        bool deleted = false;
        auto row = std::make_unique<Row> (deleted);
        // Ownership moves away in the click, so this raw pointer is how the test reaches the row
        // afterwards; it may be used until messages are pumped.
        auto* shown = row.get();
        page.addAndMakeVisible (*row);

        bool stillThereInItsClick = false;
        shown->button.onClick = [&] {
            if (keptByPage)
                retired.retire (std::move (row));
            else
                RetiredComponents::retireUntilNextMessage (std::move (row));

            stillThereInItsClick = ! deleted && shown->button.getButtonText() == "Delete";
        };

        shown->button.onClick();

        EXPECT_TRUE (stillThereInItsClick);
        EXPECT_FALSE (deleted);
        EXPECT_EQ (page.getNumChildComponents(), 0);
        EXPECT_FALSE (shown->isVisible());
        EXPECT_TRUE (pumpMessagesUntil ([&] { return deleted; }));
    }
}

TEST (RetiredComponents, ListItemsAreRetiredAndWhatIsLeftGoesWithTheKeeper)
{
    bool deleted[4] = {};
    {
        RetiredComponents retired;
        juce::OwnedArray<Row> rows;

        for (int i = 0; i < 3; ++i)
            rows.add (new Row (deleted[i], i));

        EXPECT_FALSE (retired.retireAt (rows, 3));
        EXPECT_TRUE (retired.retireAt (rows, 1));
        ASSERT_EQ (rows.size(), 2);
        // The row built with index 2 has moved to position 1 and is expected to carry index 1, so
        // indices follow positions after a removal.
        EXPECT_EQ (rows[1]->index, 1);
        EXPECT_EQ (retired.size(), 1u);

        retired.retireAll (rows);
        EXPECT_TRUE (rows.isEmpty());
        EXPECT_EQ (retired.size(), 3u);
        EXPECT_FALSE (deleted[0] || deleted[1] || deleted[2]);

        retired.deleteAll();
        EXPECT_TRUE (deleted[0] && deleted[1] && deleted[2]);

        // Retired last and never deleted explicitly, so only the keeper's destructor at the end of
        // this scope can set deleted[3].
        retired.retire (std::make_unique<Row> (deleted[3]));
    }

    // Not waiting for the message loop: the keeper took it along.
    EXPECT_TRUE (deleted[3]);
}
} // namespace zarn::test
