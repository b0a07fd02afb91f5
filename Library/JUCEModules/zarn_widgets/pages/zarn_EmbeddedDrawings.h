#pragma once

namespace zarn
{
/**
    The text of an SVG drawing compiled into the program, by its file name (for example
    "XLight.svg"); the empty text when there is none of that name.
*/
juce::String getEmbeddedSvgText (const juce::String& fileName);
} // namespace zarn
