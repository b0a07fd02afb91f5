#pragma once

namespace zarn
{
/** A searchable list of texts, such as the names of the saved participant profiles. */
class SearchableStringBox : public SearchableListBox<SearchableString>
{
public:
    explicit SearchableStringBox (bool withCloseButton = false);

    /** A box searching the texts, or nullptr when there is nothing to search. */
    static std::unique_ptr<SearchableStringBox> create (const juce::StringArray& strings, bool withCloseButton = false);

    /** Called with the chosen text. */
    std::function<void (const juce::String&)> onStringSelected;

    /** Called when the user gives the search up: the focus left without a choice, or the close
        button was clicked. The owner may delete the box from inside it. */
    std::function<void()> onDismiss;

    /** Replaces the items; does not search again. */
    void setStrings (const juce::StringArray& strings);

private:
    void dismiss();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SearchableStringBox)
};
} // namespace zarn
