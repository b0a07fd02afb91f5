#pragma once

#include "zarn_RememberedNumber.h"

#include <zarn_widgets/zarn_widgets.h>

namespace zarn
{
/**
    The children of a remembered-number editor: the number field bound to a form property, the
    hint that names the last number sent from this machine, and "Add +1", shown only while a
    number is remembered. Used by the SAG job number and the AFM contract number editors.
*/
class RememberedNumberControls
{
public:
    /** Adds the three children to the owner (the button hidden), binds the field to the value and
        reads the file. */
    RememberedNumberControls (juce::Component& owner, const RememberedNumber::Kind& kind,
                              const juce::Value& formProperty, const juce::File& file);

    /** Shows the number in the hint, shows "Add +1" only when the number is not empty and lays
        the owner out again. */
    void setLastNumber (const juce::String& number);

    /** When the field holds a number: remembers it, writes the file and shows it in the hint.
        An empty field changes nothing. */
    void rememberEnteredNumber();

    /** Puts the field left and the hint (and the button, when shown) right, inside a 25-pixel
        margin; a hint that has no room there goes under the field, wrapped. */
    void layout (juce::Rectangle<int> bounds);

    /** The height the editors need at the width. */
    int getContentHeight (int width) const;

    static constexpr int rowHeight = 75;

    Labeled<OrvaneTextEditor> field;
    Label hint;
    PrimaryActionButton addOne { "Add +1" };
    RememberedNumber remembered;

private:
    /** The field's width in the area: half of it, never less than the caption and a short box. */
    int getFieldWidth (int areaWidth) const;

    /** The height of the hint under the field when it has no room right of it; 0 when it has. */
    int getHintHeightBelow (int areaWidth) const;

    juce::Component& owner;
    const RememberedNumber::Kind& kind;

    JUCE_DECLARE_NON_COPYABLE (RememberedNumberControls)
};
} // namespace zarn
