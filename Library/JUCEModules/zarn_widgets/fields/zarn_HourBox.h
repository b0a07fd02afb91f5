#pragma once

namespace zarn
{
/** Hours: "None", then 0 to 24 each followed by " hrs"; hint "HH". */
class HourBox : public ResettableComboBox
{
public:
    HourBox();

    /** The shown text without the characters of " hrs" ("12 hrs" gives "12"). */
    juce::String getNumberText() const;

    static constexpr const char* unitSuffix = " hrs";

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HourBox)
};
} // namespace zarn
