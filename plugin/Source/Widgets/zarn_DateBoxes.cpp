/*
 * Fills the day, month and year lists; the day list alone is rebuilt later, to fit the month and
 * year.
 */
#include "zarn_DateBoxes.h"

DayBox::DayBox() : ResettableComboBox ("None")
{
    setTextWhenNothingSelected ("DD");
    setNumberOfDays (31);
}

void DayBox::setNumberOfDays (int count)
{
    // Clearing removes the reset item too, so it is added again before the days.
    clear (juce::dontSendNotification);
    addResetItem();

    for (int day = 1; day <= count; ++day)
        addItem (juce::String (day).paddedLeft ('0', 2), day);
}

int DayBox::daysIn (int month, int year)
{
    if (month == 2)
    {
        // Year 0 counts as leap, so 29 can be chosen before a year is; 2000 is leap, 1900 is not.
        const bool leap = year == 0 || (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        return leap ? 29 : 28;
    }

    return (month == 4 || month == 6 || month == 9 || month == 11) ? 30 : 31;
}

void DayBox::updateDays (int month, int year)
{
    const auto chosen = getText();
    const auto count = daysIn (month, year);
    setNumberOfDays (count);

    // With 31 chosen, April (30 days) leaves the box empty, while 15 is put back.
    if (chosen.isNotEmpty() && chosen.getIntValue() <= count)
        setText (chosen, juce::sendNotificationAsync);
}

MonthBox::MonthBox() : ResettableComboBox ("None")
{
    setTextWhenNothingSelected ("MM");

    for (int month = 1; month <= 12; ++month)
        addItem (juce::String (month).paddedLeft ('0', 2), month);
}

YearBox::YearBox() : ResettableComboBox ("None")
{
    setTextWhenNothingSelected ("YYYY");
    const auto currentYear = juce::Time::getCurrentTime().formatted ("%Y").getIntValue();
    // Ids are list positions counted from the current year, so the same id means another year
    // later on.
    int id = 1;

    for (int year = currentYear; year >= 1878; --year)
        addItem (juce::String (year), id++);
}
