/*
 * Converts single values between the texts of the data model and the cloud JSON, in both
 * directions. The setters each write one property into an object the caller owns, and most of them
 * turn an empty text into null. The readers accept values of differing JSON types and bring them
 * into one text form. leadingInteger does the number parsing for setIntOrNull, and splitDate
 * decides whether setDateFromJson stores its date. No state is kept between calls, so their order
 * does not matter.
 */
namespace zarn::CloudJson
{
juce::int64 leadingInteger (const juce::String& text)
{
    auto p = text.getCharPointer();

    while (p.isWhitespace())
        ++p;

    bool negative = false;

    if (*p == '-' || *p == '+')
    {
        negative = *p == '-';
        ++p;
    }

    constexpr auto limit = std::numeric_limits<juce::int64>::max();
    juce::int64 value = 0;

    for (; *p >= '0' && *p <= '9'; ++p)
    {
        const auto digit = (juce::int64) (*p - '0');
        // The limit is tested before multiplying, so the product cannot overflow. With
        // 922337203685477580 read so far, a 7 still fits and gives exactly the maximum, while an 8
        // saturates. Once at the limit, further digits keep it there.
        value = value > (limit - digit) / 10 ? limit : value * 10 + digit;
    }

    // Negation cannot overflow because value is at most limit; the lowest result is therefore
    // -limit, one above the 64-bit minimum.
    return negative ? -value : value;
}

void setTextOrNull (juce::DynamicObject& object, const juce::Identifier& key, const juce::String& text, bool nullWhenEmpty)
{
    object.setProperty (key, text.isEmpty() && nullWhenEmpty ? juce::var() : juce::var (text));
}

void setIntOrNull (juce::DynamicObject& object, const juce::Identifier& key, const juce::String& text, bool nullWhenEmpty)
{
    if (text.isEmpty() && nullWhenEmpty)
    {
        object.setProperty (key, juce::var());
        return;
    }

    // Clamping happens in 64 bits before the cast, so "3000000000" is written as 2147483647
    // instead of wrapping to a negative number.
    const auto value = juce::jlimit ((juce::int64) std::numeric_limits<int>::min(),
                                     (juce::int64) std::numeric_limits<int>::max(),
                                     leadingInteger (text));
    object.setProperty (key, (int) value);
}

void setNumberOrNull (juce::DynamicObject& object, const juce::Identifier& key, const juce::String& text)
{
    if (text.isEmpty())
        object.setProperty (key, juce::var());
    else
        object.setProperty (key, (double) (float) NumberText::toDouble (text));
}

void setDateOrNull (juce::DynamicObject& object, const juce::Identifier& key, const juce::String& text)
{
    object.setProperty (key, text.isEmpty() ? juce::var() : juce::var (RinText::normaliseDate (text)));
}

void setYesFlag (juce::DynamicObject& object, const juce::Identifier& key, const juce::String& text)
{
    // The comparison is case-sensitive: "yes" and "true" both write false.
    object.setProperty (key, text == "Yes");
}

juce::var commaListToJson (const juce::String& text)
{
    // Without this exit an empty text would give an empty array instead of null.
    if (text.isEmpty())
        return {};

    juce::StringArray pieces;
    // Empty pieces and spaces survive the cut: a, b,,c becomes "a", " b", "" and "c".
    pieces.addTokens (text, ",", "\"");

    juce::Array<juce::var> items;

    for (const auto& piece : pieces)
        items.add (piece);

    return items;
}

juce::String currentTimeText()
{
    return juce::Time::getCurrentTime().toISO8601 (true);
}

juce::String joinArray (const juce::var& value)
{
    if (const auto* items = value.getArray())
    {
        juce::StringArray texts;

        for (const auto& item : *items)
            texts.add (item.toString());

        return texts.joinIntoString (", ");
    }

    return value.toString();
}

juce::String percentText (const juce::var& value)
{
    double number = 0.0;

    // Numeric texts and JSON numbers are both accepted. Void values, arrays and objects match
    // neither branch and leave number at 0.
    if (value.isString())
        number = NumberText::toDouble (value.toString());
    else if (value.isInt() || value.isInt64() || value.isDouble() || value.isBool())
        number = (double) value;

    // "%g" prints at most six significant digits, so the float nearest 33.3333 prints as "33.3333"
    // without the noise of its binary form.
    const auto single = (float) number;
    char buffer[64] = {};
    std::snprintf (buffer, sizeof (buffer), "%g", (double) single);
    juce::String text (buffer);

    const auto dot = text.lastIndexOfChar ('.');

    if (dot < 0)
        return text + ".00";

    // Decimals after the second are cut, not rounded, and a single one is padded: "66.6667" gives
    // "66.66" and "12.5" gives "12.50".
    return text.substring (0, dot + 1) + text.substring (dot + 1, dot + 3).paddedRight ('0', 2);
}

juce::StringArray splitDate (const juce::String& text)
{
    juce::StringArray pieces;
    pieces.addTokens (text, "-", "\"");
    return pieces;
}

void setDateFromJson (juce::CachedValue<juce::String>& target, const juce::var& object, const juce::Identifier& key)
{
    const auto text = object.getProperty (key, {}).toString();

    if (text.isEmpty())
        return;

    // A text without "T" comes back whole, so plain dates and timestamps take the same path:
    // "2024-05-01T10:00:00" and "2024-05-01" both store "2024-05-01", while "2024-05" leaves the
    // target alone.
    const auto date = text.upToFirstOccurrenceOf ("T", false, false);

    if (splitDate (date).size() == 3)
        target = date;
}
} // namespace zarn::CloudJson
