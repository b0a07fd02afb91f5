/*
 * Filters a list of label names as the user types, and tracks the current name and whether it was
 * picked from the list. Typing, a row's tick, the add tick and the clear button each update that
 * state and tell the page through action messages. currentLabel holds the name itself, while
 * hasChoice and chosenListedLabel remember the last choice so that later typing can be judged
 * against it. Code sets texts and ticks without notification, so that handlers don't set each
 * other off; clearClicked is the exception.
 */
#include "zarn_LabelNameSearchTable.h"

#include "Frame/zarn_SongInfoParts.h"
#include "Frame/zarn_Artwork.h"
#include "Frame/zarn_ScreenBases.h"
#include "Widgets/zarn_PluginFonts.h"

#include <zarn_rin/zarn_rin.h>

namespace
{
// Empty text counts as blank too, as it has no character outside the set.
bool isBlank (const juce::String& text)
{
    return text.containsOnly (" \t\n\v\f\r");
}

void styleNameLabel (juce::Label& label)
{
    label.setFont (zarn::Fonts::sairaCondensedRegular().withHeight (26.0f));
    label.setColour (juce::Label::textColourId, juce::Colours::white);
}
} // namespace

LabelNameSearchTable::LabelRow::LabelRow (LabelNameSearchTable& ownerTable, const juce::String& name, int rowIndex)
    : owner (ownerTable), labelName (name), index (rowIndex)
{
    ScreenColours::apply (look);
    tick.setLookAndFeel (&look);
    tick.onClick = [this] { owner.labelChosen (*this); };
    addAndMakeVisible (tick);

    styleNameLabel (nameLabel);
    nameLabel.setText (labelName, juce::dontSendNotification);
    addAndMakeVisible (nameLabel);
    setSize (349, 40);
}

LabelNameSearchTable::LabelRow::~LabelRow()
{
    // A component refers to its look-and-feel without owning it, so the link is cut while both
    // still exist.
    tick.setLookAndFeel (nullptr);
}

void LabelNameSearchTable::LabelRow::resized()
{
    tick.setBounds (0, 10, 30, 30);
    nameLabel.setBounds (55, 10, 294, 30);
}

juce::StringArray LabelNameSearchTable::defaultLabels()
{
    return zarn::RecordLabels::getAll();
}

LabelNameSearchTable::LabelNameSearchTable (juce::StringArray labelNames)
    : heading (Artwork::lettering ("SEARCH BY LABEL NAME", 310, 56)), searchIcon (Artwork::magnifier()), labels (std::move (labelNames))
{
    ScreenColours::apply (tickLook);

    searchField.setFont (zarn::Fonts::sairaCondensedRegular().withHeight (26.0f));
    searchField.setColour (juce::TextEditor::backgroundColourId, juce::Colours::transparentBlack);
    searchField.setColour (juce::TextEditor::outlineColourId, juce::Colours::transparentWhite);
    searchField.setColour (juce::TextEditor::focusedOutlineColourId, juce::Colours::transparentWhite);
    searchField.setColour (juce::CaretComponent::caretColourId, ScreenColours::lightGrey);
    searchField.setTextToShowWhenEmpty ("Search Label", ScreenColours::placeholderWhite);
    searchField.setJustification (juce::Justification::centredLeft);
    searchField.onTextChange = [this] { textTyped(); };
    addAndMakeVisible (searchField);

    const auto cross = Artwork::greyCross();
    // The first false stops the button from taking the image's size; resized() makes it 14 by 14
    // and the cross is scaled to fit.
    clearButton.setImages (false, true, true, cross, 1.0f, juce::Colours::white, cross, 1.0f, {}, cross, 1.0f, {});
    clearButton.onClick = [this] { clearClicked(); };
    addAndMakeVisible (clearButton);

    SongInfoParts::addRowViewport (*this, viewport, content, scrollLook);

    styleNameLabel (addLabel);
    // Added hidden; setSearchText decides when the add row shows.
    addChildComponent (addLabel);
    addTick.setLookAndFeel (&tickLook);
    addTick.onClick = [this] { addTickClicked(); };
    addChildComponent (addTick);

    setSize (345, 362);
}

