/*
 * Builds the month box from the shared, deferred list of two-digit items.
 */
namespace zarn
{
MonthBox::MonthBox() : ResettableComboBox (ItemsOnNeed {})
{
    setTextWhenNothingSelected ("MM");
    deferItems (twoDigitItems (12));
}
} // namespace zarn
