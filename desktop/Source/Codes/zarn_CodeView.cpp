/*
 * Shows the user's generated GRid and ISRC codes in two tables, fetched anew when the page comes
 * into view. fetch() empties the page and starts the thread with the stored session;
 * handleAsyncUpdate later takes over the thread's records, or tells the user that the codes could
 * not be retrieved. fillTables() then rebuilds the rows and has the page and its viewport laid out
 * again. paint() and resized() work out the panels and the tables separately from the same
 * constants, so a change to one has to be matched in the other.
 */
#include "zarn_CodeView.h"

#include "Alerts/zarn_Alerts.h"
#include "Config/zarn_LocalConfigStore.h"

namespace
{
constexpr int sideMargin = 50;
constexpr int panelGap = 50;
constexpr int panelExtra = 100;
constexpr int titleInset = 20;
constexpr int titleHeight = 50;
constexpr int tableLeft = 75;
constexpr int gridTableTop = 125;
constexpr int tableGap = 150;
// What a wide page needs besides its tables: margin 50, panel extra 100, gap 50, panel extra 100
// and margin 50 make 350.
constexpr int heightBesideTables = 350;
// Narrower than its tables on one line, the page keeps thin margins and lets the cells wrap.
constexpr int narrowSideMargin = 4;
constexpr int narrowTableLeft = 8;
const juce::Colour background (zarn::Palette::lightGrey);
const juce::Colour textColour (zarn::Palette::darkText);
} // namespace

CodeView::CodeView (zarn::Prompts& promptsToUse) : zarn::ViewportChild ("View Codes"), prompts (promptsToUse)
{
    addAndMakeVisible (gridTable);
    addAndMakeVisible (isrcTable);
    // Linked in both directions, so that each table knows of the other.
    gridTable.addLinkedTable (&isrcTable);
    isrcTable.addLinkedTable (&gridTable);
    gridTable.setListener (this);
    isrcTable.setListener (this);
}

CodeView::~CodeView()
{
    // The exchange under way ends within a second; the thread is never killed.
    thread.stopThread (-1);
    // Cancelled after the thread has stopped: in the other order, an update posted while it was
    // finishing could still be pending.
    cancelPendingUpdate();
}

void CodeView::parentHierarchyChanged()
{
    zarn::ViewportChild::parentHierarchyChanged();

    // The hierarchy also changes when the page is taken off the screen, and no fetch should start
    // then.
    if (isShowing())
        fetch();
}

void CodeView::fetch()
{
    // A fetch already under way is left to finish, and the tables stay as they are.
    if (thread.isThreadRunning())
        return;

    isrcRecords.clear();
    gridRecords.clear();
    gridTable.clearRows();
    isrcTable.clearRows();
    resized();

    const LocalConfigStore config;
    // The session is read here and handed over before the launch, so the thread has its own values
    // from the start.
    thread.prepare ({ config.getSessionId(), config.getSessionToken() });
    thread.launchThread (juce::Thread::Priority::normal);
}

void CodeView::handleAsyncUpdate()
{
    // Any other status leaves the tables empty, since fetch() has already cleared them.
    if (thread.getStatus() != 200)
    {
        prompts.tell (Alerts::codesNotRetrieved());
        return;
    }

    isrcRecords = thread.getIsrcRecords();
    gridRecords = thread.getGridRecords();
    fillTables();
}

void CodeView::fillTables()
{
    gridTable.clearRows();
    isrcTable.clearRows();

    // A lone row with its message in the third column stands for an empty list, so the table is
    // not left blank.
    if (gridRecords.isEmpty())
        gridTable.addRow ({}, {}, "No GRids Generated", {});

    if (isrcRecords.isEmpty())
        isrcTable.addRow ({}, {}, "No ISRCs Generated", {}, {});

    for (const auto& r : gridRecords)
        gridTable.addRow (r.created_at, r.main_artist, r.title, r.identifier);

    for (const auto& r : isrcRecords)
        isrcTable.addRow (r.created_at, r.main_artist, r.title, r.version, r.identifier);

    resized();
    repaint();

    // The content height follows the number of rows, so the viewport has to size the page again.
    if (auto* parent = zarn::findViewportParent (this))
        parent->resized();
}

