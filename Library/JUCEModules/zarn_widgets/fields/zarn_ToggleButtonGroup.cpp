/*
 * Keeps a row of radio buttons in step with one text value. A click only writes the button's
 * caption into the value; the value's listener then sets every button's state, so clicks and
 * outside changes take the same path.
 */
namespace zarn
{
void ToggleButtonGroup::Theme::drawToggleButton (juce::Graphics& g, juce::ToggleButton& button, bool over, bool down)
{
    drawToggleWith (g, button, over, down, Fonts::getMontserratRegular().withHeight (16.0f));
}

void ToggleButtonGroup::Theme::drawTickBox (juce::Graphics& g, juce::Component& component, float x, float y, float w,
                                            float h, bool ticked, bool, bool, bool)
{
    const juce::Rectangle<float> box (x, y, w, h);
    g.setColour (component.findColour (juce::ToggleButton::tickDisabledColourId));

    if (! ticked)
    {
        g.drawEllipse (box, 1.0f);
        return;
    }

    g.drawEllipse (box, 2.0f);

    auto tick = getTickShape (0.75f);
    // The tick is inset 3 px at the sides and 4 px above and below: a 20 by 20 box leaves 14 by
    // 12.
    const juce::Rectangle<float> tickArea (x + 3.0f, y + 4.0f, juce::jmax (0.0f, w - 6.0f), juce::jmax (0.0f, h - 8.0f));
    g.setColour (component.findColour (juce::ToggleButton::tickColourId));
    g.fillPath (tick, tick.getTransformToScaleToFit (tickArea, false));
}

ToggleButtonGroup::ToggleButtonGroup (const juce::StringArray& choices)
{
    setLookAndFeel (theme.get());

    for (auto& choice : choices)
        addButton (choice);

    value.addListener (this);
}

ToggleButtonGroup::~ToggleButtonGroup()
{
    value.removeListener (this);
    // The look-and-feel is detached before the group lets go of its shared theme.
    setLookAndFeel (nullptr);
    buttons.clear();
}

void ToggleButtonGroup::addButton (const juce::String& text)
{
    auto* button = buttons.add (new juce::ToggleButton (text));
    button->setClickingTogglesState (true);
    button->setRadioGroupId (radioGroupId);

    // Safe pointers make the click do nothing once the group or button is gone.
    juce::Component::SafePointer<ToggleButtonGroup> group (this);
    juce::Component::SafePointer<juce::ToggleButton> self (button);

    button->onClick = [group, self] {
        if (group != nullptr && self != nullptr)
            group->value = self->getButtonText();
    };

    addAndMakeVisible (button);
    resized();
}

void ToggleButtonGroup::clear()
{
    value = juce::String();
}

void ToggleButtonGroup::valueChanged (juce::Value&)
{
    // Without notification, this update does not run onClick and write the value again.
    for (auto* button : buttons)
        button->setToggleState (juce::var (button->getButtonText()) == value.getValue(), juce::dontSendNotification);
}

void ToggleButtonGroup::resized()
{
    // Also guards the division below against zero.
    if (buttons.isEmpty())
        return;

    auto share = getWidth() / buttons.size();
    auto x = 0;

    for (auto* button : buttons)
    {
        // Each button gets an equal share, at most 75 px: four in 200 px get 50 each, three in 400
        // px get 75, not 133.
        auto w = juce::jmax (0, juce::jmin (share, 75, getWidth() - x));
        button->setBounds (x, 0, w, getHeight());
        x += w;
    }
}
} // namespace zarn
