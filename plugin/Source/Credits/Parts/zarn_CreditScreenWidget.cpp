/*
 * Keeps a stack of rows in step with a list of entries and turns clicks on a row into state writes
 * and screen changes. showRows() refills, retires or makes rows, each row works out its height
 * from its broken lines, and layoutRows() then adds the heights up. Opening a row ends the same
 * way: all rows close, one grows, the list is stacked again. Rows point at the list's fonts and
 * looks and at the caller's tree, so those must outlive them.
 */
#include "zarn_CreditScreenWidget.h"

#include "zarn_CreditArtwork.h"
#include "Credits/Model/zarn_CreditEditing.h"
#include "Frame/zarn_ScreenNavigator.h"
#include "Frame/zarn_Artwork.h"
#include "Frame/zarn_ScreenBases.h"
#include "Processor/zarn_ScreenIds.h"
#include "Processor/zarn_StateIds.h"
#include "Widgets/zarn_PluginFonts.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace
{
void setActionPicture (juce::ImageButton& button, const juce::String& text, int width)
{
    const auto picture = CreditArtwork::smallPill (text, width, 50);
    ScreenParts::setPictures (button, picture, picture, ScreenColours::hoverOverlay);
}

int textWidth (const juce::Font& font, const juce::String& text)
{
    // Rounded up, so a text 265.2 wide counts as 266 and no longer fits a width of 265.
    return (int) std::ceil (font.getStringWidthFloat (text));
}
} // namespace

CreditScreenWidget::CreditScreenWidget (juce::ValueTree& stateRoot, juce::UndoManager* creditUndo, juce::UndoManager* pageUndo)
    : nameFont (zarn::Fonts::sairaCondensedMedium().withHeight (26.0f).withExtraKerningFactor (0.025f)),
      rolesFont (zarn::Fonts::sairaCondensedRegular().withHeight (26.0f).withExtraKerningFactor (0.012f)),
      state (stateRoot),
      creditUndoManager (creditUndo),
      pageUndoManager (pageUndo)
{
    scrollBarLookAndFeel.setColour (juce::ScrollBar::thumbColourId, ScreenColours::purple);
    viewport.setBounds (0, 0, 349, 371);
    viewport.setScrollBarsShown (true, false, false, false);
    viewport.setScrollBarThickness (6);
    viewport.setLookAndFeel (&scrollBarLookAndFeel);
    viewport.setViewedComponent (&content, false);
    addAndMakeVisible (viewport);
}

CreditScreenWidget::~CreditScreenWidget()
{
    // Rows, the retired ones too, clear their pointers to the list's looks as they are destroyed,
    // so they go while those looks still exist.
    retired.deleteAll();
    rows.clear();
    viewport.setLookAndFeel (nullptr);
}

// Rows come and go only at the end, so a row's index stays its position. With 5 rows and 3
// entries, 3 are refilled and the last 2 retired; with 3 rows and 5 entries, rows 3 and 4 are
// made.
void CreditScreenWidget::showRows (const std::vector<Entry>& entries)
{
    const auto kept = juce::jmin (rows.size(), entries.size());

    for (size_t i = 0; i < kept; ++i)
        rows[i]->show (entries[i]);

    for (auto i = rows.size(); i > entries.size(); --i)
        retired.retire (std::move (rows[i - 1]));

    // The slots handed over must go before layoutRows() dereferences each one.
    rows.resize (kept);

    if (entries.size() > kept)
    {
        const auto icon = CreditArtwork::rowIcon();
        rows.reserve (entries.size());

        for (auto i = kept; i < entries.size(); ++i)
        {
            rows.push_back (std::make_unique<CreditScreenWidgetRow> (*this, state, creditUndoManager, pageUndoManager, entries[i],
                                                                     (int) i, icon));
            content.addAndMakeVisible (*rows.back());
        }
    }

    layoutRows();
}

// Rows of 65, 140 and 65 get the tops 0, 65 and 205, and the content becomes 270 high.
void CreditScreenWidget::layoutRows()
{
    int y = 0;

    for (auto& row : rows)
    {
        row->setBounds (0, y, viewport.getWidth(), row->getHeight());
        y += row->getHeight();
    }

    content.setBounds (content.getX(), content.getY(), viewport.getWidth(), y);
}

