namespace zarn
{
MonthBox::MonthBox()
{
    setTextWhenNothingSelected ("MM");

    for (int month = 1; month <= 12; ++month)
        addItem (juce::String (month).paddedLeft ('0', 2), month);
}
} // namespace zarn
