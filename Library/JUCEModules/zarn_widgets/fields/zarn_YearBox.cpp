namespace zarn
{
namespace
{
/** The year texts from this year down to the first, made once a year: every box's items share
    these strings instead of each making its own. Built and read on the message thread. */
const juce::StringArray& yearTexts (int thisYear)
{
    static juce::StringArray texts;
    static int builtFor = 0;

    if (builtFor != thisYear)
    {
        texts.clearQuick();

        for (auto year = thisYear; year >= YearBox::firstYear; --year)
            texts.add (juce::String (year).paddedLeft ('0', 4));

        builtFor = thisYear;
    }

    return texts;
}
} // namespace

YearBox::YearBox()
{
    setTextWhenNothingSelected ("YYYY");

    auto id = 1;

    for (const auto& text : yearTexts (juce::Time::getCurrentTime().getYear()))
        addItem (text, id++);
}
} // namespace zarn
