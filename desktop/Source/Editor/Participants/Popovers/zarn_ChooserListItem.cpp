/*
 * Styles a toggle button through its own Theme member, which replaces the look and feel for this
 * item and its caption.
 */
#include "zarn_ChooserListItem.h"

ChooserListItem::Theme::Theme()
{
    setColour (juce::TextButton::buttonColourId, zarn::Palette::white);
    setColour (juce::TextButton::buttonOnColourId, zarn::Palette::white);
}

juce::Font ChooserListItem::Theme::getLabelFont (juce::Label&)
{
    return zarn::Fonts::getRobotoRegular().withHeight (20.0f);
}

ChooserListItem::ChooserListItem (const juce::String& text) : zarn::LightToggleButton (text)
{
    setButtonText (text);
    setLookAndFeel (&theme);
    getCaption().setColour (juce::Label::textColourId, zarn::Palette::darkText);
    setWantsKeyboardFocus (false);
    setMouseClickGrabsKeyboardFocus (false);
}

ChooserListItem::~ChooserListItem()
{
    // The theme is a member and dies with the item, so the button must let go of it first.
    setLookAndFeel (nullptr);
}
