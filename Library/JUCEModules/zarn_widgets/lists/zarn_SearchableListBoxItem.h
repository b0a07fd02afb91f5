#pragma once

namespace zarn
{
/** An item that a SearchableListBox can search, show and rebuild from its shown text. */
class SearchableListBoxItem
{
public:
    virtual ~SearchableListBoxItem() = default;

    /** True when the item is offered for the query (an empty query matches every item). */
    virtual bool matches (const juce::String& query) const = 0;

    /** The text shown in the drop-down list. */
    virtual juce::String getDisplayText() const = 0;

    /** Makes the item the one that the given display text stands for. */
    virtual void setFromText (const juce::String& text) = 0;
};
} // namespace zarn