// If each character were 10 wide, "aaa bbb ccc" at width 70 would fit up to "aaa bbb" (70),
// overflow at 110, break at 7 and give "aaa bbb" and " ccc". An empty text gives no lines.
juce::StringArray CreditScreenWidget::breakIntoLines (const juce::String& text, const juce::Font& font, int width)
{
    juce::StringArray lines;
    const auto length = text.length();
    int lineStart = 0, lastBreak = 0, searchFrom = 0;

    while (searchFrom < length)
    {
        auto wordEnd = text.indexOfChar (searchFrom, ' ');

        if (wordEnd < 0)
            wordEnd = length;

        if (textWidth (font, text.substring (lineStart, wordEnd)) > width)
        {
            if (lastBreak > lineStart)
            {
                // The word goes on a new line, which begins with the blank before it.
                lines.add (text.substring (lineStart, lastBreak));
                lineStart = lastBreak;
                // The same word is measured again on the new line. As lastBreak now equals
                // lineStart, the next pass cannot break here again, which keeps the loop from
                // hanging.
                searchFrom = lastBreak + 1;
                continue;
            }

            // The word alone is wider than the line: it gets the line to itself.
            lines.add (text.substring (lineStart, wordEnd));
            lineStart = wordEnd;
        }
        else if (wordEnd == length)
        {
            lines.add (text.substring (lineStart));
            lineStart = length;
        }

        // After an overwide word this equals lineStart, so the next word finds no earlier break
        // and no empty line is added.
        lastBreak = wordEnd;
        searchFrom = wordEnd + 1;
    }

    // A text ending in blanks keeps its last words.
    if (lineStart < length && text.substring (lineStart).trim().isNotEmpty())
        lines.add (text.substring (lineStart));

    return lines;
}

CreditScreenWidget::CreditScreenWidgetRow::CreditScreenWidgetRow (CreditScreenWidget& list, juce::ValueTree& stateRoot,
                                                                  juce::UndoManager* creditUndo, juce::UndoManager* pageUndo,
                                                                  const Entry& entry, int rowIndex, juce::Image picture)
    : icon (std::move (picture)),
      owner (list),
      state (stateRoot),
      creditUndoManager (creditUndo),
      pageUndoManager (pageUndo),
      index (rowIndex),
      rolesColour (ScreenColours::grey)
{
    setActionPicture (notesButton, "NOTES", 147);
    setActionPicture (editButton, "EDIT", 124);
    setActionPicture (deleteButton, "DELETE", 140);

    for (auto* button : { &notesButton, &editButton, &deleteButton })
        addAndMakeVisible (button);

    notesButton.onClick = [this] { openNotes(); };
    editButton.onClick = [this] { editCredit(); };
    deleteButton.onClick = [this] { deleteCredit(); };

    nameLabel.setLookAndFeel (&owner.nameLookAndFeel);
    nameLabel.setFont (owner.nameFont);
    nameLabel.setColour (juce::Label::textColourId, juce::Colours::white);
    addAndMakeVisible (nameLabel);

    // Added last, this button lies over the name and takes its clicks. toggleExpanded() goes by
    // the expanded flag, not by the button's toggle state.
    rowButton.setClickingTogglesState (true);
    rowButton.setLookAndFeel (&owner.invisibleButtonLookAndFeel);
    rowButton.onClick = [this] { toggleExpanded(); };
    addAndMakeVisible (rowButton);

    show (entry);
}

void CreditScreenWidget::CreditScreenWidgetRow::show (const Entry& entry)
{
    // An unchanged text keeps its lines and height. A new row with empty roles also skips this and
    // keeps the default 65, just what the formula gives for no lines; 3 lines give 65 + 30 * 2 =
    // 125.
    if (entry.rolesText != rolesText)
    {
        rolesText = entry.rolesText;
        rolesLines = breakIntoLines (rolesText, owner.rolesFont, lineWidth);
        collapsedHeight = baseHeight + lineStep * juce::jmax (0, rolesLines.size() - 1);
    }

    nameToAppear = entry.nameToAppear;
    creditUUID = entry.creditUUID;
    nameLabel.setText (nameToAppear, juce::dontSendNotification);
    rowButton.setToggleState (false, juce::dontSendNotification);
    expanded = false;
    rolesColour = ScreenColours::grey;
    setSize (rowWidth, collapsedHeight);
    resized();
    repaint();
}

CreditScreenWidget::CreditScreenWidgetRow::~CreditScreenWidgetRow()
{
    nameLabel.setLookAndFeel (nullptr);
    rowButton.setLookAndFeel (nullptr);
}

