/*
 * Offers the minutes 0 to 59 under ids 1 to 60; id 0 means no selection.
 */
namespace zarn
{
MinuteBox::MinuteBox()
{
    setTextWhenNothingSelected ("MM");

    for (int i = 0; i <= 59; ++i)
        addItem (juce::String (i) + unitSuffix, i + 1);
}

juce::String MinuteBox::getNumberText() const
{
    return getText().removeCharacters (unitSuffix);
}
} // namespace zarn
