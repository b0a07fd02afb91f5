/*
 * Implements a family of menu buttons in which each derived class replaces the theme its base
 * installed. The base lays out a selection bar and a caption and ties the bar to the toggle state.
 * Two helpers for caption style and layout are free functions, so other buttons can share them.
 */
namespace zarn
{
void setUpWhiteCaption (Label& caption)
{
    caption.setColour (juce::Label::backgroundColourId, Palette::transparent);
    caption.setColour (juce::Label::textColourId, Palette::white);
    caption.setFont (Fonts::getMontserratBold().withHeight (14.0f));
    caption.setJustificationType (juce::Justification::centredLeft);
    caption.setInterceptsMouseClicks (false, false);
}

// A 200 by 40 button gives a bar of (0, 1, 10, 38) and a caption of (25, 1, 175, 38). The clamps
// keep sizes from going negative: at width 20 the caption is 0 wide, and at height 1 both are 0
// high.
void layoutMenuButton (juce::Component& button, juce::Component& selectionBar, juce::Component& caption)
{
    const auto width = button.getWidth();
    const auto height = button.getHeight();
    const auto y = juce::jmin (1, height);
    const auto h = height - y - juce::jmin (1, height - y);

    selectionBar.setBounds (0, y, juce::jmin (width, 10), h);
    caption.setBounds (25, y, juce::jmax (0, juce::jmin (width - juce::jmin (width, 10), width - 25)), h);
}

LightMenuToggleButton::LightMenuToggleButton (const juce::String& captionText)
    : caption (captionText, false)
{
    addChildComponent (selectionBar);

    setUpWhiteCaption (caption);
    addAndMakeVisible (caption);

    theme.setNotificationColour (Palette::accentPurple);
    setLookAndFeel (&theme);
    setClickingTogglesState (true);
}

LightMenuToggleButton::~LightMenuToggleButton()
{
    setLookAndFeel (nullptr);
}

void LightMenuToggleButton::setNotificationShown (bool shouldBeShown)
{
    notificationShown = shouldBeShown;
    repaint();
}

void LightMenuToggleButton::setNotificationColour (juce::Colour colour)
{
    theme.setNotificationColour (colour);
    repaint();
}

void LightMenuToggleButton::resized()
{
    layoutMenuButton (*this, selectionBar, caption);
}

void LightMenuToggleButton::buttonStateChanged()
{
    selectionBar.setVisible (getToggleState());
}

LightToggleButton::LightToggleButton (const juce::String& captionText) : LightMenuToggleButton (captionText)
{
    // Runs after the base constructor and so takes the place of the theme set there.
    setLookAndFeel (&toggleTheme);
}

LightToggleButton::~LightToggleButton()
{
    // This class's theme is destroyed before the base destructor runs, so detaching it cannot be
    // left to the base.
    setLookAndFeel (nullptr);
}

juce::Font LightTextButton::Theme::getLabelFont (juce::Label&)
{
    return Fonts::getMontserratRegular().withHeight (18.0f);
}

LightTextButton::LightTextButton (const juce::String& captionText) : LightToggleButton (captionText)
{
    textTheme.setNotificationColour (Palette::accentPurple);
    setLookAndFeel (&textTheme);
    // Undoes the toggling that the base constructor switched on.
    setClickingTogglesState (false);
}

LightTextButton::~LightTextButton()
{
    setLookAndFeel (nullptr);
}

// The colour goes to the theme in use here, not to the base class's theme, which this button no
// longer draws with.
void LightTextButton::setNotificationColour (juce::Colour colour)
{
    textTheme.setNotificationColour (colour);
    repaint();
}
} // namespace zarn
