/*
 * Joins the fixed alphanumeric set with the extra characters, for the base that filters and for
 * the copy the getter returns.
 */
namespace zarn
{
AlphanumericInputFilter::AlphanumericInputFilter (int maximumLength_, const juce::String& extraCharacters)
    : juce::TextEditor::LengthAndCharacterRestriction (maximumLength_, alphanumericCharacters + extraCharacters),
      maximumLength (maximumLength_),
      allowedCharacters (alphanumericCharacters + extraCharacters)
{
}

AlphanumericInputFilter::~AlphanumericInputFilter() = default;
} // namespace zarn
