#pragma once

namespace zarn
{
/** A searchable list of texts, such as the names of the saved participant profiles. */
class SearchableStringBox : public SearchableListBox<SearchableString>
{
public:
    explicit SearchableStringBox (bool withCloseButton = false);

    /** Called with the chosen text. */
    std::function<void (const juce::String&)> onStringSelected;

    /** Replaces the items; does not search again. */
    void setStrings (const juce::StringArray& strings);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SearchableStringBox)
};
} // namespace zarn
