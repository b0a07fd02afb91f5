#pragma once

namespace zarn
{
/** A DDEX role or instrument as a searchable item, shown as "Alpen Horn – Brass". */
class SearchableRole : public SearchableListBoxItem
{
public:
    SearchableRole() = default;
    explicit SearchableRole (const DdexValue& value);

    /** " – ": a space, an en dash and a space. */
    static const juce::String& getSeparator();

    /** detail + separator + category, or the empty text when the category is empty. */
    static juce::String getRoleDisplayText (const juce::String& category, const juce::String& detail);

    bool matches (const juce::String& query) const override;
    juce::String getDisplayText() const override;

    /** Finds the role named by "name – category" (exact names); an empty value when none is. */
    void setFromText (const juce::String& text) override;

    DdexValue role;
    juce::String displayText;
};
} // namespace zarn
