#pragma once

namespace zarn
{
/**
    A combo box whose first item (such as "None") clears the selection when chosen, so the value
    becomes the empty text, never the reset text. An empty reset text means no reset item.
*/
class ResettableComboBox : public ComboBox
{
public:
    /** Clears its box when the reset item is chosen. */
    class ResetListener : public juce::ComboBox::Listener
    {
    public:
        void comboBoxChanged (juce::ComboBox* comboBox) override;
    };

    explicit ResettableComboBox (const juce::String& resetText = "None");
    ~ResettableComboBox() override;

    /** Starts a box with the reset text "None" and no items: all of them, the reset item first
        (see resetItem()), are deferred. */
    struct ItemsOnNeed
    {
    };

    explicit ResettableComboBox (ItemsOnNeed);

    static constexpr int resetItemId = 2147483647;

    static int getResetItemId() noexcept { return resetItemId; }
    const juce::String& getResetText() const noexcept { return resetText; }

    /** Adds the reset item (again); boxes that clear and refill their items call it first. */
    void addResetItem();

    /** The reset item of a box made with ItemsOnNeed, first in its deferred items. */
    static DeferredItem resetItem() { return { "None", resetItemId }; }

    /** The reset item, then "01" to the two-digit n with the ids 1 to n (the days of a month, the
        months): made once for each n and shared by every box that is alive. Message thread. */
    static std::shared_ptr<const DeferredItems> twoDigitItems (int n);

    /** A value of the reset text clears the box (and so the value), also while the reset item
        is not added yet. */
    void valueChanged (juce::Value& value) override;

private:
    juce::String resetText;
    ResetListener resetListener;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ResettableComboBox)
};
} // namespace zarn
