/*
 * Ties a number field, a hint and a button, all children of an owner component, to a remembered
 * number. An entered number goes from the field to the file and then into the hint, while the
 * button puts the next number into the field. The layout and the content height both ask the same
 * method whether the hint fits beside the field, so they agree for a given width. The owner's
 * resized may already run during construction, when the file held a number.
 */
#include "zarn_RememberedNumberControls.h"

#include "zarn_OwnFontLabel.h"

namespace zarn
{
namespace
{
constexpr int margin = 25;
constexpr int captionWidth = 225;
constexpr int narrowestBox = 120;
constexpr int fieldGap = 15;
constexpr int hintGap = 5;
constexpr int buttonWidth = 100;
} // namespace

RememberedNumberControls::RememberedNumberControls (juce::Component& ownerToUse, const RememberedNumber::Kind& kindToUse,
                                                    const juce::Value& formProperty, const juce::File& file)
    : field (kindToUse.caption, captionWidth),
      hint (kindToUse.firstHint, false),
      remembered (file),
      owner (ownerToUse),
      kind (kindToUse)
{
    // The field shares the form's value, so an edit reaches the form without a copying step.
    field.control.getTextValue().referTo (formProperty);
    owner.addAndMakeVisible (field);
    owner.addAndMakeVisible (hint);
    owner.addChildComponent (addOne);

    addOne.setClickingTogglesState (false);
    // Counts from the remembered number, not from the field's text, so repeated clicks give the
    // same result until another number is remembered.
    addOne.onClick = [this] { field.control.setText (remembered.nextNumber(), true); };

    if (remembered.number.isNotEmpty())
        setLastNumber (remembered.number);
}

void RememberedNumberControls::setLastNumber (const juce::String& number)
{
    hint.setText (kind.hintPrefix + number, juce::dontSendNotification);
    addOne.setVisible (number.isNotEmpty());
    owner.resized();
}

void RememberedNumberControls::rememberEnteredNumber()
{
    const auto entered = field.control.getText();

    if (entered.isEmpty())
        return;

    // Set before saving, because save writes this member.
    remembered.number = entered;
    // A failed write is not shown: the number stays remembered while the editor lives.
    remembered.save (kind.rootTag);
    setLastNumber (entered);
}

int RememberedNumberControls::getFieldWidth (int areaWidth) const
{
    // An area of 800 gives 385 and one of 600 gives 345, the caption plus the narrowest box. An
    // area of 300 gives 300, as the field never exceeds it.
    return juce::jlimit (0, juce::jmax (0, areaWidth), juce::jmax (areaWidth / 2 - fieldGap, captionWidth + narrowestBox));
}

int RememberedNumberControls::getHintHeightBelow (int areaWidth) const
{
    if (areaWidth <= 0)
        return 0;

    // With the button shown, an area of 800 leaves 800 - 385 - 15 - 115 = 285 for the hint.
    const auto right = areaWidth - getFieldWidth (areaWidth) - fieldGap - (addOne.isVisible() ? buttonWidth + fieldGap : 0);
    const auto font = hint.getLookAndFeel().getLabelFont (const_cast<Label&> (hint));

    // The hint stays beside the field only when it fits there on one line.
    if ((float) right >= font.getStringWidthFloat (hint.getText()) + 2.0f)
        return 0;

    return (int) std::ceil (font.getHeight() * (float) countWrappedLines (font, hint.getText(), areaWidth));
}

int RememberedNumberControls::getContentHeight (int width) const
{
    // Must match the width that layout has inside its margins, or the hint could be given too
    // little height.
    const auto below = getHintHeightBelow (juce::jmax (0, width - 2 * margin));
    return rowHeight + (below > 0 ? hintGap + below : 0);
}

void RememberedNumberControls::layout (juce::Rectangle<int> bounds)
{
    auto area = bounds.reduced (margin);
    area.setSize (juce::jmax (0, area.getWidth()), juce::jmax (0, area.getHeight()));

    const auto below = getHintHeightBelow (area.getWidth());
    // The row is 25 pixels high, or less when the area is lower.
    auto row = area.removeFromTop (juce::jmin (area.getHeight(), rowHeight - 2 * margin));
    if (below > 0)
    {
        // Narrow: the field across the row but for the button, the hint under both.
        const auto button = addOne.isVisible() ? juce::jmin (buttonWidth, row.getWidth()) : 0;
        field.setBounds (row.getX(), row.getY(), juce::jmax (0, row.getWidth() - (button > 0 ? button + fieldGap : 0)), row.getHeight());

        if (addOne.isVisible())
            addOne.setBounds (row.getRight() - button, row.getCentreY() - 35 / 2, button, 35);

        area.removeFromTop (juce::jmin (area.getHeight(), hintGap));
        hint.setBounds (area.withHeight (juce::jmin (area.getHeight(), below)));
        return;
    }

    const auto fieldWidth = getFieldWidth (row.getWidth());
    field.setBounds (row.getX(), row.getY(), fieldWidth, row.getHeight());

    const int half = row.getWidth() / 2;
    // Starts at the middle, or further right when the field's least width passes it: a row of 600
    // gives 360 instead of 300.
    auto right = row.withLeft (row.getX() + juce::jmax (half, fieldWidth + fieldGap));

    if (addOne.isVisible())
    {
        // Takes 30 percent of the right side, at least 100 and at most all of it: 500 gives 150,
        // 200 gives 100.
        const int width = juce::jmin (right.getWidth(), juce::jmax ((int) (0.3 * right.getWidth()), buttonWidth));
        addOne.setBounds (row.getRight() - width, row.getY() + (row.getHeight() - 35) / 2, width, 35);
        right.setWidth (juce::jmax (0, right.getWidth() - width - fieldGap));
    }

    hint.setBounds (right);
}
} // namespace zarn