LabelNameSearchTable::~LabelNameSearchTable()
{
    rows.clear();
    viewport.setLookAndFeel (nullptr);
    // tickLook is declared after addTick and so destroyed before it; without this the tick would
    // outlive the look-and-feel it refers to.
    addTick.setLookAndFeel (nullptr);
}

void LabelNameSearchTable::paint (juce::Graphics& g)
{
    g.drawImage (heading, juce::Rectangle<float> (0.0f, 0.0f, 154.0f, 28.0f));
    g.drawImage (heading, juce::Rectangle<float> (0.0f, 114.0f, 154.0f, 28.0f));
    g.drawImage (searchIcon, juce::Rectangle<float> (26.0f, 58.0f, 22.0f, 22.0f));

    const juce::Rectangle<float> searchArea (2.0f, 40.0f, 336.0f, 58.0f);
    g.setColour (ScreenColours::shade);
    g.fillRoundedRectangle (searchArea, 30.0f);
    g.setColour (ScreenColours::purple);
    g.drawRoundedRectangle (searchArea, 30.0f, 2.0f);
}

void LabelNameSearchTable::resized()
{
    searchField.setBounds (67, 56, 220, 26);
    clearButton.setBounds (300, 63, 14, 14);
    viewport.setBounds (0, 150, 345, 160);
    addLabel.setBounds (55, 320, 294, 30);
    addTick.setBounds (0, 320, 30, 30);
    layoutRows();
}

void LabelNameSearchTable::setSearchText (const juce::String& text)
{
    setCurrentLabel (text);
    updateAddRow (text);
    const bool matched = filterRows (text);

    // A match is a whole name, ignoring case. With "Sun" and "Sunset" listed, "su" shows both rows
    // and the add row, while "sun" leaves the single row "Sun" and hides the add row.
    if (matched || isBlank (text))
    {
        addTick.setToggleState (false, juce::dontSendNotification);
        addTick.setVisible (false);
        addLabel.setVisible (false);
    }
    else
    {
        // The add tick keeps its state here, so a name already added stays ticked while it is
        // edited further.
        addTick.setVisible (true);
        addLabel.setVisible (true);
    }
}

void LabelNameSearchTable::setCurrentLabel (const juce::String& name)
{
    currentLabel = name;
}

void LabelNameSearchTable::updateAddRow (const juce::String& text)
{
    // False keeps the editor from reporting the change, which would run textTyped and start
    // another search.
    searchField.setText (text, false);

    if (! isBlank (text))
        addLabel.setText ("Add \"" + text + "\" as Label Name", juce::dontSendNotification);
}

// Rebuilds the rows with the names that contain the text, in list order, and returns whether it
// stopped at a name equal to it ignoring case. Such a name replaces the partial matches gathered
// so far. Empty text lists nothing.
bool LabelNameSearchTable::filterRows (const juce::String& text)
{
    rows.clear();
    bool matched = false;

    if (text.isNotEmpty())
    {
        for (const auto& name : labels)
        {
            if (! name.containsIgnoreCase (text))
                continue;

            if (name.equalsIgnoreCase (text))
            {
                rows.clear();
                addRow (0, name);
                matched = true;
                break;
            }

            addRow (rows.size(), name);

            if (rows.size() >= maximumRows)
                break;
        }
    }

    // addRow lays out after each row, but a list left empty needs this call too.
    layoutRows();
    return matched;
}

void LabelNameSearchTable::addRow (int index, const juce::String& name)
{
    // rows owns the new row, and a deleted component leaves its parent, so rows.clear() also takes
    // it off content.
    auto* row = rows.insert (index, new LabelRow (*this, name, index));
    content.addAndMakeVisible (row);
    layoutRows();
}

