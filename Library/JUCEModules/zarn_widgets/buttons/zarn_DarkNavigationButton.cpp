/*
 * Builds a navigation entry from child components laid over a text button, all of which let clicks
 * through to it. The toggle state drives the look: a state change shows or hides the selection bar
 * and the badge, then runs the layout again. The theme belongs to the button and points back to
 * it, so that it can tell the badge from the caption when a font is requested.
 */
namespace zarn
{
juce::Font DarkNavigationButton::Theme::getLabelFont (juce::Label& label)
{
    // The badge is recognised by its address, so every other label gets the larger font.
    if (button != nullptr && button->getBadge() == &label)
        return Fonts::getMontserratSemiBold().withHeight (12.0f);

    return Fonts::getMontserratSemiBold().withHeight (20.0f);
}

DarkNavigationButton::DarkNavigationButton (const juce::String& captionText, bool isRadio, const juce::String& badgeText)
{
    addChildComponent (selectionBar);

    caption.setColour (juce::Label::backgroundColourId, Palette::transparent);
    caption.setJustificationType (juce::Justification::centredLeft);
    caption.setText (captionText, juce::dontSendNotification);
    caption.setInterceptsMouseClicks (false, false);
    addAndMakeVisible (caption);

    if (badgeText.isNotEmpty())
    {
        badge = std::make_unique<Label> (badgeText, false);
        badge->setColour (juce::Label::textColourId, Palette::accentPurple);
        badge->setColour (juce::Label::backgroundColourId, Palette::transparent);
        badge->setBorderSize ({});
        badge->setInterceptsMouseClicks (false, false);
        addChildComponent (*badge);
    }

    theme.setNotificationColour (Palette::accentPurple);
    setLookAndFeel (&theme);

    if (isRadio)
    {
        setRadioGroupId (radioGroupId);
        setClickingTogglesState (true);
    }
    else
    {
        setClickingTogglesState (false);
    }
}

DarkNavigationButton::~DarkNavigationButton()
{
    // The theme is a member and dies before the base class, so it is detached while it still
    // exists.
    setLookAndFeel (nullptr);
}

void DarkNavigationButton::setNotificationShown (bool shouldBeShown)
{
    notificationShown = shouldBeShown;
    repaint();
}

void DarkNavigationButton::setNotificationColour (juce::Colour colour)
{
    theme.setNotificationColour (colour);
    repaint();
}

void DarkNavigationButton::resized()
{
    layoutMenuButton (*this, selectionBar, caption);

    // A hidden badge is not placed. In a 300 by 40 button whose caption text is 100 wide, the
    // caption area is (25, 1, 275, 38) and the badge gets (140, 6, 160, 33).
    if (badge != nullptr && badge->isVisible())
    {
        const auto textWidth = getLabelTextWidth (caption);
        const auto area = caption.getBounds();
        badge->setBounds (area.getX() + textWidth + 15, area.getY() + 5,
                          juce::jmax (0, area.getWidth() - textWidth - 15), juce::jmax (0, area.getHeight() - 5));
    }
}

void DarkNavigationButton::buttonStateChanged()
{
    selectionBar.setVisible (getToggleState());

    if (badge != nullptr)
        badge->setVisible (getToggleState());

    // A badge that has just become visible may have no bounds yet, since the layout skips hidden
    // ones.
    resized();
}
} // namespace zarn
