#pragma once

namespace zarn
{
/** Parses SVG text; returns nullptr when the text is not XML with an "svg" root element. */
std::unique_ptr<juce::Drawable> createDrawableFromSvg (const juce::String& svgText);

/** The same drawing, parsed once and shared: for drawing only (it must not be given a parent
    or changed). */
std::shared_ptr<const juce::Drawable> getSharedDrawableFromSvg (const juce::String& svgText);

/** The width, rounded up to a whole pixel, that the label's text needs in its label font. */
int getTextWidth (juce::Label& label);
} // namespace zarn