// The row was noted when the menu opened, and a fetch may have cleared the table since; the bounds
// check covers that.
void CodeView::copyCodeOfRow (CodeTable& table, int row)
{
    // What the row shows is copied, whatever order the table was sorted into.
    if (juce::isPositiveAndBelow (row, table.getData().getNumRows()))
        juce::SystemClipboard::copyTextToClipboard (table.getCellText (table.getCodeColumn(), row));
}

int CodeView::getContentHeight()
{
    return gridTable.getContentHeight() + isrcTable.getContentHeight() + heightBesideTables;
}

int CodeView::getMinimumWidth()
{
    // Three margins make 150, which is the 75 left of the table and the same to its right.
    return 3 * sideMargin + juce::jmax (gridTable.getWidthToShowColumns(), isrcTable.getWidthToShowColumns());
}

int CodeView::getNarrowestWidth()
{
    return 2 * narrowTableLeft + juce::jmax (gridTable.getNarrowestWidth(), isrcTable.getNarrowestWidth());
}

bool CodeView::isNarrow()
{
    // Compares the page with its wide layout, not with the tables alone. If the wider table needs
    // 600, the page is narrow below 750; at 700 that table gets 684 and still shows its cells on
    // one line.
    return getWidth() < getMinimumWidth();
}

void CodeView::paint (juce::Graphics& g)
{
    g.fillAll (background);

    const auto margin = isNarrow() ? narrowSideMargin : sideMargin;
    const auto width = juce::jmax (0, getWidth() - 2 * margin);
    auto remaining = juce::jmax (0, getHeight() - margin);
    const auto gridPanel = juce::Rectangle<int> (margin, margin, width,
                                                 juce::jmin (remaining, gridTable.getContentHeight() + panelExtra));
    // Each panel takes its height from what is left, so on a page too short the lower one shrinks,
    // down to zero, instead of running past the end.
    remaining = juce::jmax (0, remaining - gridPanel.getHeight() - panelGap);
    const auto isrcPanel = juce::Rectangle<int> (margin, gridPanel.getBottom() + panelGap, width,
                                                 juce::jmin (remaining, isrcTable.getContentHeight() + panelExtra));

    const std::pair<juce::Rectangle<int>, const char*> panels[] = { { gridPanel, "Generated GRid Codes" },
                                                                    { isrcPanel, "Generated ISRC Codes" } };

    for (const auto& [panel, title] : panels)
    {
        g.setColour (juce::Colours::white);
        g.fillRect (panel);
        g.setColour (textColour);
        g.drawRect (panel, 1);
        g.setFont (zarn::Fonts::getMontserratBold().withHeight (22.0f));
        g.drawText (title, panel.getX() + titleInset, panel.getY() + titleInset, juce::jmax (0, panel.getWidth() - 2 * titleInset),
                    juce::jmin (titleHeight, panel.getHeight()), juce::Justification::centredLeft, true);
    }
}

void CodeView::resized()
{
    const auto narrow = isNarrow();
    const auto left = narrow ? narrowTableLeft : tableLeft;
    const auto width = juce::jmax (0, getWidth() - (narrow ? 2 * narrowTableLeft : 3 * sideMargin));
    // The top moves up by as much as the margin shrinks, 50 - 4 = 46, to 79. The table thus stays
    // 75 below its panel's top, clear of the title, in both layouts.
    const auto top = gridTableTop - (narrow ? sideMargin - narrowSideMargin : 0);
    auto remaining = juce::jmax (0, getHeight() - top);

    // A table's rows grow when its cells wrap: its width is set before its height is read.
    gridTable.setBounds (left, top, width, gridTable.getHeight());
    isrcTable.setBounds (left, isrcTable.getY(), width, isrcTable.getHeight());
    const auto gridHeight = juce::jmin (remaining, gridTable.getContentHeight());
    gridTable.setBounds (left, top, width, gridHeight);
    remaining = juce::jmax (0, remaining - gridHeight - tableGap);
    // The gap of 150 is the 25 left under the grid table in its panel, the 50 between panels and
    // the 75 above this table.
    isrcTable.setBounds (left, gridTable.getBottom() + tableGap, width, juce::jmin (remaining, isrcTable.getContentHeight()));
}
