/*
 * Steps a digits-only text up or down by one with two arrow buttons. Each step parses the current
 * text afresh into 64 bits, changes the number and writes it back clamped to the int range, so no
 * separate number is kept that could drift from the text. The layout stacks the arrows at the
 * right edge.
 */
namespace zarn
{
IntegerEditor::IntegerEditor()
    : OrvaneTextEditor (false, 16.0f),
      upButton (WidgetIcons::upChevronSvg, WidgetIcons::upChevronSvg, WidgetIcons::upChevronSvg, true),
      downButton (WidgetIcons::downChevronSvg, WidgetIcons::downChevronSvg, WidgetIcons::downChevronSvg, true)
{
    setInputFilter (new juce::TextEditor::LengthAndCharacterRestriction (0, "0123456789"), true);

    for (auto* arrow : { &upButton, &downButton })
    {
        addAndMakeVisible (*arrow);
        arrow->setColour (juce::DrawableButton::backgroundColourId, Palette::transparentWhite);
    }

    upButton.onClick = [this] { stepUp(); };
    downButton.onClick = [this] { stepDown(); };
}

IntegerEditor::~IntegerEditor() = default;

juce::int64 IntegerEditor::parseLeadingInteger (const juce::String& text)
{
    auto t = text.getCharPointer();

    while (juce::CharacterFunctions::isWhitespace (*t))
        ++t;

    bool negative = false;

    if (*t == '-' || *t == '+')
        negative = (t.getAndAdvance() == '-');

    juce::int64 value = 0;
    constexpr auto limit = std::numeric_limits<juce::int64>::max();

    for (; juce::CharacterFunctions::isDigit (*t); ++t)
    {
        const auto digit = (juce::int64) (*t - '0');
        // Saturates before multiplying, so nothing overflows: 922337203685477580 followed by 7
        // gives exactly the limit, followed by 8 it is held there, as it is for further digits.
        value = value > (limit - digit) / 10 ? limit : value * 10 + digit;
    }

    return negative ? -value : value;
}

namespace
{
juce::String clampedToInt (juce::int64 value)
{
    return juce::String ((int) juce::jlimit ((juce::int64) std::numeric_limits<int>::min(),
                                             (juce::int64) std::numeric_limits<int>::max(), value));
}
} // namespace

// Both arrows change the text without a change notification; the text value still follows.
void IntegerEditor::stepUp()
{
    const auto n = parseLeadingInteger (getText());
    // At the 64-bit limit adding one would overflow, so n is kept; 2147483647 stays put through
    // the clamp.
    setText (clampedToInt (n < std::numeric_limits<juce::int64>::max() ? n + 1 : n), false);
}

void IntegerEditor::stepDown()
{
    const auto n = parseLeadingInteger (getText());
    // Text 5 gives 4; 1, 0 and an empty text give 1.
    setText (clampedToInt (n > 1 ? n - 1 : 1), false);
}

void IntegerEditor::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();

    const auto a = juce::jmin (juce::jmin (w / 2, 20), w);
    const auto x = w - a + 1;
    const auto arrowWidth = juce::jmax (0, a - 2);
    const auto areaHeight = juce::jmax (0, h - 2);
    const auto half = areaHeight / 2;
    // At height 25 the area of 23 splits into 11 and 12; both arrows get 11, leaving row 12 free
    // between them.
    const auto d = juce::jmin (areaHeight - half, half);

    upButton.setBounds (x, 1, arrowWidth, half);
    downButton.setBounds (x, 1 + areaHeight - d, arrowWidth, d);

    OrvaneTextEditor::resized();
}
} // namespace zarn
