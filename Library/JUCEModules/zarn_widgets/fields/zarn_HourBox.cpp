/*
 * Offers the hours 0 to 24 under ids 1 to 25, since id 0 means no selection.
 */
namespace zarn
{
HourBox::HourBox()
{
    setTextWhenNothingSelected ("HH");

    for (int i = 0; i <= 24; ++i)
        addItem (juce::String (i) + unitSuffix, i + 1);
}

juce::String HourBox::getNumberText() const
{
    return getText().removeCharacters (unitSuffix);
}
} // namespace zarn
