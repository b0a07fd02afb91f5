/*
 * Builds and compares vocabulary records, with all four texts counting equally in the comparison
 * and in the emptiness test.
 */
namespace zarn
{
// All the parameters are strings, so swapped arguments still compile; the initialisers follow the
// member order, not the parameter order.
DdexValue::DdexValue (juce::String categoryToUse,
                      juce::String allowedValueSetToUse,
                      juce::String displayNameToUse,
                      juce::String valueToUse)
    : value (std::move (valueToUse)),
      displayName (std::move (displayNameToUse)),
      category (std::move (categoryToUse)),
      allowedValueSet (std::move (allowedValueSetToUse))
{
}

DdexValue::DdexValue (juce::String categoryToUse, juce::String displayNameToUse, juce::String valueToUse)
    : value (std::move (valueToUse)),
      displayName (std::move (displayNameToUse)),
      category (std::move (categoryToUse))
{
}

bool DdexValue::isEmpty() const noexcept
{
    // One non-empty text is enough to make a record count as found, so a record holding only a
    // category is not empty.
    return value.isEmpty() && displayName.isEmpty() && category.isEmpty() && allowedValueSet.isEmpty();
}

bool DdexValue::operator== (const DdexValue& other) const noexcept
{
    return value == other.value
        && displayName == other.displayName
        && category == other.category
        && allowedValueSet == other.allowedValueSet;
}

bool DdexValue::operator!= (const DdexValue& other) const noexcept
{
    return ! operator== (other);
}
} // namespace zarn
