/*
 * Lists one row per studio and session type and turns a row's Edit and Delete into writes on the
 * current credit's tree. The table never changes its own rows in answer to those clicks: the write
 * makes the page clear and refill it, which happens while the clicked row's handler is still
 * running. Cleared rows are therefore kept until the click is over, and each handler makes the
 * write that sets off the rebuild its last step. Each row wraps its roles once, on construction,
 * and takes its height from the line count.
 */
#include "zarn_RoleStudioDisplayTable.h"

#include "Credits/Model/zarn_CreditIds.h"
#include "Credits/Model/zarn_CreditTree.h"
#include "Frame/zarn_Artwork.h"
#include "Frame/zarn_ScreenBases.h"
#include "Frame/zarn_SongInfoParts.h"
#include "Processor/zarn_ScreenIds.h"
#include "Widgets/zarn_PluginFonts.h"

namespace
{
using namespace CreditIds;

constexpr float kerning = 0.012f;

int widthOf (const juce::Font& font, const juce::String& text)
{
    // Rounded up, so a text 300.2 wide counts as 301 and is over a limit of 300.
    return (int) std::ceil (font.getStringWidthFloat (text));
}
} // namespace

RoleStudioDisplayTable::RoleStudioDisplayTable (juce::ValueTree& stateRoot, juce::UndoManager* undo)
    : root (stateRoot), undoManager (undo)
{
    SongInfoParts::addRowViewport (*this, viewport, rowContainer, scrollLook);
}

void RoleStudioDisplayTable::resized()
{
    viewport.setBounds (0, 0, 349, 371);
    stackRows();
}

void RoleStudioDisplayTable::clearRows()
{
    // A row's own Edit or Delete makes the page rebuild: the rows go once that click is over.
    retired.retireAll (rows);
    // Index numbering starts again at 0 for the next addRow().
    rowCount = 0;
    stackRows();
    sendActionMessage ("disable next");
}

void RoleStudioDisplayTable::addRow (const juce::String& studioText, const juce::String& rolesText,
                                     const juce::String& studioId, const juce::String& sessionKey)
{
    // The row sizes itself in its constructor, so stackRows() below already has its height. The
    // count is still the old one here and equals the new row's position.
    auto* row = rows.add (std::make_unique<RoleStudioDisplayRow> (*this, root, undoManager, studioText, rolesText, studioId,
                                                                  sessionKey, rowCount));
    rowContainer.addAndMakeVisible (row);
    stackRows();
    ++rowCount;
    sendActionMessage ("enable next");
}

void RoleStudioDisplayTable::stackRows()
{
    SongInfoParts::stackRows (viewport, rowContainer, rows);
}

RoleStudioDisplayTable::RoleStudioDisplayRow::RoleStudioDisplayRow (RoleStudioDisplayTable& table, juce::ValueTree& stateRoot,
                                                                    juce::UndoManager* undo, const juce::String& studio,
                                                                    const juce::String& roles, const juce::String& identifier,
                                                                    const juce::String& key, int position)
    : studioText (studio),
      rolesText (roles),
      studioId (identifier),
      sessionKey (key),
      index (position),
      owner (table),
      root (stateRoot),
      undoManager (undo),
      rolesFont (zarn::Fonts::sairaCondensedRegular().withHeight (26.0f).withExtraKerningFactor (kerning))
{
    studioLine.setText (studioText.toUpperCase(), juce::dontSendNotification);
    studioLine.setFont (zarn::Fonts::sairaCondensedMedium().withHeight (26.0f).withExtraKerningFactor (kerning));
    studioLine.setColour (juce::Label::textColourId, ScreenColours::studioBlue);
    // The row owns both looks and declares them before the label and button that use them. Members
    // are destroyed in reverse order, so the looks go last.
    studioLine.setLookAndFeel (&studioLineLookAndFeel);
    // The label lies over the click area and must let clicks through, or the name would not open
    // the row.
    studioLine.setInterceptsMouseClicks (false, false);

    lines = wrap (rolesText, rolesFont, textWidth);
    // Four lines give 65 + 30 * 3 = 155; one line or none gives 65.
    collapsedHeight = 65 + lineStep * juce::jmax (0, lines.size() - 1);
    setSize (rowWidth, collapsedHeight);

    ScreenParts::setPictures (editButton, Artwork::rowAction ("Edit", 124, 50), Artwork::rowAction ("Edit", 124, 50),
                              ScreenColours::hoverOverlay);
    ScreenParts::setPictures (deleteButton, Artwork::rowAction ("Delete", 140, 50), Artwork::rowAction ("Delete", 140, 50),
                              ScreenColours::hoverOverlay);
    editButton.setTitle ("Edit");
    deleteButton.setTitle ("Delete");

    clickArea.setLookAndFeel (&clickAreaLookAndFeel);

    addAndMakeVisible (clickArea);
    addAndMakeVisible (studioLine);
    addAndMakeVisible (editButton);
    addAndMakeVisible (deleteButton);

    clickArea.onClick = [this] { layoutRows(); };
    editButton.onClick = [this] { editStudioRoles(); };
    deleteButton.onClick = [this] { removeStudioRoles(); };
    resized();
}

