#pragma once

namespace zarn
{
/** Day of month: "None", then "01" to "31" (29 or 30 after setDaysForMonth), added on first
    need; hint "DD". */
class DayBox : public ResettableComboBox
{
public:
    DayBox();

    /** Replaces the items with the reset item and "01" to the two-digit n, added on first need. */
    void setNumberOfDays (int n);

    /** Refills with the days of that month (February 29), keeping the shown day text. */
    void setDaysForMonth (int month);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DayBox)
};
} // namespace zarn
