namespace zarn
{
DarkTheme::DarkTheme()
{
    const std::initializer_list<std::pair<int, juce::uint32>> colours {
        { juce::TextButton::buttonColourId, 0xff272727 },
        { juce::TextButton::buttonOnColourId, 0xff484848 },
        { juce::TextButton::textColourOffId, 0xfff1f2f2 },
        { juce::TextButton::textColourOnId, 0xfff1f2f2 },
        { juce::Label::backgroundColourId, 0xff3a3a3a },
        { juce::Label::textColourId, 0xffeff0f1 },
        { juce::TextEditor::backgroundColourId, 0xffffffff },
        { juce::TextEditor::textColourId, 0xff333434 },
        { juce::ComboBox::backgroundColourId, 0xff616161 },
        { juce::ComboBox::arrowColourId, 0xff8500d1 },
        { juce::PopupMenu::backgroundColourId, 0xff616161 },
        { juce::ListBox::backgroundColourId, 0xff333434 },
        { juce::ListBox::textColourId, 0xffffffff },
        { juce::ListBox::outlineColourId, 0xff333434 },
    };

    for (const auto& [id, argb] : colours)
        setColour (id, juce::Colour (argb));

    setDefaultSansSerifTypefaceName ("Montserrat");
}

juce::Typeface::Ptr DarkTheme::getTypefaceForFont (const juce::Font& font)
{
    if (auto face = Fonts::findEmbeddedTypeface (font))
        return face;

    return juce::LookAndFeel_V4::getTypefaceForFont (font);
}

void DarkTheme::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                                      bool over, bool down)
{
    const auto area = ButtonBackground::area (button);

    if (down)
    {
        g.setColour (juce::Colour (0xff8500d1));
        g.drawRect (area, 1.0f);
    }

    g.setColour (ButtonBackground::baseColour (button, backgroundColour, over, down, true));
    g.fillRect (area);
}

juce::Font DarkTheme::getTextButtonFont (juce::TextButton&, int)
{
    return Fonts::getMontserratRegular().withHeight (18.0f);
}

juce::Font DarkTheme::getPopupMenuFont()
{
    return Fonts::getMontserratRegular().withPointHeight (14.0f);
}

juce::Font DarkTheme::getComboBoxFont (juce::ComboBox&)
{
    return Fonts::getMontserratRegular().withHeight (14.0f);
}

juce::Font DarkTheme::getLabelFont (juce::Label&)
{
    return Fonts::getMontserratSemiBold().withHeight (20.0f);
}
} // namespace zarn
