/*
 * Offers the seconds 0 to 59 under ids 1 to 60; id 0 means no selection.
 */
namespace zarn
{
SecondBox::SecondBox()
{
    setTextWhenNothingSelected ("SS");

    for (int i = 0; i <= 59; ++i)
        addItem (juce::String (i) + unitSuffix, i + 1);
}

juce::String SecondBox::getNumberText() const
{
    return getText().removeCharacters (unitSuffix);
}
} // namespace zarn
