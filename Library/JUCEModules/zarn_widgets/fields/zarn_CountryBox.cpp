namespace zarn
{
CountryBox::CountryBox()
    : ResettableComboBox ("None")
{
    static const auto countries = Country::getCountries();

    for (int i = 0; i < countries.size(); ++i)
    {
        auto& name = countries.getReference (i).name;

        if (name.isEmpty())
            continue;

        addItem (name, i + 1);

        if (name == "Spain")
            addSeparator();
    }
}
} // namespace zarn
