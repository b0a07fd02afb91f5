/*
 * Builds the country list once and fills the box from it, turning the marker text into a real
 * separator line.
 */
#include "zarn_CountryBox.h"

#include <zarn_rin/zarn_rin.h>

namespace
{
const juce::String separator ("<separator>");
constexpr int commonCountries = 10;
} // namespace

const juce::StringArray& CountryBox::getItems()
{
    static const auto items = [] {
        juce::StringArray names;

        for (const auto& entry : zarn::Country::getCountries())
        {
            names.add (entry.name);

            // Adding the marker makes the size 11, so this matches only once.
            if (names.size() == commonCountries)
                names.add (separator);
        }

        return names;
    }();

    return items;
}

CountryBox::CountryBox() : ResettableComboBox ("None")
{
    setTextWhenNothingSelected ("Enter Country");

    for (const auto& item : getItems())
    {
        // The reset item counts towards getNumItems, so the first country gets id 2.
        if (item == separator)
            addSeparator();
        else
            addItem (item, getNumItems() + 1);
    }
}
