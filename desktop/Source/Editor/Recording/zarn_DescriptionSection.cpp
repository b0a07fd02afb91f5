/*
 * Shows the recording's notes in one tall editor, replacing the base class's layout of
 * fixed-height rows with its own.
 */
#include "zarn_DescriptionSection.h"

namespace
{
constexpr int margin = 20;
constexpr int maximumHeight = 100;
} // namespace

DescriptionSection::DescriptionSection (zarn::Recording* recording)
    : RecordingEditorSection (recording, "Description & Notes", {})
{
    setPlaceholder (*description.editor, "Optional song description for website");
    addField (description, true, 0);
    bindFields();
}

void DescriptionSection::bindFields()
{
    bindText (*description.editor, editedRecording->notes);
}

// The base version is not called, as it would cut the field to one 25-pixel row. At the content
// height of 150 there are 150 - 40 = 110 pixels free, which the maximum cuts to 100.
void DescriptionSection::resized()
{
    description.setBounds (margin, margin, juce::jmax (0, getWidth() - 2 * margin - fieldReserve),
                           juce::jmin (juce::jmax (0, getHeight() - 2 * margin), maximumHeight));
}
