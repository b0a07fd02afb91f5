#pragma once

namespace zarn
{
/** Minutes: "None", then 0 to 59 each followed by " min"; hint "MM". */
class MinuteBox : public ResettableComboBox
{
public:
    MinuteBox();

    /** The shown text without the characters of " min" ("12 min" gives "12"). */
    juce::String getNumberText() const;

    static constexpr const char* unitSuffix = " min";

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MinuteBox)
};
} // namespace zarn
