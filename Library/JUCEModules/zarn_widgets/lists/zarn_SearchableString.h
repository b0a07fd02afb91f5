#pragma once

namespace zarn
{
/** A plain string as a searchable item; it is also its display text. */
class SearchableString : public SearchableListBoxItem
{
public:
    SearchableString() = default;
    explicit SearchableString (const juce::String& text) : string (text) {}

    bool matches (const juce::String& query) const override;
    juce::String getDisplayText() const override { return string; }
    void setFromText (const juce::String& text) override { string = text; }

    juce::String string;
};
} // namespace zarn