// If each character were 10 wide, "aaa bbb ccc" at width 70 would fit up to "aaa bbb" (70),
// overflow at 110 and break at 7, giving "aaa bbb" and "ccc". The blank before "ccc" is measured
// with the line but trimmed from the result.
juce::StringArray RoleStudioDisplayTable::RoleStudioDisplayRow::wrap (const juce::String& text, const juce::Font& font, int width)
{
    juce::StringArray result;

    if (text.isEmpty())
        return result;

    int lineStart = 0, lastBreak = 0, position = 0;
    const auto length = text.length();

    while (position < length)
    {
        // Searching from one past the position skips the blank found last time, so wordEnd is
        // always further on.
        auto wordEnd = text.indexOfChar (position + 1, ' ');

        if (wordEnd < 0)
            wordEnd = length;

        if (widthOf (font, text.substring (lineStart, wordEnd)) > width)
        {
            if (lastBreak > lineStart)
            {
                result.add (text.substring (lineStart, lastBreak).trimStart());
                // The position stays put. With lineStart now equal to lastBreak, the next pass
                // cannot break here again: the word either fits or gets its own line.
                lineStart = lastBreak;
                continue; // the same word against the new line
            }

            // A word wider than the line: a line of its own.
            result.add (text.substring (lineStart, wordEnd).trimStart());
            lineStart = lastBreak = position = wordEnd;
            continue;
        }

        lastBreak = position = wordEnd;
    }

    // The loop adds a line only when a word overflows, so the last fitting line is still open
    // here. After an overwide last word nothing is left.
    if (lineStart < length)
        result.add (text.substring (lineStart).trimStart());

    return result;
}

void RoleStudioDisplayTable::RoleStudioDisplayRow::layoutRows()
{
    const auto scrollToEnd = [this] (RoleStudioDisplayRow& row) {
        if (row.index == owner.rows.size() - 1)
        {
            auto& bar = owner.viewport.getVerticalScrollBar();
            const auto end = bar.getMaximumRangeLimit();
            bar.setCurrentRange (end - bar.getCurrentRangeSize(), end);
        }
    };

    if (expanded)
    {
        // With a collapsed height of 95, the row goes from 140 back to 95.
        setSize (rowWidth, collapsedHeight);
        expanded = false;
    }
    else
    {
        // This closes every row, this one included, so at most one is open afterwards.
        for (auto* row : owner.rows)
        {
            row->setSize (rowWidth, row->collapsedHeight);
            scrollToEnd (*row);
            row->expanded = false;
        }

        setSize (rowWidth, collapsedHeight + expansion);
        scrollToEnd (*this);
        expanded = true;
    }

    resized();
    // A new size does not move the neighbours; they are stacked again here.
    owner.stackRows();
    repaint();
}

void RoleStudioDisplayTable::RoleStudioDisplayRow::editStudioRoles()
{
    if (auto* page = findParentComponentOfClass<OVBaseComponent>())
        page->showScreen (ScreenIds::AddStudioRolesComponent);

    auto roles = CreditTree::findCurrentCredit (root).getChildWithName (RolesComponent);
    auto* undo = undoManager;
    // Inside the row, plain studioId is the row's own string, so the property's identifier needs
    // its namespace.
    auto entry = roles.getChildWithProperty (CreditIds::studioId, studioId);

    // A new transaction keeps the writes below apart from earlier undo steps. Without an undo
    // manager they are made directly.
    if (undo != nullptr)
        undo->beginNewTransaction();

    // The studio and session type are set before the flag, so whatever reacts to the flag finds
    // them in place.
    roles.setProperty (currentStudioId, studioId, undo);
    roles.setProperty (currentSessionType, sessionKey, undo);

    // Last: the table rebuilds inside this write.
    entry.setProperty (studioRolesIsBeingModified, true, undo);
}

void RoleStudioDisplayTable::RoleStudioDisplayRow::removeStudioRoles()
{
    const auto credit = CreditTree::findCurrentCredit (root);
    auto roles = credit.getChildWithName (RolesComponent);
    // The removal can be undone only while the credit or this studio's entry is being modified;
    // otherwise it is written without undo. A missing flag reads as false.
    auto* undo = (bool) credit[isBeingModified] ? undoManager : nullptr;
    auto entry = roles.getChildWithProperty (CreditIds::studioId, studioId);

    if ((bool) entry[studioRolesIsBeingModified])
        undo = undoManager;

    auto list = entry.getChildWithName (RolesList);

    // Last in each branch: the table rebuilds inside this write.
    if (list.getNumChildren() > 1)
    {
        list.removeChild (list.getChildWithName (sessionKey), undo);
        entry.setProperty (studioRolesIsReadyToLoad, true, undo);
    }
    else
    {
        roles.removeChild (entry, undo);
    }
}

void RoleStudioDisplayTable::RoleStudioDisplayRow::paint (juce::Graphics& g)
{
    // Filled first so that the text lies on top; the area takes in the 45 that hold the buttons.
    if (expanded)
    {
        g.setColour (ScreenColours::translucentPurple);
        g.fillRect (0, 0, rowWidth, collapsedHeight + expansion);
    }

    g.setFont (rolesFont);
    g.setColour (juce::Colours::white);

    for (int k = 0; k < lines.size(); ++k)
        g.drawFittedText (lines[k], 18, 30 + 25 * k, textWidth, 30, juce::Justification::left, 1, 1.0f);
}

// The buttons start below the collapsed part, so a closed row cuts them off. With a collapsed
// height of 95 they run from 105 to 130 in the open row's 140, and the click area stops at 95 to
// leave them their clicks.
void RoleStudioDisplayTable::RoleStudioDisplayRow::resized()
{
    studioLine.setBounds (18, 0, textWidth, 30);
    editButton.setBounds (142, collapsedHeight + 10, 67, 25);
    deleteButton.setBounds (243, collapsedHeight + 10, 72, 25);
    clickArea.setBounds (0, 0, rowWidth, collapsedHeight);
}
