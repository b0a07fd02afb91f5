/*
 * Draws three small parts of the credit pages from pictures that their constructors fetch. The
 * clickable field measures its text in setText, and paintButton places the pen from that stored
 * width.
 */
#include "zarn_ClickableFieldComponent.h"

#include "zarn_CreditArtwork.h"
#include "Frame/zarn_ScreenLookAndFeels.h"
#include "Widgets/zarn_PluginFonts.h"

ClickableFieldComponent::ClickableFieldComponent (const juce::String& buttonName)
    : juce::Button (buttonName), icon (CreditArtwork::pen()), font (zarn::Fonts::sairaCondensedRegular().withHeight (30.0f))
{
}

void ClickableFieldComponent::setText (const juce::String& newText)
{
    text = newText;
    // The 20 spare pixels keep the pen clear of the text: a text 100 wide puts the pen at 120 and
    // gets 112 to draw in. In a field 100 wide the pen stops at 90 and the text is cut at 82.
    textWidth = (int) std::ceil (font.getStringWidthFloat (text)) + 20;
}

void ClickableFieldComponent::paintButton (juce::Graphics& g, bool highlighted, bool)
{
    // The pen follows the text, or stands at the right edge after a text cut with an ellipsis.
    const auto penX = juce::jmin (textWidth, getWidth() - penWidth);
    g.setFont (font);
    g.setColour (highlighted ? juce::Colours::white : ScreenColours::grey);
    g.drawText (text, 0, 2, juce::jmax (0, penX - penGap), 28, juce::Justification::left, true);
    // The final true fills the picture's alpha with the current colour, so the pen takes the
    // text's grey or white.
    g.drawImage (icon, penX, 10, penWidth, 15, 0, 0, 21, 31, true);
}

FirstCreditImageComponent::FirstCreditImageComponent() : image (CreditArtwork::firstCreditHint()) {}

void FirstCreditImageComponent::paint (juce::Graphics& g)
{
    g.drawImage (image, 0, 0, getWidth(), getHeight(), 0, 0, 582, 731);
}

TableHeaderImage::TableHeaderImage() : image (CreditArtwork::tableHeader()) {}

void TableHeaderImage::paint (juce::Graphics& g)
{
    g.drawImage (image, 0, 0, getWidth(), getHeight(), 0, 0, getWidth() * 2, getHeight() * 2);
}
