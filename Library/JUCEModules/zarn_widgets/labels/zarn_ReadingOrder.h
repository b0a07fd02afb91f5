#pragma once

namespace zarn
{
/**
    Text as a reader sees it: a name typed in a right-to-left script (Arabic, Hebrew) is stored in
    the order it was typed, but the framework draws characters from left to right one by one. The
    reading order puts each line's characters in the order they are drawn (the Unicode
    bidirectional algorithm, from FriBidi) and gives Arabic letters their joined forms. It is
    applied only when drawing; what is stored stays as typed.
*/
struct ReadingOrder
{
    /** The text to draw for a typed text: each line in reading order, Arabic letters joined,
        directional marks left out. A text without right-to-left characters comes back as it is;
        so does a line longer than maxLineLength, which no one reads on one line. */
    static juce::String of (const juce::String& typed);

    /** True when the text holds a right-to-left character. */
    static bool hasRightToLeft (const juce::String& text);

    /** As juce::Graphics::drawText and drawFittedText, with the text in reading order. */
    static void drawText (juce::Graphics&, const juce::String& typed, juce::Rectangle<int> area,
                          juce::Justification, bool useEllipsesIfTooBig);
    static void drawFittedText (juce::Graphics&, const juce::String& typed, juce::Rectangle<int> area,
                                juce::Justification, int maximumLines, float minimumHorizontalScale = 0.0f);

    /** A label as the framework draws it, its text in reading order (the themes' drawLabel). */
    static void drawLabel (juce::LookAndFeel&, juce::Graphics&, juce::Label&);

    /** A popup menu item with its text in reading order (the themes' menu items). */
    static juce::PopupMenu::Item itemInReadingOrder (const juce::PopupMenu::Item& item);

    static constexpr int maxLineLength = 4096;
};
} // namespace zarn
