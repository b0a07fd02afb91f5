#pragma once

#include <juce_core/juce_core.h>

/** The participant editors' SVG drawings, drawn for this program and kept as text. */
namespace ParticipantIcons
{
/** The drawing of the given file name (for example "BlueEdit.svg"), or the empty text when
    there is none of that name. */
juce::String getSvg (const juce::String& fileName);
} // namespace ParticipantIcons
