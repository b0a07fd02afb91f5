#pragma once

namespace zarn
{
/** The toolkit's value-backed combo box with a hint shown while nothing is selected. */
class ComboBox : public ValueBackedComboBox
{
public:
    /** The text is the hint shown while the box is empty, such as "DD" or "YYYY". */
    explicit ComboBox (const juce::String& textWhenNothingSelected = {});

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ComboBox)
};
} // namespace zarn
