#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/**
    A drop-down box whose first item, the reset item, puts the box back to no selection when
    the user picks it: every listener, the box's own first, then hears that nothing is chosen.
*/
class ResettableComboBox : public juce::ComboBox
{
public:
    /** Adds the reset item when the text is not empty. */
    explicit ResettableComboBox (const juce::String& resetText);
    ~ResettableComboBox() override;

    /** Adds the reset item again, after the items were cleared. */
    void addResetItem();

    /** The reset item's id: the largest 32-bit value, never 0 (no selection). */
    static constexpr int resetItemId = 2147483647;

private:
    struct ResetListener : public juce::ComboBox::Listener
    {
        void comboBoxChanged (juce::ComboBox* box) override;
    };

    juce::String resetText;
    ResetListener resetListener;
};
