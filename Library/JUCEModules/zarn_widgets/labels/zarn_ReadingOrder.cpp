/*
 * Turns text from typing order into the left-to-right order in which glyphs are drawn, using
 * FriBidi. of() splits the text into lines and has each one reordered separately; the drawing
 * helpers and the menu item copy all go through it. Text without right-to-left letters is returned
 * unchanged, and so is a line that is too long or that FriBidi fails on.
 */
#include <fribidi/fribidi.h>

namespace zarn
{
namespace
{
bool isDirectionalMark (juce::juce_wchar c)
{
    // Marks, embeddings, overrides and isolates have no glyph; the fill FriBidi leaves after a
    // joined lam-alef neither.
    return c == 0x200e || c == 0x200f || c == 0x061c || (c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069)
        || c == 0xfeff;
}

juce::String lineInReadingOrder (const juce::String& line)
{
    if (! ReadingOrder::hasRightToLeft (line))
        return line;

    std::vector<FriBidiChar> logical;

    // FriBidi works on whole code points, so the length limit below counts those, not bytes.
    for (auto p = line.getCharPointer(); ! p.isEmpty();)
        logical.push_back ((FriBidiChar) p.getAndAdvance());

    if (logical.size() > (size_t) ReadingOrder::maxLineLength)
        return line;

    std::vector<FriBidiChar> visual (logical.size() + 1, 0);
    // A neutral base lets FriBidi take the paragraph direction from the line's first strong
    // character.
    FriBidiParType base = FRIBIDI_PAR_ON;

    if (fribidi_log2vis (logical.data(), (FriBidiStrIndex) logical.size(), &base, visual.data(), nullptr, nullptr, nullptr) == 0)
        return line;

    juce::String shown;
    shown.preallocateBytes (line.getNumBytesAsUTF8() + 16);

    for (size_t i = 0; i < logical.size(); ++i)
        if (! isDirectionalMark ((juce::juce_wchar) visual[i]))
            shown += (juce::juce_wchar) visual[i];

    return shown;
}
} // namespace

bool ReadingOrder::hasRightToLeft (const juce::String& text)
{
    for (auto p = text.getCharPointer(); ! p.isEmpty();)
    {
        const auto type = fribidi_get_bidi_type ((FriBidiChar) p.getAndAdvance());

        // Both tests are needed: right-to-left embedding and override controls have the direction
        // but are not letters.
        if (FRIBIDI_IS_RTL (type) && FRIBIDI_IS_LETTER (type))
            return true;
    }

    return false;
}

// The result is for display only: passing it through again would reorder it a second time.
juce::String ReadingOrder::of (const juce::String& typed)
{
    if (! hasRightToLeft (typed))
        return typed;

    // Each line is a paragraph of its own; the line breaks stay where they were.
    juce::String shown;
    auto start = typed.getCharPointer();

    for (auto p = start;;)
    {
        const auto c = *p;

        // With "ab\ncd", the break flushes "ab" and is then copied itself, and the terminator
        // flushes "cd". In "\r\n" the empty line between the two adds nothing, so both characters
        // survive.
        if (c == 0 || c == '\n' || c == '\r')
        {
            shown += lineInReadingOrder (juce::String (start, p));

            if (c == 0)
                break;

            shown += c;
            start = ++p;
            continue;
        }

        ++p;
    }

    return shown;
}

void ReadingOrder::drawText (juce::Graphics& g, const juce::String& typed, juce::Rectangle<int> area,
                             juce::Justification justification, bool useEllipsesIfTooBig)
{
    g.drawText (of (typed), area, justification, useEllipsesIfTooBig);
}

void ReadingOrder::drawFittedText (juce::Graphics& g, const juce::String& typed, juce::Rectangle<int> area,
                                   juce::Justification justification, int maximumLines, float minimumHorizontalScale)
{
    g.drawFittedText (of (typed), area, justification, maximumLines, minimumHorizontalScale);
}

void ReadingOrder::drawLabel (juce::LookAndFeel& look, juce::Graphics& g, juce::Label& label)
{
    g.fillAll (label.findColour (juce::Label::backgroundColourId));

    // While the label is edited its own text is not drawn, as the editor shows it.
    if (! label.isBeingEdited())
    {
        const auto alpha = label.isEnabled() ? 1.0f : 0.5f;
        const auto font = look.getLabelFont (label);

        g.setColour (label.findColour (juce::Label::textColourId).withMultipliedAlpha (alpha));
        g.setFont (font);

        const auto textArea = look.getLabelBorderSize (label).subtractedFrom (label.getLocalBounds());
        // As many lines as fit are allowed, but at least one: a 40 px area with a 15 px font gives
        // 2.
        drawFittedText (g, label.getText(), textArea, label.getJustificationType(),
                        juce::jmax (1, (int) ((float) textArea.getHeight() / font.getHeight())), label.getMinimumHorizontalScale());

        g.setColour (label.findColour (juce::Label::outlineColourId).withMultipliedAlpha (alpha));
    }
    else if (label.isEnabled())
    {
        g.setColour (label.findColour (juce::Label::outlineColourId));
    }

    g.drawRect (label.getLocalBounds());
}

juce::PopupMenu::Item ReadingOrder::itemInReadingOrder (const juce::PopupMenu::Item& item)
{
    // Only the copy's text is reordered; the caller's item keeps it as typed.
    auto shown = item;
    shown.text = of (item.text);
    return shown;
}
} // namespace zarn
