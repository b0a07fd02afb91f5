/*
 * Shows a report kind as a radio card and works out the size its texts need. The kind's data lives
 * in the button's own properties (name, button text, component ID), and Theme reads the texts back
 * from there when it draws. Measuring and drawing use the same layout helpers and constants, so a
 * card given the height from getHeightForWidth shows its texts whole; a change to a font or margin
 * has to reach both sides.
 */
#include "zarn_ReportTypeToggleButton.h"

namespace
{
constexpr float tickSide = 20.0f;
constexpr int cardLeft = 45;
constexpr int iconLeft = 75;
constexpr int iconSide = 50;
constexpr int textRightMargin = 15;
constexpr int titleTop = 15;
constexpr int descriptionGap = 2;
constexpr int bottomMargin = 12;

juce::TextLayout layOut (const juce::String& text, const juce::Font& font, juce::Colour colour, int width)
{
    juce::AttributedString attributed;
    attributed.append (zarn::ReadingOrder::of (text), font, colour);
    attributed.setWordWrap (juce::AttributedString::byWord);
    juce::TextLayout layout;
    // At least 1 px wide, as the text area of a narrow card can be 0.
    layout.createLayout (attributed, (float) juce::jmax (1, width));
    return layout;
}
const juce::Colour cardOutline (zarn::Palette::darkText);
const juce::Colour textColour (zarn::Palette::darkField);
} // namespace

ReportTypeToggleButton::ReportTypeToggleButton (const ReportType& type)
    : juce::ToggleButton (type.description), icon (zarn::createDrawableFromSvg (type.svgIcon))
{
    setComponentID (juce::String (type.id));
    setName (type.title);
    setRadioGroupId (radioGroup);
    setLookAndFeel (&theme);
}

ReportTypeToggleButton::~ReportTypeToggleButton()
{
    // The theme is a member and is destroyed before the juce::Component base, so the button has to
    // let go of it first.
    setLookAndFeel (nullptr);
}

int ReportTypeToggleButton::getReportId() const
{
    // Works only while the component ID stays as the constructor set it; a text that is no number
    // would give 0.
    return getComponentID().getIntValue();
}

bool ReportTypeToggleButton::keyPressed (const juce::KeyPress& key)
{
    // juce::Button takes Return as a click on itself; returning false passes the key to the parent
    // instead.
    if (key.getKeyCode() == juce::KeyPress::returnKey && ! key.getModifiers().isAnyModifierKeyDown())
        return false; // the page clicks NEXT

    return juce::ToggleButton::keyPressed (key);
}

int ReportTypeToggleButton::textLeftFor (int width)
{
    // The icon gives way first: from 125 px on the text starts at 125, while at width 100 the
    // icon's room is 25 and the text starts at 100.
    return iconLeft + juce::jlimit (0, iconSide, width - iconLeft);
}

int ReportTypeToggleButton::textWidthFor (int width)
{
    // At width 400 this leaves 400 - 15 - 125 = 260 px.
    return juce::jmax (0, width - textRightMargin - textLeftFor (width));
}

juce::TextLayout ReportTypeToggleButton::layOutTitle (const juce::String& title, int width)
{
    return layOut (title, zarn::Fonts::getMontserratSemiBold().withHeight (20.0f), textColour, width);
}

juce::TextLayout ReportTypeToggleButton::layOutDescription (const juce::String& description, int width)
{
    return layOut (description, zarn::Fonts::getMontserratRegular().withHeight (18.0f), textColour, width);
}

int ReportTypeToggleButton::getHeightForWidth (int width) const
{
    const auto textWidth = textWidthFor (width);
    const auto title = layOutTitle (getName(), textWidth);
    const auto description = layOutDescription (getButtonText(), textWidth);
    // The margins add up to 29 px, so a title of 24 and a description of 44 need 97; texts of up
    // to 51 px together stay at the minimum of 80.
    const auto needed = (float) (titleTop + descriptionGap + bottomMargin) + title.getHeight() + description.getHeight();
    return juce::jmax (minimumHeight, (int) std::ceil (needed));
}

int ReportTypeToggleButton::getWidestWord() const
{
    int widest = 0;

    const auto measure = [&widest] (const juce::String& text, const juce::Font& font) {
        // Splits at spaces only, so a hyphenated word counts whole. The fonts here must match
        // those of layOutTitle and layOutDescription.
        for (const auto& word : juce::StringArray::fromTokens (text, " ", {}))
            widest = juce::jmax (widest, (int) std::ceil (font.getStringWidthFloat (word)));
    };

    measure (getName(), zarn::Fonts::getMontserratSemiBold().withHeight (20.0f));
    measure (getButtonText(), zarn::Fonts::getMontserratRegular().withHeight (18.0f));
    return widest;
}

void ReportTypeToggleButton::Theme::drawToggleButton (juce::Graphics& g, juce::ToggleButton& button, bool highlighted, bool down)
{
    const auto w = button.getWidth();
    const auto h = button.getHeight();

    // A disabled card is drawn at half opacity as one layer; the layer must be ended under the
    // same condition at the bottom.
    if (! button.isEnabled())
        g.beginTransparencyLayer (0.5f);

    drawTickBox (g, button, 4.0f, ((float) h - tickSide) * 0.5f, tickSide, tickSide, button.getToggleState(),
                 button.isEnabled(), highlighted, down);

    const juce::Rectangle<int> card (cardLeft, 0, juce::jmax (0, w - cardLeft), h);
    g.setColour (juce::Colours::white);
    g.fillRect (card);
    g.setColour (cardOutline);
    g.drawRect (card, 1);

    const auto textX = textLeftFor (w);
    const auto textWidth = textWidthFor (w);
    const auto m = textX - iconLeft;

    // The icon's room runs from 0 to 50 px and 10 of it are kept free, so nothing is drawn at 10
    // or less. In full it is 40 px wide, from 65 to 105, and at most 40 high, so it doesn't grow
    // with a taller card.
    if (auto* toggle = dynamic_cast<ReportTypeToggleButton*> (&button); toggle != nullptr && toggle->getIcon() != nullptr && m > 10)
        toggle->getIcon()->drawWithin (g, juce::Rectangle<float> (65.0f, 20.0f, (float) (m - 10), (float) juce::jmin (h - 40, minimumHeight - 40)),
                                       juce::RectanglePlacement::centred, 1.0f);

    // The title and the description below it, each wrapped by word over the lines it needs.
    const auto title = layOutTitle (button.getName(), textWidth);
    title.draw (g, { (float) textX, (float) titleTop, (float) textWidth, title.getHeight() });

    // Follows the title's real height, so a title wrapped onto two lines pushes the description
    // down.
    const auto descriptionTop = (float) (titleTop + descriptionGap) + title.getHeight();
    const auto description = layOutDescription (button.getButtonText(), textWidth);
    description.draw (g, { (float) textX, descriptionTop, (float) textWidth, juce::jmax (0.0f, (float) h - descriptionTop) });

    if (! button.isEnabled())
        g.endTransparencyLayer();
}
