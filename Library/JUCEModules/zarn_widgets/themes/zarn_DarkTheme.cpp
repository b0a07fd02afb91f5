/*
 * Sets the dark colours once in the constructor and then answers JUCE's callbacks while components
 * paint. Button fills go through ButtonBackground, fonts come from Fonts, and labels and menu
 * items pass through ReadingOrder before they are drawn. Fonts that other code makes by name reach
 * the embedded faces through getTypefaceForFont. The theme has no state of its own beyond the
 * colour table and the default typeface name.
 */
namespace zarn
{
DarkTheme::DarkTheme()
{
    // An ID left out of this list keeps the colour LookAndFeel_V4 gave it.
    const std::initializer_list<std::pair<int, juce::Colour>> colours {
        { juce::TextButton::buttonColourId, Palette::darkButton },
        { juce::TextButton::buttonOnColourId, Palette::darkButtonOn },
        { juce::TextButton::textColourOffId, Palette::paleButtonText },
        { juce::TextButton::textColourOnId, Palette::paleButtonText },
        { juce::Label::backgroundColourId, Palette::charcoal },
        { juce::Label::textColourId, Palette::paleText },
        { juce::TextEditor::backgroundColourId, Palette::white },
        { juce::TextEditor::textColourId, Palette::darkText },
        { juce::ComboBox::backgroundColourId, Palette::darkField },
        { juce::ComboBox::arrowColourId, Palette::accentPurple },
        { juce::PopupMenu::backgroundColourId, Palette::darkField },
        { juce::ListBox::backgroundColourId, Palette::darkText },
        { juce::ListBox::textColourId, Palette::white },
        { juce::ListBox::outlineColourId, Palette::darkText },
    };

    for (const auto& [id, colour] : colours)
        setColour (id, colour);

    setDefaultSansSerifTypefaceName ("Montserrat");
}

juce::Typeface::Ptr DarkTheme::getTypefaceForFont (const juce::Font& font)
{
    // A null result means the family is not embedded, so JUCE looks for it among the system fonts.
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
        g.setColour (Palette::accentPurple);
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
    // This 14 is a point height, converted through the typeface's getHeightToPointsFactor, whereas
    // the 14 in getComboBoxFont is the height itself.
    return Fonts::getMontserratRegular().withPointHeight (14.0f);
}

juce::Font DarkTheme::getComboBoxFont (juce::ComboBox&)
{
    return Fonts::getMontserratRegular().withHeight (14.0f);
}

juce::Label* DarkTheme::createComboBoxTextBox (juce::ComboBox&)
{
    // The combo box takes ownership of the label and deletes it.
    return new ComboBoxLabel();
}

juce::Font DarkTheme::getLabelFont (juce::Label&)
{
    return Fonts::getMontserratSemiBold().withHeight (20.0f);
}

void DarkTheme::drawLabel (juce::Graphics& g, juce::Label& label)
{
    ReadingOrder::drawLabel (*this, g, label);
}

void DarkTheme::drawPopupMenuItemWithOptions (juce::Graphics& g, const juce::Rectangle<int>& area, bool isHighlighted,
                                              const juce::PopupMenu::Item& item, const juce::PopupMenu::Options& options)
{
    // Only the item is changed; the base class still does the drawing.
    juce::LookAndFeel_V4::drawPopupMenuItemWithOptions (g, area, isHighlighted, ReadingOrder::itemInReadingOrder (item), options);
}
} // namespace zarn
