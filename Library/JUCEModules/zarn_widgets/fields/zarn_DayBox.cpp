namespace zarn
{
namespace
{
/** "None" and the days "01" to the two-digit n, made once for each n and shared by every box
    that is alive. Message thread. */
std::shared_ptr<const ComboBox::DeferredItems> dayItems (int n)
{
    static std::map<int, std::weak_ptr<const ComboBox::DeferredItems>> shared;
    auto& cached = shared[n];
    auto items = cached.lock();

    if (items == nullptr)
    {
        auto days = std::make_shared<ComboBox::DeferredItems>();
        days->push_back (ResettableComboBox::resetItem());

        for (int day = 1; day <= n; ++day)
            days->push_back ({ juce::String (day).paddedLeft ('0', 2), day });

        cached = items = std::move (days);
    }

    return items;
}
} // namespace

DayBox::DayBox() : ResettableComboBox (ItemsOnNeed {})
{
    setTextWhenNothingSelected ("DD");
    setNumberOfDays (31);
}

void DayBox::setNumberOfDays (int n)
{
    clear (juce::dontSendNotification);
    deferItems (dayItems (n));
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

    setText (dayText, juce::sendNotificationAsync);
}
} // namespace zarn
