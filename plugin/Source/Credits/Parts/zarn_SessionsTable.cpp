/*
 * Shows a list of sessions as editable rows and writes them back. loadFrom picks the list and
 * reload builds the rows, then keeps their texts in loaded; wasEdited compares the current texts
 * with these, and saveIfEdited writes the rows and renews the snapshot. Changes to the list arrive
 * in listChanged, which reloads unless the writing flag says the table itself is saving. Adding,
 * removing and changing rows lead to decideNext, which tells the page by action message.
 */
#include "zarn_SessionsTable.h"

#include "Frame/zarn_SongInfoParts.h"
#include "Frame/zarn_Artwork.h"
#include "Frame/zarn_ScreenBases.h"
#include "Widgets/zarn_PluginFonts.h"

namespace
{
const juce::Identifier sessionStudio ("sessionStudio");
const juce::Identifier sessionStartTime ("sessionStartTime");
const juce::Identifier sessionEndTime ("sessionEndTime");

void setUpTimeBox (juce::ComboBox& box, ComboBoxLAF& look, const juce::String& text)
{
    const auto& items = SessionsTable::timeItems();

    // The items go in before the text, because setText selects the item with the same text. "10:00
    // AM" is at index 40 and gets id 41; "Other" matches none and leaves the id at 0.
    for (int i = 0; i < items.size(); ++i)
        box.addItem (items[i], i + 1);

    // The box reports the text it now shows later, once the row is in its table.
    box.setText (text, juce::sendNotificationAsync);
    box.setLookAndFeel (&look);
}
} // namespace

SessionsTable::SessionsRow::SessionsRow (SessionsTable& ownerTable, const juce::String& studioName, const juce::String& startTime,
                                         const juce::String& endTime, int rowIndex)
    : owner (ownerTable), studio (studioName), index (rowIndex)
{
    ScreenColours::apply (look);
    setSize (width, height);

    const auto font = zarn::Fonts::sairaCondensedRegular().withHeight (26.0f);

    for (auto* label : { &studioLabel, &toLabel })
    {
        label->setFont (font);
        label->setColour (juce::Label::textColourId, juce::Colours::white);
        addAndMakeVisible (label);
    }

    studioLabel.setText (studio, juce::dontSendNotification);
    toLabel.setText ("TO", juce::dontSendNotification);

    setUpTimeBox (startBox, look, startTime);
    setUpTimeBox (endBox, look, endTime);
    addAndMakeVisible (startBox);
    addAndMakeVisible (endBox);
    // The change messages asked for in setUpTimeBox are delivered later, so they still reach
    // callbacks set only now.
    startBox.onChange = [this] { boxChanged(); };
    endBox.onChange = [this] { boxChanged(); };

    ScreenParts::setPictures (removeButton, Artwork::removeRing (false), Artwork::removeRing (true));
    addAndMakeVisible (removeButton);
    removeButton.onClick = [this] { removeClicked(); };
}

SessionsTable::SessionsRow::~SessionsRow()
{
    startBox.setLookAndFeel (nullptr);
    endBox.setLookAndFeel (nullptr);
}

void SessionsTable::SessionsRow::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::transparentBlack);
}

void SessionsTable::SessionsRow::resized()
{
    // Starting at -5 offsets the label's default side border of 5 px, so the name lines up with
    // the start box at x 0.
    studioLabel.setBounds (-5, 5, 250, 28);
    toLabel.setBounds (128, 57, 25, 28);
    startBox.setBounds (0, 42, 124, 58);
    endBox.setBounds (159, 42, 124, 58);
    removeButton.setBounds (280, 42, 68, 68);
}

void SessionsTable::SessionsRow::boxChanged()
{
    owner.decideNext();
}

// Table and row may both be gone when the queued call runs, so both pointers are checked. After
// two quick clicks, the second call finds the row null and does nothing.
void SessionsTable::SessionsRow::removeClicked()
{
    // The row goes once its button's click has returned, never from inside it.
    juce::MessageManager::callAsync ([table = juce::Component::SafePointer<SessionsTable> (&owner),
                                      row = juce::Component::SafePointer<SessionsRow> (this)] {
        if (table != nullptr && row != nullptr)
            table->removeRow (*row);
    });
}

SessionsTable::SessionsTable()
{
    SongInfoParts::addRowViewport (*this, viewport, content, scrollLook);
}

SessionsTable::~SessionsTable()
{
    // Goes first, so that no change of the list can start a reload while the rows are being
    // destroyed.
    list.removeListener (this);
    rows.clear();
    viewport.setLookAndFeel (nullptr);
}

void SessionsTable::resized()
{
    viewport.setBounds (0, 0, 343, 430);
    layoutRows();
}

const juce::StringArray& SessionsTable::timeItems()
{
    static const juce::StringArray items = [] {
        juce::StringArray made;

        // AM fills indexes 0 to 47 and PM 48 to 95. Hour 0 is written as 12, so "12:00 PM" is at
        // index 48 and "1:00 PM" at 52.
        for (const auto* half : { "AM", "PM" })
            for (int hour = 0; hour < 12; ++hour)
                for (const auto* minutes : { "00", "15", "30", "45" })
                    made.add (juce::String (hour == 0 ? 12 : hour) + ":" + minutes + " " + half);

        return made;
    }();
    return items;
}

