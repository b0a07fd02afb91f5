namespace zarn
{
YearBox::YearBox()
{
    setTextWhenNothingSelected ("YYYY");

    auto id = 1;

    for (auto year = juce::Time::getCurrentTime().getYear(); year >= firstYear; --year)
        addItem (juce::String (year).paddedLeft ('0', 4), id++);
}
} // namespace zarn
