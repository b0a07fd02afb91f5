#pragma once

namespace zarn
{
/** Checks Global Release Identifiers ("A1-2425G-ABC1234002-M" or "A12425GABC1234002M"). */
class GridValidator
{
public:
    /** True when the text without hyphens is "A1" and 16 letters or digits whose last is a
        correct check character. Letters after "A1" may be of either case. */
    static bool isValid (const juce::String& grid);

    /** The code as it is stored: its 18 characters without hyphens, letters in capitals; empty
        when the text is no valid GRid. */
    static juce::String normalise (const juce::String& grid);

    /** The ISO/IEC 7064 MOD 37,36 test over a whole cleaned GRid, check character included;
        letters count as their capitals. */
    static bool hasValidCheckCharacter (const juce::String& grid);

private:
    GridValidator() = delete;
};
} // namespace zarn
