#pragma once

namespace zarn
{
/** Checks International Standard Musical Work Codes ("T-061.692.780-0" or "T0616927800"). */
class IswcValidator
{
public:
    /** True when the text without "-" and "." is "T" and ten digits with a correct check digit. */
    static bool isValid (const juce::String& iswc);

    /** The check-digit test on a cleaned ISWC ("T" and ten digits). */
    static bool hasValidCheckDigit (const juce::String& iswc);

private:
    IswcValidator() = delete;
};
} // namespace zarn