void CreditScreenWidget::CreditScreenWidgetRow::paint (juce::Graphics& g)
{
    if (expanded)
        g.fillAll (ScreenColours::translucentPurple);

    g.drawImage (icon, 3, 6, 45, 45, 0, 0, 93, 93);
    g.setFont (owner.rolesFont);
    g.setColour (rolesColour);

    // Lines are drawn 25 apart while each further one adds 30 to the height: with 3 lines the last
    // box runs from 80 to 110 in a row of 125.
    for (int i = 0; i < rolesLines.size(); ++i)
        g.drawFittedText (rolesLines[i], 63, 30 + 25 * i, lineWidth, 30, juce::Justification::left, 1, 1.0f);
}

void CreditScreenWidget::CreditScreenWidgetRow::resized()
{
    nameLabel.setBounds (63, 0, lineWidth, 30);
    // The actions start 10 below the collapsed part, so a closed row cuts them off without hiding
    // them. With a collapsed height of 65 they run from 75 to 100 in the open row's 110.
    const auto y = collapsedHeight + actionsHeight - 35;
    notesButton.setBounds (12, y, 73, 25);
    editButton.setBounds (141, y, 62, 25);
    deleteButton.setBounds (257, y, 69, 25);
    rowButton.setBounds (0, 0, rowWidth, collapsedHeight);
}

// The rows below stay where they are until the caller runs layoutRows().
void CreditScreenWidget::CreditScreenWidgetRow::collapse()
{
    setBounds (getX(), getY(), rowWidth, collapsedHeight);
    rolesColour = ScreenColours::grey;
    expanded = false;
    repaint();
}

void CreditScreenWidget::CreditScreenWidgetRow::toggleExpanded()
{
    if (expanded)
    {
        collapse();
    }
    else
    {
        for (auto& row : owner.rows)
            row->collapse();

        setBounds (getX(), getY(), rowWidth, collapsedHeight + actionsHeight);
        rolesColour = juce::Colours::white;
        expanded = true;
    }

    resized();
    owner.layoutRows();

    // Opening the last row adds its actions at the very end, so the list scrolls there. This
    // follows layoutRows() because the bar's limit must include the new height: content of 400 in
    // a view of 371 starts at 29.
    if (index == owner.getNumRows() - 1)
    {
        auto& bar = owner.viewport.getVerticalScrollBar();
        bar.setCurrentRange (bar.getMaximumRangeLimit() - bar.getCurrentRangeSize(), bar.getCurrentRangeSize());
    }
}

juce::Component* CreditScreenWidget::CreditScreenWidgetRow::findEditor() const
{
    return findParentComponentOfClass<juce::AudioProcessorEditor>();
}

void CreditScreenWidget::CreditScreenWidgetRow::openNotes()
{
    auto* editor = findEditor();

    if (editor == nullptr)
        return;

    for (auto* child : editor->getChildren())
        child->setVisible (child->getComponentID() == ScreenIds::NotesComponent || child->getComponentID() == ScreenIds::CreditScreenComponent);

    // Both writes pass no undo manager, so choosing a credit is not an undoable step.
    state.setProperty (StateIds::currentComponent, ScreenIds::NotesComponent, nullptr);
    state.getChildWithName (StateIds::CreditGroup).setProperty (StateIds::currentCreditUUID, creditUUID, nullptr);
}

void CreditScreenWidget::CreditScreenWidgetRow::editCredit()
{
    // Copies: showing the search page may rebuild the list, which deletes this row.
    auto& root = state;
    // The reference above is bound to the caller's tree and outlives the row; the uuid has to be a
    // real copy.
    const auto uuid = creditUUID;
    auto* creditUndo = creditUndoManager;
    auto* pageUndo = pageUndoManager;

    if (auto* editor = findEditor())
        ScreenNavigator::showScreen (*editor, root, ScreenIds::AddCreditScreenSearchComponent);

    CreditEditing::beginModifying (root, uuid, creditUndo, pageUndo);
}

void CreditScreenWidget::CreditScreenWidgetRow::deleteCredit()
{
    // The uuid is in the tree before the confirmation appears; nothing is deleted here.
    state.getChildWithName (StateIds::CreditGroup).setProperty (StateIds::currentCreditUUID, creditUUID, nullptr);

    if (auto* editor = findEditor())
        for (auto* child : editor->getChildren())
            if (child->getComponentID() == ScreenIds::DeleteCreditScreen)
            {
                child->setVisible (true);
                child->toFront (false);
            }
}
