/*
 * Draws one report kind as a card and lets it be picked. The constructor spreads the kind over the
 * button's own properties, and the theme's drawToggleButton reads name and text back from there to
 * paint them. Only the icon needs the concrete class, so another kind of toggle drawn with this
 * theme just has no icon.
 */
#include "zarn_ReportTypeToggleButton.h"

namespace
{
constexpr float tickSide = 20.0f;
constexpr int cardLeft = 45;
const juce::Colour cardOutline (0xff333434);
const juce::Colour textColour (0xff616161);
} // namespace

ReportTypeToggleButton::ReportTypeToggleButton (const ReportType& type)
    : juce::ToggleButton (type.description), icon (zarn::createDrawableFromSvg (type.svgIcon))
{
    setComponentID (juce::String (type.id));
    setName (type.title);
    // JUCE applies a radio group among siblings only, so the toggles must share one parent.
    setRadioGroupId (radioGroup);
    setLookAndFeel (&theme);
}

ReportTypeToggleButton::~ReportTypeToggleButton()
{
    setLookAndFeel (nullptr);
}

int ReportTypeToggleButton::getReportId() const
{
    return getComponentID().getIntValue();
}

bool ReportTypeToggleButton::keyPressed (const juce::KeyPress& key)
{
    // The base button would take Return as a click on itself, and the page would not see the key.
    if (key.getKeyCode() == juce::KeyPress::returnKey && ! key.getModifiers().isAnyModifierKeyDown())
        return false; // the page clicks NEXT

    return juce::ToggleButton::keyPressed (key);
}

void ReportTypeToggleButton::Theme::drawToggleButton (juce::Graphics& g, juce::ToggleButton& button, bool highlighted, bool down)
{
    const auto w = button.getWidth();
    const auto h = button.getHeight();

    if (! button.isEnabled())
        g.beginTransparencyLayer (0.5f);

    drawTickBox (g, button, 4.0f, ((float) h - tickSide) * 0.5f, tickSide, tickSide, button.getToggleState(),
                 button.isEnabled(), highlighted, down);

    const juce::Rectangle<int> card (cardLeft, 0, juce::jmax (0, w - cardLeft), h);
    g.setColour (juce::Colours::white);
    g.fillRect (card);
    g.setColour (cardOutline);
    g.drawRect (card, 1);

    // Sets both the icon's width and the start of the text. A button of 400 x 80 gives 50: the
    // icon gets 40 x 40 at (65, 20) and the text starts at 125, 260 wide. When m is above 10, h is
    // above 40, so the icon's box has positive sides.
    const auto m = juce::jmin (w - 75, h - 30);

    if (auto* toggle = dynamic_cast<ReportTypeToggleButton*> (&button); toggle != nullptr && toggle->getIcon() != nullptr && m > 10)
        toggle->getIcon()->drawWithin (g, juce::Rectangle<float> (65.0f, 20.0f, (float) (m - 10), (float) (h - 40)),
                                       juce::RectanglePlacement::centred, 1.0f);

    const auto textX = 75 + juce::jmax (0, m);
    const auto textWidth = juce::jmax (0, w - 15 - textX);
    g.setColour (textColour);
    g.setFont (zarn::Fonts::getMontserratSemiBold().withHeight (20.0f));
    g.drawText (button.getName(), textX, 15, textWidth, 20, juce::Justification::centredLeft, true);

    juce::AttributedString description;
    description.append (button.getButtonText(), zarn::Fonts::getMontserratRegular().withHeight (18.0f), textColour);
    description.setWordWrap (juce::AttributedString::byWord);
    juce::TextLayout layout;
    layout.createLayout (description, (float) textWidth);

    // The first line's baseline sits at (h - 50) / 2 + 35.
    const auto baseline = (float) ((h - 50) / 2 + 35);
    // Drawing starts from the top of the text, not its baseline, so the ascent is subtracted: at h
    // 80 the baseline is 50, and an ascent of 14 puts the top at 36.
    const auto ascent = layout.getNumLines() > 0 ? layout.getLine (0).ascent : 0.0f;
    layout.draw (g, { (float) textX, baseline - ascent, (float) textWidth, juce::jmax (0.0f, (float) h - baseline + ascent) });

    if (! button.isEnabled())
        g.endTransparencyLayer();
}
