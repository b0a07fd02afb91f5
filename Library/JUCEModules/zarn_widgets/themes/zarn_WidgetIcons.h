#pragma once

namespace zarn::WidgetIcons
{
/** The up chevron of the number editor's arrow (view box 320.10001 x 206.68755, #ab1aff). */
extern const char* const upChevronSvg;

/** The down chevron of the number editor's arrow (view box 319.89999 x 206.60001, #ab1aff). */
extern const char* const downChevronSvg;

/** The help button's question mark in the given fill colour, such as "#AB1AFF". */
juce::String questionMarkSvg (const juce::String& fill);
} // namespace zarn::WidgetIcons
