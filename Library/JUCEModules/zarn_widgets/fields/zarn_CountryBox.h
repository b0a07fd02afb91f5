#pragma once

namespace zarn
{
/**
    The country choice: "None", then the countries of the country table in table order (ids 1 to
    249) with a separator after "Spain", which ends the common countries. The value holds the
    country's name, not its code. All the items are added on first need.
*/
class CountryBox : public ResettableComboBox
{
public:
    CountryBox();

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CountryBox)
};
} // namespace zarn
