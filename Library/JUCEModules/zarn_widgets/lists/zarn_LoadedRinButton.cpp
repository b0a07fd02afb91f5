/*
 * Draws one open file as a row of three columns, the close cross, the track number and the
 * caption, and decides when the cross shows. The pointer handlers and buttonStateChanged switch
 * the cross on and off, and paint hides it once the pointer is gone. The track number is read at
 * each paint, while the caption changes only when updateTitle runs.
 */
namespace zarn
{
juce::Font LoadedRinButton::RecentProjectTheme::getLabelFont (juce::Label&)
{
    return Fonts::getMontserratRegular().withHeight (16.0f);
}

LoadedRinButton::LoadedRinButton (juce::ValueTree rinFileTree, juce::UndoManager* undoManager, int radioGroupId,
                                  bool withCloseButton)
    : LightToggleButton ({}),
      file (rinFileTree, undoManager)
{
    setLookAndFeel (&theme);
    setRadioGroupId (radioGroupId);
    updateTitle (false);

    if (withCloseButton)
    {
        closeButton = std::make_unique<SvgButton> (getEmbeddedSvgText ("XLight.svg"),
                                                   getEmbeddedSvgText ("XLightOver.svg"),
                                                   getEmbeddedSvgText ("XLightDown.svg"));
        addChildComponent (*closeButton);
    }
}

LoadedRinButton::~LoadedRinButton()
{
    // The theme is a member and is destroyed before the component base, so the button must let go
    // of it here.
    setLookAndFeel (nullptr);
}

void LoadedRinButton::updateTitle (bool modified)
{
    // "/music/song.rin" gives "song.rin"; a path without a separator is kept whole.
    auto name = file.path.get().fromLastOccurrenceOf (juce::File::getSeparatorString(), false, false);
    getCaption().setText (modified ? name + "*" : name, juce::dontSendNotification);
}

void LoadedRinButton::mouseMove (const juce::MouseEvent& event)
{
    LightToggleButton::mouseMove (event);

    // A hover change can end in buttonStateChanged, which hides the cross of an unselected row;
    // the next move brings it back.
    if (closeButton != nullptr && ! closeButton->isVisible())
        closeButton->setVisible (true);
}

void LoadedRinButton::mouseEnter (const juce::MouseEvent& event)
{
    if (closeButton != nullptr)
        closeButton->setVisible (true);

    LightToggleButton::mouseEnter (event);
}

void LoadedRinButton::mouseExit (const juce::MouseEvent& event)
{
    // Moving onto the close cross leaves the button's own area only in name.
    if (getLocalBounds().contains (event.getPosition()))
        return;

    if (closeButton != nullptr)
        closeButton->setVisible (false);

    LightToggleButton::mouseExit (event);
}

void LoadedRinButton::paint (juce::Graphics& g)
{
    // buttonStateChanged shows the cross on selection even when the pointer is elsewhere, so that
    // case is undone here.
    if (closeButton != nullptr && closeButton->isVisible() && ! isMouseOver (true))
        closeButton->setVisible (false);

    g.fillAll (getToggleState() ? Palette::accentPurple.withMultipliedAlpha (0.25f)
                                : Palette::transparentWhite);

    g.setColour (Palette::dividerGrey);
    g.setFont (Fonts::getMontserratSemiBold().withHeight (12.0f));
    g.drawFittedText (file.track_number.get(),
                      juce::Rectangle<int> (23, 0, juce::jmin (17, juce::jmax (0, getWidth() - 23)), getHeight()),
                      juce::Justification::centredLeft, 1);
}

void LoadedRinButton::resized()
{
    // The caption starts at 40, where the number's column ends (23 + 17): a width of 200 leaves it
    // 160, a width below 40 leaves it none.
    auto c = juce::jmin (getWidth(), 23);

    if (closeButton != nullptr)
        closeButton->setBounds (0, 0, c, getHeight());

    getCaption().setBounds (c + 17, 0, juce::jmax (0, getWidth() - c - 17), getHeight());
}

void LoadedRinButton::buttonStateChanged()
{
    if (closeButton != nullptr)
        closeButton->setVisible (getToggleState());

    if (! getToggleState() && getCaption().getText().containsChar ('*'))
        updateTitle (false);
}
} // namespace zarn
