#pragma once

#include "zarn_ResettableComboBox.h"

/**
    Every country by name, the ten common ones first and a separator after them, hint
    "Enter Country". Owners keep the chosen country as the box's text, never as its id.
*/
class CountryBox : public ResettableComboBox
{
public:
    CountryBox();

    /** The list: the 249 names in the country table's order, with "<separator>" after the tenth. */
    static const juce::StringArray& getItems();
};
