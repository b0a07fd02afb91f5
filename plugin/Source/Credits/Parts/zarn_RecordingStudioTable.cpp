/*
 * Shows a scrolling list of studio and session type pairs and tells listeners when entries arrive
 * or the list is emptied. Adding and clearing both change the rows first, then stack them again,
 * and send their message last, so a listener sees the finished list. Rows taken out go to a holder
 * that deletes them later, which lets a row's button act on the row it belongs to.
 */
#include "zarn_RecordingStudioTable.h"

#include "Frame/zarn_Artwork.h"
#include "Frame/zarn_ScreenBases.h"
#include "Frame/zarn_SongInfoParts.h"
#include "Widgets/zarn_PluginFonts.h"

RecordingStudioTable::RecordingStudioTable()
{
    SongInfoParts::addRowViewport (*this, viewport, rowContainer, scrollLook);
    viewport.setBounds (0, 0, 338, 252);
}

void RecordingStudioTable::resized()
{
    viewport.setBounds (0, 0, 338, 252);
    layoutRows();
}

void RecordingStudioTable::addRow (const juce::String& studioText, const juce::String& typeText)
{
    // The count is passed before it is raised, so the first row after a clear gets index 0. The
    // array owns the row; the container only shows it.
    auto* row = rows.add (std::make_unique<StudioRow> (*this, studioText, typeText, rowCount));
    rowContainer.addAndMakeVisible (row);
    layoutRows();
    ++rowCount;
    sendActionMessage ("enable next");
}

void RecordingStudioTable::clearRows()
{
    retired.retireAll (rows);
    rowCount = 0;
    layoutRows();
    sendActionMessage ("disable next");
}

void RecordingStudioTable::layoutRows()
{
    SongInfoParts::stackRows (viewport, rowContainer, rows);
}

juce::StringArray RecordingStudioTable::getTypes() const
{
    // Built anew from the rows on each call; a type held by two rows appears twice.
    juce::StringArray types;

    for (auto* row : rows)
        types.add (row->typeText);

    return types;
}

RecordingStudioTable::StudioRow::StudioRow (RecordingStudioTable& table, const juce::String& studio, const juce::String& type,
                                            int position)
    : studioText (studio), typeText (type), index (position), owner (table)
{
    setSize (335, 70);

    studioLabel.setText (studioText, juce::dontSendNotification);
    studioLabel.setFont (zarn::Fonts::sairaCondensedMedium().withHeight (26.0f));
    studioLabel.setColour (juce::Label::textColourId, juce::Colours::white);
    typeLabel.setText (typeText, juce::dontSendNotification);
    typeLabel.setFont (zarn::Fonts::sairaCondensedRegular().withHeight (26.0f));
    typeLabel.setColour (juce::Label::textColourId, ScreenColours::grey);
    addAndMakeVisible (studioLabel);
    addAndMakeVisible (typeLabel);

    ScreenParts::setPictures (removeButton, Artwork::removeRing (false), Artwork::removeRing (true));
    // The button shows only a picture, so the title lets a screen reader tell one row's button
    // from another's.
    removeButton.setTitle ("Remove " + typeText);
    removeButton.onClick = [this] { remove(); };
    addAndMakeVisible (removeButton);
}

void RecordingStudioTable::StudioRow::remove()
{
    auto& table = owner;

    // This very row: it goes once its click is over.
    if (table.rowCount > 0 && table.retired.retireAt (table.rows, index))
    {
        table.layoutRows();
        --table.rowCount;
    }
}

void RecordingStudioTable::StudioRow::resized()
{
    studioLabel.setBounds (0, 5, 250, 28);
    typeLabel.setBounds (0, 35, 250, 28);
    removeButton.setBounds (261, 4, 68, 68);
}
