#pragma once

namespace zarn
{
/** Seconds: "None", then 0 to 59 each followed by " sec"; hint "SS". */
class SecondBox : public ResettableComboBox
{
public:
    SecondBox();

    /** The shown text without the characters of " sec" ("12 sec" gives "12"). */
    juce::String getNumberText() const;

    static constexpr const char* unitSuffix = " sec";

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SecondBox)
};
} // namespace zarn
