/*
 * Provides the frame, row layout and binding helpers that the page's sections share. A derived
 * constructor registers its fields with addField and then binds them; resized later places the
 * rows in that same order. Fields stay owned by the derived class, while the optional button
 * belongs to this one.
 */
#include "zarn_RecordingEditorSection.h"

#include "Editor/Layout/zarn_ColumnLayout.h"

namespace
{
constexpr int buttonWidth = 300;
constexpr int buttonHeight = 50;
constexpr int titleBandWidth = 200;
constexpr int titleBandHeight = 50;
constexpr int titleInset = 15;
} // namespace

RecordingEditorSection::RecordingEditorSection (zarn::Recording* recording, const juce::String& title,
                                                const juce::String& buttonText)
    : editedRecording (recording),
      sectionTitle (title)
{
    setName (title);

    // Without a text actionButton stays null, so code using it must know that its section passed
    // one.
    if (buttonText.isNotEmpty())
    {
        actionButton = std::make_unique<zarn::SecondaryActionButton> (buttonText);
        addAndMakeVisible (*actionButton);
    }
}

RecordingEditorSection::~RecordingEditorSection() = default;

void RecordingEditorSection::addField (juce::Component& component, bool fullWidth, int width)
{
    // The row keeps a SafePointer, which becomes null when the derived class's field is destroyed
    // ahead of this base.
    fieldRows.push_back ({ &component, fullWidth, width });
    addAndMakeVisible (component);
}

void RecordingEditorSection::bindText (juce::TextEditor& editor, juce::CachedValue<juce::String>& property)
{
    editor.getTextValue();
    // The editor now shares the property itself: typing writes to it, and a change made elsewhere
    // appears in the editor.
    editor.getTextValue().referTo (property.getPropertyAsValue());
}

void RecordingEditorSection::bindValue (juce::Value& value, juce::CachedValue<juce::String>& property)
{
    value.referTo (property.getPropertyAsValue());
}

void RecordingEditorSection::setPlaceholder (juce::TextEditor& editor, const juce::String& text)
{
    editor.setTextToShowWhenEmpty (text, zarn::Palette::midGrey);
}

void RecordingEditorSection::paint (juce::Graphics& g)
{
    g.fillAll (zarn::Palette::white);
    g.setColour (zarn::Palette::outlineGrey);
    g.drawRect (getLocalBounds(), 1);

    // Reduced by 15 on each side, the band leaves 170 by 20 pixels for the title, starting 185
    // from the right edge.
    const auto band = juce::Rectangle<int> (getWidth() - titleBandWidth, 0, titleBandWidth, titleBandHeight).reduced (titleInset);
    g.setColour (zarn::Palette::midGrey);
    g.setFont (zarn::Fonts::getRobotoBold().withHeight (22.0f));
    g.drawText (sectionTitle, band, juce::Justification::topRight, false);
}

void RecordingEditorSection::resized()
{
    // The reserve keeps rows clear of the title: they end 25 + 170 = 195 pixels from the right
    // edge, 10 short of it.
    const auto usable = juce::jmax (0, getWidth() - 2 * innerMargin - fieldReserve);
    ColumnLayout column (innerMargin, innerMargin, usable, getHeight() - 2 * innerMargin);

    for (size_t i = 0; i < fieldRows.size(); ++i)
    {
        if (i > 0)
            column.skip (rowGap);

        const auto& row = fieldRows[i];
        const auto area = column.takeRow (rowHeight);

        // In a section 900 wide, 680 is usable, so a 500 row gets 500. At a width of 600 only 380
        // is usable, and the same row shrinks to that.
        if (row.field != nullptr)
            row.field->setBounds (row.fullWidth ? area : area.withWidth (juce::jmin (usable, row.rowWidth)));
    }

    if (actionButton != nullptr)
    {
        const auto w = juce::jmin (buttonWidth, juce::jmax (0, getWidth() - innerMargin));
        const auto h = juce::jmin (buttonHeight, juce::jmax (0, getHeight() - innerMargin));
        // A section of 900 by 180 puts the full-size button at x = 900 - 25 - 300 = 575 and y =
        // 180 - 25 - 50 = 105.
        actionButton->setBounds (getWidth() - innerMargin - w, getHeight() - innerMargin - h, w, h);
    }
}
