namespace zarn
{
namespace
{
/** "None" and the country items, shared by every box that is alive. Message thread. */
std::shared_ptr<const ComboBox::DeferredItems> countryItems()
{
    static std::weak_ptr<const ComboBox::DeferredItems> shared;
    auto items = shared.lock();

    if (items == nullptr)
    {
        const auto& countries = Country::getCountries();
        auto list = std::make_shared<ComboBox::DeferredItems>();
        list->push_back (ResettableComboBox::resetItem());

        for (int i = 0; i < countries.size(); ++i)
        {
            const auto& name = countries.getReference (i).name;

            if (name.isNotEmpty())
                list->push_back ({ name, i + 1, name == "Spain" });
        }

        shared = items = std::move (list);
    }

    return items;
}
} // namespace

CountryBox::CountryBox()
    : ResettableComboBox (ItemsOnNeed {})
{
    deferItems (countryItems());
}
} // namespace zarn
