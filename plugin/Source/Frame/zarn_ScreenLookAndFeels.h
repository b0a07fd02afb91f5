#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The pages' look for text boxes, buttons and tick boxes, in the plug-in's purple. */
class TextBoxLAF : public juce::LookAndFeel_V4
{
public:
    TextBoxLAF();

    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;
    void drawTickBox (juce::Graphics&, juce::Component&, float x, float y, float w, float h, bool ticked, bool isEnabled,
                      bool highlighted, bool down) override;
    void fillTextEditorBackground (juce::Graphics&, int width, int height, juce::TextEditor&) override;
    void drawTextEditorOutline (juce::Graphics&, int width, int height, juce::TextEditor&) override;

    juce::Font font;
    float fontHeight = 25.0f;
    float lineThickness = 2.0f;
    float cornerSize = 6.0f;
};

/** The pages' look for drop-down lists. */
class ComboBoxLAF : public juce::LookAndFeel_V4
{
public:
    ComboBoxLAF();

    void drawComboBox (juce::Graphics&, int width, int height, bool isButtonDown, int buttonX, int buttonY, int buttonW,
                       int buttonH, juce::ComboBox&) override;
    juce::Font getComboBoxFont (juce::ComboBox&) override;
    void positionComboBoxText (juce::ComboBox&, juce::Label&) override;
    juce::Font getPopupMenuFont() override;
    void drawPopupMenuBackground (juce::Graphics&, int width, int height) override;

    /** Where the arrow goes in a box of the given size. */
    static juce::Rectangle<int> arrowBounds (int width, int height);

    juce::Font font;
    float fontHeight = 30.0f;
    float lineThickness = 2.0f;
    float cornerSize = 6.0f;
    juce::Image arrow;
};

/** The plug-in's palette: every colour its screens and pictures draw with, by name, beside
    JUCE's named colours. */
namespace ScreenColours
{
inline const juce::Colour purple (0xff8500d1);
inline const juce::Colour translucentPurple (0xa08500d1);
inline const juce::Colour darkPurple (0xff3c0060);
inline const juce::Colour grey (0xffa4a4a4);
inline const juce::Colour shade (0x33000000);
inline const juce::Colour hoverOverlay (0xffbbbbbb);

// Texts: captions, second lines, carets and tips, placeholders.
inline const juce::Colour captionBlue (0xff4191f3);
inline const juce::Colour studioBlue (0xff648cec);
inline const juce::Colour mutedGrey (0xff959595);
inline const juce::Colour lightGrey (0xffb4b4b4);
inline const juce::Colour placeholderWhite (0xcfffffff);

// Panels and pictures.
inline const juce::Colour dimmedBlack (0xa0000000);
inline const juce::Colour panelBlack (0xff0d0d12);
inline const juce::Colour panelLine (0xff575353);
inline const juce::Colour crossGrey (0xff8c8c8c);
inline const juce::Colour faderCap (0xff4a4a5a);
inline const juce::Colour backgroundTop (0xff2a0742);
inline const juce::Colour backgroundBottom (0xff07183f);
inline const juce::Colour blue (0xff2b6fe0);

/** Sets the colours the screens give their look-and-feels. */
void apply (TextBoxLAF& textBoxes);
void apply (ComboBoxLAF& comboBoxes);

/** Gives a text box the screens' placeholder, indents and colours. */
void styleTextBox (juce::TextEditor& box, TextBoxLAF& look, const juce::Font& font, const juce::String& placeholder);
} // namespace ScreenColours
