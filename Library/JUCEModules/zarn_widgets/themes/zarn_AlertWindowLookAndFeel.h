#pragma once

namespace zarn
{
/** Gives alert windows their colours, fonts, box and buttons: the toolkit's action buttons, the
    primary one in the bottom-right corner and the others to its left. Also hands JUCE the
    embedded typefaces. */
class AlertWindowLookAndFeel : public juce::LookAndFeel_V4
{
public:
    AlertWindowLookAndFeel();

    /** The embedded typeface for Montserrat, Roboto, the DIN face and fonts naming none. */
    juce::Typeface::Ptr getTypefaceForFont (const juce::Font& font) override;

    /** Builds the alert with action buttons, switches dragging off, grows it by 25 px on every
        side and places the buttons from the bottom-right corner leftwards, 10 px apart. */
    juce::AlertWindow* createAlertWindow (const juce::String& title, const juce::String& message,
                                          const juce::String& button1, const juce::String& button2,
                                          const juce::String& button3, juce::MessageBoxIconType iconType,
                                          int numButtons, juce::Component* associatedComponent) override;

    void drawAlertBox (juce::Graphics&, juce::AlertWindow&, const juce::Rectangle<int>& textArea, juce::TextLayout&) override;
    juce::Font getAlertWindowTitleFont() override;
    juce::Font getAlertWindowMessageFont() override;

    /** The alert window as JUCE builds it, with a primary action button for button1 and
        secondary ones for the others, their return values and shortcut keys. */
    static juce::AlertWindow* createAlertWindowWithActionButtons (const juce::String& title, const juce::String& message,
                                                                  const juce::String& button1, const juce::String& button2,
                                                                  const juce::String& button3, juce::MessageBoxIconType iconType,
                                                                  int numButtons, juce::Component* associatedComponent);

    /** The visible text buttons of the alert labelled button1, button2 and button3, in that
        order; a slot is null when no button has its label. */
    static std::array<juce::TextButton*, 3> getAlertButtons (const juce::String& button1, const juce::String& button2,
                                                             const juce::String& button3, juce::AlertWindow& alert);
};
} // namespace zarn
