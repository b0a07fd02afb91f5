#pragma once

namespace zarn
{
/** The dark theme of the navigation bar and of dark header strips. */
class DarkTheme : public juce::LookAndFeel_V4
{
public:
    DarkTheme();

    /** The embedded typeface for Montserrat, Roboto, the DIN face and fonts naming none. */
    juce::Typeface::Ptr getTypefaceForFont (const juce::Font& font) override;

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;
    juce::Font getPopupMenuFont() override;
    juce::Font getComboBoxFont (juce::ComboBox&) override;

    /** A ComboBoxLabel, which holds no colours for an editor it has not made. */
    juce::Label* createComboBoxTextBox (juce::ComboBox&) override;
    juce::Font getLabelFont (juce::Label&) override;

    /** Labels and menu items draw their texts in reading order (right-to-left names). */
    void drawLabel (juce::Graphics&, juce::Label&) override;
    void drawPopupMenuItemWithOptions (juce::Graphics&, const juce::Rectangle<int>& area, bool isHighlighted,
                                       const juce::PopupMenu::Item&, const juce::PopupMenu::Options&) override;
};
} // namespace zarn
