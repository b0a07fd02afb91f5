/*
 * Rebuilds the deferred day items for a month's length while the shown day stays.
 */
namespace zarn
{
DayBox::DayBox() : ResettableComboBox (ItemsOnNeed {})
{
    setTextWhenNothingSelected ("DD");
    setNumberOfDays (31);
}

void DayBox::setNumberOfDays (int n)
{
    clear (juce::dontSendNotification);
    deferItems (twoDigitItems (n));
}

void DayBox::setDaysForMonth (int month)
{
    auto dayText = getText();

    if (month == 2)
        setNumberOfDays (29);
    else if (month == 4 || month == 6 || month == 9 || month == 11)
        setNumberOfDays (30);
    else
        setNumberOfDays (31);

    // The refill emptied the box; a shown "31" stays as text even in month 2.
    setText (dayText, juce::sendNotificationAsync);
}
} // namespace zarn
