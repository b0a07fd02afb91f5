#pragma once

namespace zarn
{
/**
    One entry of a DDEX vocabulary: the allowed value written to RIN files, the name shown to
    the user, the category under which screens group it and the DDEX allowed-value set of the
    value (empty in the RIN 1.0 vocabulary).

    A default-constructed record has four empty texts; every vocabulary search returns it when
    nothing matches. A moved-from record is left with four empty texts.
*/
struct DdexValue
{
    DdexValue() = default;

    /** Makes an entry of the current DDEX table. Note the argument order: category first. */
    DdexValue (juce::String categoryToUse,
               juce::String allowedValueSetToUse,
               juce::String displayNameToUse,
               juce::String valueToUse);

    /** Makes an entry of the RIN 1.0 vocabulary, which has no allowed-value set. */
    DdexValue (juce::String categoryToUse, juce::String displayNameToUse, juce::String valueToUse);

    DdexValue (const DdexValue&) = default;
    DdexValue (DdexValue&&) noexcept = default;
    DdexValue& operator= (const DdexValue&) = default;
    DdexValue& operator= (DdexValue&&) noexcept = default;

    /** True when all four texts are empty, i.e. the "not found" result of a search. */
    bool isEmpty() const noexcept;

    bool operator== (const DdexValue& other) const noexcept;
    bool operator!= (const DdexValue& other) const noexcept;

    juce::String value;
    juce::String displayName;
    juce::String category;
    juce::String allowedValueSet;
};
} // namespace zarn
