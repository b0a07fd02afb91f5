#include "zarn_RememberedNumberControls.h"

namespace zarn
{
RememberedNumberControls::RememberedNumberControls (juce::Component& ownerToUse, const RememberedNumber::Kind& kindToUse,
                                                    const juce::Value& formProperty, const juce::File& file)
    : field (kindToUse.caption, 225),
      hint (kindToUse.firstHint, false),
      remembered (file),
      owner (ownerToUse),
      kind (kindToUse)
{
    field.control.getTextValue().referTo (formProperty);
    owner.addAndMakeVisible (field);
    owner.addAndMakeVisible (hint);
    owner.addChildComponent (addOne);

    addOne.setClickingTogglesState (false);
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

    remembered.number = entered;
    // A failed write is not shown: the number stays remembered while the editor lives.
    remembered.save (kind.rootTag);
    setLastNumber (entered);
}

void RememberedNumberControls::layout (juce::Rectangle<int> bounds)
{
    auto area = bounds.reduced (25);
    area.setSize (juce::jmax (0, area.getWidth()), juce::jmax (0, area.getHeight()));

    const int half = area.getWidth() / 2;
    field.setBounds (area.getX(), area.getY(), juce::jmax (0, half - 15), area.getHeight());

    auto right = area.withLeft (area.getX() + half);

    if (addOne.isVisible())
    {
        const int buttonWidth = juce::jmin (right.getWidth(), (int) (0.3 * right.getWidth()));
        addOne.setBounds (area.getRight() - buttonWidth, area.getY() + (area.getHeight() - 35) / 2, buttonWidth, 35);
        right.setWidth (juce::jmax (0, right.getWidth() - buttonWidth - 15));
    }

    hint.setBounds (right);
}
} // namespace zarn
