#pragma once

namespace zarn
{
/** Month: "None", then "01" to "12" with ids 1 to 12 (added on first need); hint "MM". */
class MonthBox : public ResettableComboBox
{
public:
    MonthBox();

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MonthBox)
};
} // namespace zarn
