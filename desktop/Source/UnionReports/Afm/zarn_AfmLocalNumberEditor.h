#pragma once

#include <zarn_widgets/zarn_widgets.h>

namespace zarn
{
/**
    The AFM local: "47 (Los Angeles)", "257 (Nashville)" or "Other", where "Other" opens the box
    for a number of up to 20 digits. Its value holds the text shown: an item's text or the typed
    digits. A stored text that is no item is shown as it is, with no item selected.
*/
class AfmLocalNumberEditor : public juce::Component, private juce::Value::Listener
{
public:
    AfmLocalNumberEditor();
    ~AfmLocalNumberEditor() override;

    /** The value the studio panel binds to the form. */
    juce::Value& getValueObject() noexcept { return value; }

    /** Empties the value. */
    void clear();

    juce::ComboBox& getComboBox() noexcept { return comboBox; }

    void resized() override;

    static constexpr int otherItemId = 3;
    static constexpr int maxDigits = 20;

private:
    void valueChanged (juce::Value&) override;
    void choiceChanged();

    juce::ComboBox comboBox;
    juce::Value value { juce::var (juce::String()) };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AfmLocalNumberEditor)
};
} // namespace zarn
