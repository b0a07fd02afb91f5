#pragma once

#include <zarn_widgets/zarn_widgets.h>

/**
    A table of generated codes whose right click offers one item, "Copy ... to Clipboard", for
    the row clicked; its listener does the copying. "No Version" is painted light grey; each
    column is as wide as its texts need, and shares what the width leaves over. A table narrower
    than its texts on one line gives each column at least its name and its longest word, shares
    the rest and wraps the cells into rows as tall as the tallest cell needs.
*/
class CodeTable : public zarn::TableComponent
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;

        /** The menu item was chosen for the row (as shown, after any sorting). */
        virtual void copyCodeOfRow (CodeTable& table, int row) = 0;
    };

    CodeTable (const std::vector<ColumnSpec>& columns, const juce::String& codeColumn, const juce::String& menuText);

    void setListener (Listener* newListener) noexcept { listener = newListener; }

    /** The name of the column whose text is copied. */
    const juce::String& getCodeColumn() const noexcept { return codeColumn; }
    const juce::String& getMenuText() const noexcept { return menuText; }

    /** Rows times row height plus the header. */
    int getContentHeight();

    /** The least width at which every column name and every word of the cells reads whole. */
    int getNarrowestWidth();

    /** True when the columns are narrower than their texts on one line and the cells wrap. */
    bool wrapsCells() const noexcept { return wrapping; }

    void paintCell (juce::Graphics&, int rowNumber, int columnId, int width, int height, bool rowIsSelected) override;
    void resized() override;

private:
    void showMenuForRow (int row);

    bool wrapping = false;

    juce::String codeColumn, menuText;
    Listener* listener = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CodeTable)
};

/** "Generated GRid Codes". */
class GridTable final : public CodeTable
{
public:
    GridTable();
    void addRow (const juce::String& date, const juce::String& mainArtist, const juce::String& releaseName,
                 const juce::String& grid);
};

/** "Generated ISRC Codes"; an empty version shows "No Version". */
class IsrcTable final : public CodeTable
{
public:
    IsrcTable();
    void addRow (const juce::String& date, const juce::String& mainArtist, const juce::String& songTitle,
                 const juce::String& version, const juce::String& isrc);
};
