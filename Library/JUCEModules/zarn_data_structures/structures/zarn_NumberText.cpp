/*
 * Converts the decimal number at the front of a string by taking the sign off itself, letting
 * std::from_chars read the magnitude and putting the sign back at the end.
 */
#include <charconv>
#include <cmath>

namespace zarn
{
double NumberText::toDouble (const juce::String& text)
{
    const auto utf8 = text.trimStart().toStdString();
    std::string_view s (utf8);
    auto negative = false;

    if (! s.empty() && (s.front() == '+' || s.front() == '-'))
    {
        // from_chars accepts no leading '+', so the sign is taken off by hand.
        negative = s.front() == '-';
        s.remove_prefix (1);
    }

    // Only a decimal number: no "inf", "nan" or white space after the sign.
    if (s.empty() || ! (juce::CharacterFunctions::isDigit (s.front()) || s.front() == '.'))
        return 0.0;

    double value = 0.0;
    const auto [end, error] = std::from_chars (s.data(), s.data() + s.size(), value, std::chars_format::general);

    if (error == std::errc::result_out_of_range)
    {
        // from_chars reports overflow and underflow with the same error and leaves value as it
        // was, so the exponent's sign decides: 1e-400 gives 0, 1e400 gives HUGE_VAL.
        const auto exponent = s.substr (0, (size_t) (end - s.data())).find_first_of ("eE");
        const auto tooSmall = exponent != std::string_view::npos && exponent + 1 < s.size() && s[exponent + 1] == '-';
        value = tooSmall ? 0.0 : HUGE_VAL;
    }
    else if (error != std::errc())
    {
        return 0.0;
    }

    return negative ? -value : value;
}
} // namespace zarn
