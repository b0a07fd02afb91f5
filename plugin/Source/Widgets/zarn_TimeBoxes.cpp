/*
 * Fills the three boxes through one helper.
 */
#include "zarn_TimeBoxes.h"

namespace
{
void fill (ResettableComboBox& box, const char* hint, int last, const char* unit)
{
    box.setTextWhenNothingSelected (hint);

    // Ids are one above the number because id 0 means no selection: "0 min" has id 1.
    for (int number = 0; number <= last; ++number)
        box.addItem (juce::String (number) + " " + unit, number + 1);
}
} // namespace

HourBox::HourBox() : ResettableComboBox ("None") { fill (*this, "HH", 24, "hrs"); }
MinuteBox::MinuteBox() : ResettableComboBox ("None") { fill (*this, "MM", 59, "min"); }
SecondBox::SecondBox() : ResettableComboBox ("None") { fill (*this, "SS", 59, "sec"); }
