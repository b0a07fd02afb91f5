/*
 * Lays out and paints the section of selected files: a title, a description that may wrap, two
 * buttons and a table. Clicks go straight to the listener, which acts on them. The width decides
 * the margin, the margin decides how many lines the description takes, and each extra line moves
 * the buttons, the rule and the table down together. Painting, layout and height counting use the
 * same helpers, so they have to change together.
 */
#include "zarn_CodeGenerationFileSelector.h"

#include "zarn_CodeSectionLook.h"
#include "zarn_WrappedColumns.h"

namespace
{
using CodeSectionLook::sideMargin;
constexpr int buttonTop = 75;
constexpr int buttonWidth = 120;
constexpr int buttonHeight = 40;
constexpr int buttonGap = 15;
constexpr int ruleTop = 125;
constexpr int tableTop = 135;
// This is tableTop (135) plus 25 pixels left free under the table, so the two constants move
// together.
constexpr int heightBesideTable = 160;
constexpr int descriptionTop = 45;
constexpr int descriptionLineHeight = 20;
// Narrower than its texts on one line, the section keeps thin margins and wraps them.
constexpr int narrowMargin = 15;
using CodeSectionLook::outlineColour;
using CodeSectionLook::textColour;
} // namespace

CodeGenerationFileSelector::CodeGenerationFileSelector (Listener& selectorListener)
    : zarn::ViewportChild ("RINs"), listener (selectorListener)
{
    addAndMakeVisible (selectButton);
    addAndMakeVisible (clearButton);
    addAndMakeVisible (table);

    selectButton.onClick = [this] { listener.selectFiles (false); };
    clearButton.onClick = [this] { listener.clearFiles (true); };
}

juce::Font CodeGenerationFileSelector::getDescriptionFont()
{
    return zarn::Fonts::getMontserratRegular().withHeight (16.0f);
}

int CodeGenerationFileSelector::getMinimumWidth()
{
    const auto line = (int) std::ceil (getDescriptionFont().getStringWidthFloat (description));
    const auto tableWidth = CodeGeneratorTable::iconColumnWidth + table.getWidthToShowColumns (2);
    return 2 * sideMargin + juce::jmax (line, tableWidth, 2 * buttonWidth + buttonGap);
}

int CodeGenerationFileSelector::getNarrowestWidth()
{
    return 2 * narrowMargin + juce::jmax (table.getNarrowestWidth(), 2 * buttonWidth + buttonGap);
}

// getMinimumWidth() counts with the wide margin whatever is chosen here, so the two do not depend
// on each other.
int CodeGenerationFileSelector::getMargin()
{
    return getWidth() < getMinimumWidth() ? narrowMargin : sideMargin;
}

int CodeGenerationFileSelector::getDescriptionExtraHeight()
{
    const auto lines = WrappedColumns::linesOf (getDescriptionFont(), description, juce::jmax (0, getWidth() - 2 * getMargin()));
    // The fixed offsets already hold the first line, so three lines add (3 - 1) * 20 = 40 pixels.
    return (lines - 1) * descriptionLineHeight;
}

int CodeGenerationFileSelector::getContentHeight()
{
    // The row height is the one from the table's last layout, so the table needs its current width
    // before this total is right.
    return table.getData().getNumRows() * table.getTable().getRowHeight() + table.getTable().getHeaderHeight()
        + heightBesideTable + getDescriptionExtraHeight();
}

void CodeGenerationFileSelector::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::white);
    g.setColour (outlineColour);
    g.drawRect (getLocalBounds(), 1);

    const auto margin = getMargin();
    const auto width = juce::jmax (0, getWidth() - 2 * margin);
    const auto extra = getDescriptionExtraHeight();
    g.setColour (textColour);
    g.setFont (zarn::Fonts::getMontserratBold().withHeight (20.0f));
    g.drawText ("RINs", margin, 15, width, 30, juce::Justification::centredLeft, true);
    g.setFont (getDescriptionFont());

    if (extra == 0)
        g.drawText (description, margin, descriptionTop, width, descriptionLineHeight, juce::Justification::centredLeft, true);
    else
    {
        // Broken into lines as the height was counted.
        juce::GlyphArrangement lines;
        const auto font = getDescriptionFont();
        // addJustifiedText() takes the baseline of the first line, not its top, hence the added
        // ascent.
        lines.addJustifiedText (font, description, (float) margin, (float) descriptionTop + font.getAscent(), (float) width,
                                juce::Justification::left);
        lines.draw (g);
    }

    g.fillRect (0, ruleTop + extra, getWidth(), 2);
}

void CodeGenerationFileSelector::resized()
{
    const auto margin = getMargin();
    const auto extra = getDescriptionExtraHeight();
    selectButton.setBounds (margin, buttonTop + extra, buttonWidth, buttonHeight);
    clearButton.setBounds (selectButton.getRight() + buttonGap, buttonTop + extra, buttonWidth, buttonHeight);

    // The table's rows grow when its cells wrap: its width is set before its height is read.
    const auto top = tableTop + extra;
    table.setBounds (margin, top, juce::jmax (0, getWidth() - 2 * margin), table.getHeight());
    const auto tableHeight = table.getData().getNumRows() * table.getTable().getRowHeight()
        + table.getTable().getHeaderHeight();
    // The table gets no more than the space below its top: in a section 300 high with an unwrapped
    // description, at most 300 - 135 = 165 pixels.
    table.setBounds (margin, top, juce::jmax (0, getWidth() - 2 * margin),
                     juce::jlimit (0, juce::jmax (0, getHeight() - top), tableHeight));
}
