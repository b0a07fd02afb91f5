/*
 * Owns the rows and stacks them under the caption. Subclasses clear the rows, add new ones and
 * then call resized(), since adding a row gives it no bounds.
 */
#include "zarn_SendProjectsTable.h"

SendProjectsTable::SendProjectsTable (const juce::String& captionText, float thickness, bool keepsCaption)
    : caption (captionText), separatorThickness (thickness), keepsCaptionWhenEmpty (keepsCaption)
{
}

SendProjectsTable::~SendProjectsTable() = default;

int SendProjectsTable::getContentHeight()
{
    if (rows.empty() && ! keepsCaptionWhenEmpty)
        return 0;

    // Three rows need 25 + 3 * 50 = 175 pixels.
    return captionHeight + rowHeight * (int) rows.size();
}

void SendProjectsTable::clearRows()
{
    // Destroying a row also takes it out of this component's children.
    rows.clear();
}

void SendProjectsTable::addRow (std::unique_ptr<SendTableRow> row)
{
    // The parent does not own the child; the vector keeps it alive.
    addAndMakeVisible (*row);
    rows.push_back (std::move (row));
}

void SendProjectsTable::paint (juce::Graphics& g)
{
    g.setColour (zarn::Palette::darkText);
    g.fillRect (juce::Rectangle<float> (0.0f, 0.0f, (float) getWidth(), separatorThickness));

    g.setFont (zarn::Fonts::getMontserratSemiBold().withHeight (16.0f));
    g.drawText (caption, juce::Rectangle<int> (0, 0, getWidth(), juce::jmin (getHeight(), captionHeight)),
                juce::Justification::centredLeft, true);
}

void SendProjectsTable::resized()
{
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i]->setBounds (0, captionHeight + rowHeight * (int) i, getWidth(), rowHeight);
}
