#pragma once

namespace zarn
{
/** The application's main look-and-feel: white backgrounds, dark text FF333434, the accent
    purple FF8500D1, Montserrat as the default typeface. Screens derive their nested themes
    from it. */
class LightTheme : public AlertWindowLookAndFeel
{
public:
    LightTheme();

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

    /** Roboto Bold 18 inside an alert window, else the DIN face 20 for coloured buttons,
        Montserrat SemiBold 14 for light toggle buttons and Montserrat Regular 14 otherwise. */
    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;

    void drawToggleButton (juce::Graphics&, juce::ToggleButton&, bool shouldDrawButtonAsHighlighted,
                           bool shouldDrawButtonAsDown) override;
    void drawTickBox (juce::Graphics&, juce::Component&, float x, float y, float w, float h, bool ticked,
                      bool isEnabled, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

    juce::Font getPopupMenuFont() override;
    juce::Font getComboBoxFont (juce::ComboBox&) override;

    /** A ComboBoxLabel, which holds no colours for an editor it has not made. */
    juce::Label* createComboBoxTextBox (juce::ComboBox&) override;

    /** The framework's options for the box, with the target area at most 300 px high. */
    juce::PopupMenu::Options getOptionsForComboBoxPopupMenu (juce::ComboBox&, juce::Label&) override;

    /** Montserrat SemiBold 20 for captions of menu toggle buttons and SVG-with-label controls,
        else Montserrat Regular 16. */
    juce::Font getLabelFont (juce::Label&) override;

    /** Labels and menu items draw their texts in reading order (right-to-left names). */
    void drawLabel (juce::Graphics&, juce::Label&) override;
    void drawPopupMenuItemWithOptions (juce::Graphics&, const juce::Rectangle<int>& area, bool isHighlighted,
                                       const juce::PopupMenu::Item&, const juce::PopupMenu::Options&) override;

    void fillResizableWindowBackground (juce::Graphics&, int w, int h, const juce::BorderSize<int>&, juce::ResizableWindow&) override;
    void drawResizableWindowBorder (juce::Graphics&, int w, int h, const juce::BorderSize<int>&, juce::ResizableWindow&) override;

    void drawTooltip (juce::Graphics&, const juce::String& text, int width, int height) override;

    void drawTableHeaderColumn (juce::Graphics&, juce::TableHeaderComponent&, const juce::String& columnName,
                                int columnId, int width, int height, bool isMouseOver, bool isMouseDown,
                                int columnFlags) override;

protected:
    /** Draws a toggle button with the given tick-box drawer and text font. */
    void drawToggleWith (juce::Graphics&, juce::ToggleButton&, bool highlighted, bool down, const juce::Font& font);
};
} // namespace zarn
