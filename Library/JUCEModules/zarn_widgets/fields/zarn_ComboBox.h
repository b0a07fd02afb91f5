#pragma once

namespace zarn
{
/**
    The toolkit's value-backed combo box with a hint shown while nothing is selected.

    A box of many fixed items may defer them: they join the box the first time they are needed
    (its list opens, a key moves its choice, or ensureItems()), so a page of many
    such boxes holds no menu items until one is used. Until then a text set is shown as it is;
    getSelectedId() of this class answers from the deferred items too (through juce::ComboBox it
    sees only the items added), and once the items are there, the one with the shown text is
    selected.
*/
class ComboBox : public ValueBackedComboBox
{
public:
    /** An item added on first need; a separator follows it when asked. */
    struct DeferredItem
    {
        juce::String text;
        int id = 0;
        bool separatorAfter = false;
    };

    /** Shared by every box that offers the same items. */
    using DeferredItems = std::vector<DeferredItem>;

    /** The text is the hint shown while the box is empty, such as "DD" or "YYYY". */
    explicit ComboBox (const juce::String& textWhenNothingSelected = {});
    ~ComboBox() override;

    /** Adds the deferred items unless they are there: code that reads the box's items (their
        number, ids or texts) or selects one by id calls it first. */
    void ensureItems();

    /** The items not added yet (null when there are none left). */
    const DeferredItems* getDeferredItems() const noexcept { return deferredItems.get(); }

    /** Adds the items after those the box has, the first time they are needed; items deferred
        before and not added yet are replaced. */
    void deferItems (std::shared_ptr<const DeferredItems> items);

    /** The id of the item with the shown text, the items not added yet included (0 if none). */
    int getSelectedId() const;

    /** Selects the item with the id, adding the deferred items first when it is one of them;
        an id no item has (0 among them) empties the box, as juce::ComboBox does. */
    void setSelectedId (int newItemId, juce::NotificationType notification = juce::sendNotificationAsync);

    /** Removes the items, those not added yet too, and empties the box. */
    void clear (juce::NotificationType notification = juce::sendNotificationAsync);

    void showPopup() override;
    bool keyPressed (const juce::KeyPress& key) override;

private:
    const DeferredItem* findDeferredItem (int id) const noexcept;

    std::shared_ptr<const DeferredItems> deferredItems;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ComboBox)
};
} // namespace zarn