void LabelNameSearchTable::layoutRows()
{
    SongInfoParts::stackRows (viewport, content, rows);
}

// The ticks form no radio group, so each handler that makes a choice clears the others itself.
void LabelNameSearchTable::untickRows()
{
    for (auto* row : rows)
        row->tick.setToggleState (false, juce::dontSendNotification);
}

void LabelNameSearchTable::labelChosen (LabelRow& row)
{
    untickRows();
    // The click has already flipped this tick. Setting it on again keeps a row chosen when it is
    // clicked a second time.
    row.tick.setToggleState (true, juce::dontSendNotification);
    addTick.setToggleState (false, juce::dontSendNotification);
    setCurrentLabel (row.labelName);
    // Only the texts follow the choice. Running the search again would delete the row whose click
    // is being handled, and row is still used below.
    updateAddRow (row.labelName);
    hasChoice = true;
    chosenListedLabel = row.labelName;
    sendActionMessage (enableNext);
    sendActionMessage (registered);
    addTick.setVisible (false);
    addLabel.setVisible (false);
}

void LabelNameSearchTable::addTickClicked()
{
    untickRows();
    setCurrentLabel (searchField.getText());
    addTick.setToggleState (true, juce::dontSendNotification);
    hasChoice = true;
    // With no listed label to compare against, later typing is reported as not registered.
    chosenListedLabel.clear();
    sendActionMessage (enableNext);
    sendActionMessage (notRegistered);
}

void LabelNameSearchTable::clearClicked()
{
    // True makes the editor report the change, and textTyped then empties the current name and the
    // rows. JUCE posts that report for later, so the choice is dropped here at once.
    searchField.setText ({}, true);
    hasChoice = false;
    chosenListedLabel.clear();
    sendActionMessage (disableNext);
}

void LabelNameSearchTable::textTyped()
{
    const auto text = searchField.getText();
    setSearchText (text);

    if (isBlank (text))
    {
        hasChoice = false;
        chosenListedLabel.clear();
        sendActionMessage (disableNext);
        return;
    }

    // Until a row or the add row has been ticked, typing only searches and doesn't enable next.
    if (! hasChoice)
        return;

    // The name saved is what was typed: it is the registered label only while it still is
    // the one chosen.
    sendActionMessage (enableNext);
    // After "Sunset" was chosen, "sunset" still sends registered and "sunse" sends notRegistered;
    // next stays enabled for both.
    sendActionMessage (chosenListedLabel.isNotEmpty() && text.equalsIgnoreCase (chosenListedLabel) ? registered : notRegistered);
}

void LabelNameSearchTable::selectLabel (const juce::String& name)
{
    // Builds the rows that the loop below looks through, so it has to come first.
    setSearchText (name);

    for (auto* row : rows)
    {
        if (row->labelName.equalsIgnoreCase (name))
        {
            row->tick.setToggleState (true, juce::dontSendNotification);
            addTick.setToggleState (false, juce::dontSendNotification);
            // The stored spelling is kept as the current name: a stored "sunset" stays so even
            // when the list has "Sunset", which goes into chosenListedLabel.
            setCurrentLabel (name);
            hasChoice = true;
            chosenListedLabel = row->labelName;
            sendActionMessage (enableNext);
            sendActionMessage (registered);
            return;
        }
    }

    // No row equals the name, so a non-empty one counts as entered by the user and an empty one as
    // no choice.
    hasChoice = name.isNotEmpty();
    chosenListedLabel.clear();

    if (hasChoice)
    {
        addTick.setToggleState (true, juce::dontSendNotification);
        setCurrentLabel (name);
        sendActionMessage (enableNext);
    }
    else
    {
        sendActionMessage (disableNext);
    }

    // Sent for an empty name as well, after next has been disabled.
    sendActionMessage (notRegistered);
}
