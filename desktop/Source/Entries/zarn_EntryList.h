#pragma once

#include "zarn_EntryRow.h"

/**
    Base of the two published-entries lists: a white framed box with a title, column headings
    and its rows placed 50 pixels apart below a 110-pixel head. It listens to the action menus
    of its rows.
*/
class EntryList : public juce::Component, public juce::ComboBox::Listener
{
public:
    explicit EntryList (const juce::String& title);

    virtual int getNumRows() const = 0;
    virtual EntryRow* getRow (int index) const = 0;

    /** The height the container gives a list of that many rows. */
    static int heightFor (int numRows) { return rowHeight * numRows + 155; }

    void paint (juce::Graphics&) override;
    void resized() override;

    static constexpr int rowHeight = 50;
    static constexpr int headHeight = 110;
    static constexpr int sideMargin = 50;

protected:
    /** Shows a new row (the last one): listens to its menu and places it; the owner lays out
        the page once all rows are added. */
    void showRow (EntryRow& row);

    /** The row whose action menu this is, or nullptr. */
    EntryRow* findRow (const juce::ComboBox* menu) const;

    /** Draws the column headings over the rows' labels; inner width is width - 100. */
    virtual void paintHeadings (juce::Graphics& g, int innerWidth) = 0;

    /** Draws one heading, left-aligned and vertically centred in the heading band. */
    static void drawHeading (juce::Graphics& g, const juce::String& text, int x, int width);

private:
    juce::String title;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EntryList)
};
