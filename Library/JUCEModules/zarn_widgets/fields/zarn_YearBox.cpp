namespace zarn
{
namespace
{
/** "None" and the years from this year down to the first, made once a year and shared by every box that
    is alive: their items share these strings instead of each making its own. Message thread. */
std::shared_ptr<const ComboBox::DeferredItems> yearItems (int thisYear)
{
    static std::weak_ptr<const ComboBox::DeferredItems> shared;
    static int builtFor = 0;
    auto items = shared.lock();

    if (items == nullptr || builtFor != thisYear)
    {
        auto years = std::make_shared<ComboBox::DeferredItems>();
        years->push_back (ResettableComboBox::resetItem());
        auto id = 1;

        for (auto year = thisYear; year >= YearBox::firstYear; --year)
            years->push_back ({ juce::String (year).paddedLeft ('0', 4), id++ });

        shared = items = std::move (years);
        builtFor = thisYear;
    }

    return items;
}
} // namespace

YearBox::YearBox() : ResettableComboBox (ItemsOnNeed {})
{
    setTextWhenNothingSelected ("YYYY");
    deferItems (yearItems (juce::Time::getCurrentTime().getYear()));
}
} // namespace zarn
