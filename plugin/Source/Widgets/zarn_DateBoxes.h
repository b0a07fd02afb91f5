#pragma once

#include "zarn_ResettableComboBox.h"

/** The days 01 to N (ids 1 to N), hint "DD"; N is 31 until the month and year say otherwise. */
class DayBox : public ResettableComboBox
{
public:
    DayBox();

    /** Lists the days 01 to N anew, with no selection and no notification. */
    void setNumberOfDays (int count);

    /** Lists the days of the month (0: none chosen) of the year (0: none chosen), keeping the
        chosen day when the month has it. */
    void updateDays (int month, int year);

    /** The number of days listed for a month and year (29 in February of no year). */
    static int daysIn (int month, int year);
};

/** The months 01 to 12 (ids 1 to 12), hint "MM". */
class MonthBox : public ResettableComboBox
{
public:
    MonthBox();
};

/** The years from the current one down to 1878, newest first (ids 1, 2, ...), hint "YYYY". */
class YearBox : public ResettableComboBox
{
public:
    YearBox();
};
