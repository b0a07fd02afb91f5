#pragma once

#include "zarn_CodeTable.h"
#include "zarn_GetCodesThread.h"

/**
    The "View Codes" page: the GRids and ISRCs the service generated for the user, fetched anew
    each time the page is shown. A right click on a row copies that row's code as shown.
*/
class CodeView final : public zarn::ViewportChild, private juce::AsyncUpdater, public CodeTable::Listener
{
public:
    explicit CodeView (zarn::Prompts& prompts);
    ~CodeView() override;

    /** Empties both tables and starts a fetch, unless one is running. */
    void fetch();

    /** Builds both tables from the records (placeholder rows for an empty list). */
    void fillTables();

    void copyCodeOfRow (CodeTable& table, int row) override;

    GridTable& getGridTable() noexcept { return gridTable; }
    IsrcTable& getIsrcTable() noexcept { return isrcTable; }
    GetCodesThread& getThread() noexcept { return thread; }

    /** The fetched lists shown, as on the message thread after the thread finished. */
    void handleAsyncUpdate() override;

    int getContentHeight() override;

    /** The width that shows every column of both tables whole, each cell on one line. */
    int getMinimumWidth();

    /** The least width at which the tables read whole with their cells wrapped. */
    int getNarrowestWidth();

    void parentHierarchyChanged() override;
    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    bool isNarrow();

    zarn::Prompts& prompts;
    GridTable gridTable;
    IsrcTable isrcTable;
    juce::Array<IsrcCodeRecord> isrcRecords;
    juce::Array<GridCodeRecord> gridRecords;
    GetCodesThread thread { *this, this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CodeView)
};
