#pragma once

#include "zarn_ResettableComboBox.h"

/** Hours 0 to 24 ("0 hrs" ... "24 hrs", ids 1 to 25), hint "HH". */
class HourBox : public ResettableComboBox
{
public:
    HourBox();
};

/** Minutes 0 to 59 ("0 min" ... "59 min", ids 1 to 60), hint "MM". */
class MinuteBox : public ResettableComboBox
{
public:
    MinuteBox();
};

/** Seconds 0 to 59 ("0 sec" ... "59 sec", ids 1 to 60), hint "SS". */
class SecondBox : public ResettableComboBox
{
public:
    SecondBox();
};
