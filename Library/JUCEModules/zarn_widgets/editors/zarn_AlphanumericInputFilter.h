#pragma once

namespace zarn
{
/** Lets through letters A to Z in both cases, digits and the extra characters given, up to a
    maximum length of the whole text (0 or less: no limit). */
class AlphanumericInputFilter : public juce::TextEditor::LengthAndCharacterRestriction
{
public:
    static constexpr const char* alphanumericCharacters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

    AlphanumericInputFilter (int maximumLength, const juce::String& extraCharacters);
    ~AlphanumericInputFilter() override;

    int getMaximumLength() const noexcept { return maximumLength; }
    const juce::String& getAllowedCharacters() const noexcept { return allowedCharacters; }

private:
    // The base keeps its own copies private.
    int maximumLength;
    juce::String allowedCharacters;
};
} // namespace zarn
