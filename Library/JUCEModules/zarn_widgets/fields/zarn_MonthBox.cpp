namespace zarn
{
namespace
{
/** "None" and the months "01" to "12", shared by every box that is alive. Message thread. */
std::shared_ptr<const ComboBox::DeferredItems> monthItems()
{
    static std::weak_ptr<const ComboBox::DeferredItems> shared;
    auto items = shared.lock();

    if (items == nullptr)
    {
        auto months = std::make_shared<ComboBox::DeferredItems>();
        months->push_back (ResettableComboBox::resetItem());

        for (int month = 1; month <= 12; ++month)
            months->push_back ({ juce::String (month).paddedLeft ('0', 2), month });

        shared = items = std::move (months);
    }

    return items;
}
} // namespace

MonthBox::MonthBox() : ResettableComboBox (ItemsOnNeed {})
{
    setTextWhenNothingSelected ("MM");
    deferItems (monthItems());
}
} // namespace zarn