juce::Identifier SessionsTable::sessionType (int index)
{
    return "Session" + juce::String (index);
}

void SessionsTable::addRow (const juce::String& studio, const juce::String& startTime, const juce::String& endTime)
{
    // rows.size() is read before the row is added, so it is the new row's position.
    auto* row = rows.add (std::make_unique<SessionsRow> (*this, studio, startTime, endTime, rows.size()));
    content.addAndMakeVisible (row);
    layoutRows();
    decideNext();
}

void SessionsTable::removeRow (SessionsRow& row)
{
    const auto position = rows.indexOf (&row);

    if (position < 0)
        return;

    rows.remove (position);
    layoutRows();

    // The rows after the removed one have moved up, so index is set to match the position again.
    for (int i = 0; i < rows.size(); ++i)
        rows[i]->index = i;

    decideNext();
}

void SessionsTable::clearRows()
{
    rows.clear();
    layoutRows();
    // Without rows no time can be "Other", so this is what decideNext would send.
    sendActionMessage (enableNext);
}

void SessionsTable::layoutRows()
{
    SongInfoParts::stackRows (viewport, content, rows);
}

juce::StringArray SessionsTable::getStudios() const
{
    juce::StringArray texts;

    for (auto* row : rows)
        texts.add (row->studio);

    return texts;
}

juce::StringArray SessionsTable::getStartTimes() const
{
    juce::StringArray texts;

    for (auto* row : rows)
        texts.add (row->startBox.getText());

    return texts;
}

juce::StringArray SessionsTable::getEndTimes() const
{
    juce::StringArray texts;

    for (auto* row : rows)
        texts.add (row->endBox.getText());

    return texts;
}

bool SessionsTable::anyRowIsOther() const
{
    // Compares texts, not ids, because "Other" and an empty time both have id 0. An empty time
    // does not hold the page back.
    for (auto* row : rows)
        if (row->startBox.getText() == other || row->endBox.getText() == other)
            return true;

    return false;
}

void SessionsTable::decideNext()
{
    sendActionMessage (anyRowIsOther() ? disableNext : enableNext);
}

SessionsTable::Snapshot SessionsTable::snapshot() const
{
    return { getStudios(), getStartTimes(), getEndTimes() };
}

void SessionsTable::loadFrom (const juce::ValueTree& sessionList)
{
    // JUCE keeps listeners on the ValueTree object, not on the data it shares, so the table
    // listens through its own member and moves the listener when the list changes. Passing the
    // same list again just reloads.
    if (list != sessionList)
    {
        list.removeListener (this);
        list = sessionList;
        list.addListener (this);
    }

    reload();
}

void SessionsTable::reload()
{
    clearRows();

    for (int i = 0; i < list.getNumChildren(); ++i)
    {
        // Found by name, so the order of the children in the tree does not matter. A missing child
        // gives an invalid tree, whose properties read as the empty defaults.
        const auto session = list.getChildWithName (sessionType (i));
        addRow (session.getProperty (sessionStudio, juce::String()).toString(),
                session.getProperty (sessionStartTime, juce::String()).toString(),
                session.getProperty (sessionEndTime, juce::String()).toString());
    }

    // Taken from the rows, not the list, so wasEdited later compares box text with box text.
    loaded = snapshot();
}

bool SessionsTable::wasEdited() const
{
    return ! (snapshot() == loaded);
}

bool SessionsTable::saveIfEdited (juce::UndoManager* undoManager)
{
    if (! list.isValid() || ! wasEdited())
        return false;

    const auto rowsNow = snapshot();
    // Removing and appending children call this table's listener at once; without the flag, the
    // first removal would reload and delete the rows in the middle of the save.
    const juce::ScopedValueSetter<bool> ownWrite (writing, true);
    list.removeAllChildren (undoManager);

    for (int i = 0; i < rowsNow.studios.size(); ++i)
    {
        juce::ValueTree session (sessionType (i));
        // These need no undo step of their own: the session is not in the list yet, and undoing
        // the append below takes it out whole.
        session.setProperty (sessionStudio, rowsNow.studios[i], nullptr);
        session.setProperty (sessionStartTime, rowsNow.starts[i], nullptr);
        session.setProperty (sessionEndTime, rowsNow.ends[i], nullptr);
        list.appendChild (session, undoManager);
    }

    loaded = rowsNow;
    return true;
}

// An undo of a save also arrives here, with writing false again. The reload drops edits in the
// rows that were not saved.
void SessionsTable::listChanged()
{
    // Sessions saved elsewhere (or undone) replace what the rows show.
    if (! writing)
        reload();
}

SessionTableHeaderImage::SessionTableHeaderImage() : image (Artwork::sessionHeaderBand())
{
    setInterceptsMouseClicks (false, false);
}

void SessionTableHeaderImage::paint (juce::Graphics& g)
{
    // Takes two picture pixels for each pixel drawn: at 343 px wide it shows the first 686 px of
    // the picture. Resizing shows more or less of the picture and leaves the scale alone.
    g.drawImage (image, 0, 0, getWidth(), getHeight(), 0, 0, getWidth() * 2, getHeight() * 2);
}
