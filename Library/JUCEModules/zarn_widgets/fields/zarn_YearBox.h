#pragma once

namespace zarn
{
/** Year: "None", then the current year and every year before it down to 1878 (added on first
    need); hint "YYYY". */
class YearBox : public ResettableComboBox
{
public:
    YearBox();

    static constexpr int firstYear = 1878;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (YearBox)
};
} // namespace zarn
