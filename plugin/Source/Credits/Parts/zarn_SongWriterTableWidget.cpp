/*
 * Keeps a fixed-size list of publisher rows under a drawn header and tells listeners when the next
 * step becomes available. Adding, clearing and removing each change rows, restack them through
 * layoutRows and adjust rowCount, so the list and its count must be changed together. Rows taken
 * out go to retired instead of being deleted on the spot, because a row can ask for its own
 * removal from inside its button's click.
 */
#include "zarn_SongWriterTableWidget.h"

#include "Frame/zarn_Artwork.h"
#include "Frame/zarn_ScreenBases.h"
#include "Frame/zarn_SongInfoParts.h"
#include "Widgets/zarn_PluginFonts.h"

SongWriterTableWidget::SongWriterTableWidget()
{
    SongInfoParts::addRowViewport (*this, viewport, rowContainer, scrollLook);
    viewport.setBounds (0, 80, 349, 210);
    headerPicture = Artwork::tableHeader ("PUBLISHER(S)", "PRO/SPLIT", 673, 124);
}

juce::String SongWriterTableWidget::formatSplit (double split)
{
    // The %g format drops trailing zeros: 50.0 gives "50", 33.333333 gives "33.3333", and 1000000
    // gives "1e+06".
    char text[64];
    std::snprintf (text, sizeof (text), "%g", split);
    return text;
}

void SongWriterTableWidget::addRow (const juce::String& publisherName, const juce::String& pro, double split)
{
    auto* row = rows.add (std::make_unique<SongWriterRow> (*this, publisherName, pro, split, rowCount));
    rowContainer.addAndMakeVisible (row);
    layoutRows();
    ++rowCount;
    sendActionMessage ("enable next");
}

void SongWriterTableWidget::clearRows()
{
    retired.retireAll (rows);
    rowCount = 0;
    layoutRows();
    sendActionMessage ("disable next");
}

void SongWriterTableWidget::layoutRows()
{
    SongInfoParts::stackRows (viewport, rowContainer, rows);
}

juce::Array<double> SongWriterTableWidget::getSplits() const
{
    juce::Array<double> splits;

    // Reads the stored number and not the label, so the six-digit rounding of formatSplit doesn't
    // reach the caller.
    for (auto* row : rows)
        splits.add (row->split);

    return splits;
}

void SongWriterTableWidget::paint (juce::Graphics& g)
{
    g.drawImage (headerPicture, juce::Rectangle<float> (0.0f, 0.0f, 336.0f, 62.0f));
}

void SongWriterTableWidget::resized() {}

SongWriterTableWidget::SongWriterRow::SongWriterRow (SongWriterTableWidget& table, const juce::String& name,
                                                     const juce::String& proText, double splitValue, int position)
    : publisherName (name), pro (proText), split (splitValue), index (position), owner (table)
{
    // Runs resized() at once, which places the label and button members for good, as the row's
    // size is fixed.
    setSize (rowWidth, rowHeight);

    for (auto* label : { &nameLabel, &proSplitLabel })
    {
        label->setFont (zarn::Fonts::sairaCondensedRegular().withHeight (26.0f));
        label->setColour (juce::Label::textColourId, juce::Colours::white);
        label->setInterceptsMouseClicks (false, false);
        addAndMakeVisible (label);
    }

    nameLabel.setText (publisherName, juce::dontSendNotification);
    // With no PRO and a split of 50 the label reads "none/ 50%".
    proSplitLabel.setText ((pro.isEmpty() ? juce::String ("none") : pro) + "/ " + formatSplit (split) + "%", juce::dontSendNotification);

    ScreenParts::setPictures (removeButton, Artwork::removeRing (false), Artwork::removeRing (true));
    removeButton.setTitle ("Remove " + publisherName);
    addAndMakeVisible (removeButton);
    removeButton.onClick = [this] { removeButtonClicked(); };
}

void SongWriterTableWidget::SongWriterRow::removeButtonClicked()
{
    // Taken before the row is retired, so the steps after that don't go through the row's own
    // member.
    auto& table = owner;

    // This very row: it goes once its click is over.
    if (table.rowCount > 0 && table.retired.retireAt (table.rows, index))
    {
        table.layoutRows();
        --table.rowCount;
    }
}

void SongWriterTableWidget::SongWriterRow::resized()
{
    // The name takes the room up to the PRO/split column; the button stays inside the row.
    nameLabel.setBounds (5, 8, 188, 28);
    proSplitLabel.setBounds (196, 8, 100, 28);
    // The left edge is 349 - 44 - 5 = 300, just past the split label's end at 296.
    removeButton.setBounds (rowWidth - rowHeight - 5, 0, rowHeight, rowHeight);
}
