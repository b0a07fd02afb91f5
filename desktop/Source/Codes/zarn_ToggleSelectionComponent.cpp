/*
 * Lays out, draws and reads a titled section of three toggles whose texts wrap. One measure of a
 * text's wrapped height serves both getHeightForWidth() and resized(), which stacks the toggles
 * with the same gaps, and the look and feel wraps at the same width when drawing. A change to the
 * font, the text inset or the gaps has to keep these in step.
 */
#include "zarn_ToggleSelectionComponent.h"

#include "zarn_CodeSectionLook.h"

namespace
{
using CodeSectionLook::sideMargin;
using CodeSectionLook::titleHeight;
constexpr int toggleHeight = 20;
constexpr int toggleGap = 15;
constexpr int bottomMargin = 20;
constexpr float tickSize = 16.5f;
} // namespace

juce::Font ToggleSelectionComponent::getToggleFont()
{
    return zarn::Fonts::getMontserratRegular().withHeight (18.0f);
}

int ToggleSelectionComponent::getToggleHeightToShowText (const juce::String& text, int toggleWidth)
{
    const auto font = getToggleFont();
    juce::GlyphArrangement glyphs;
    // The 2 pixels taken off must match drawToggleButton(), or a text could wrap there into more
    // lines than were measured here.
    glyphs.addJustifiedText (font, text, 0.0f, 0.0f, (float) juce::jmax (1, toggleWidth - textLeft - 2), juce::Justification::left);

    juce::Array<float> baselines;

    for (int i = 0; i < glyphs.getNumGlyphs(); ++i)
        baselines.addIfNotAlreadyThere (glyphs.getGlyph (i).getBaselineY());

    // At a font height of 18, one line needs 18 + 2 = 20 and two lines need 38. An empty text has
    // no baselines and gets toggleHeight.
    return juce::jmax (toggleHeight, (int) std::ceil ((float) baselines.size() * font.getHeight()) + 2);
}

int ToggleSelectionComponent::getHeightForWidth (int width) const
{
    // Each visible toggle adds a gap, so the one after the last is taken off in advance: two
    // one-line toggles give titleHeight + 20 - 15 + 2 * 35, that is titleHeight + 75.
    auto height = titleHeight + bottomMargin - toggleGap;

    for (auto& toggle : toggles)
        if (toggle->isVisible())
            height += getToggleHeightToShowText (toggle->getButtonText(), width - 2 * sideMargin) + toggleGap;

    return height;
}

void ToggleSelectionComponent::CustomLookAndFeel::drawToggleButton (juce::Graphics& g, juce::ToggleButton& button,
                                                                    bool highlighted, bool down)
{
    // The tick box stays beside the first line of a text that wraps.
    const auto tickTop = (juce::jmin ((float) button.getHeight(), (float) toggleHeight) - tickSize) * 0.5f;
    drawTickBox (g, button, 0.0f, tickTop, tickSize, tickSize, button.getToggleState(), button.isEnabled(), highlighted, down);

    g.setColour (button.findColour (juce::ToggleButton::textColourId)
                     .withMultipliedAlpha (button.isEnabled() && button.isShowing() ? 1.0f : 0.5f));

    // Wrapped by word over the lines the toggle's height was given for.
    const auto font = getToggleFont();
    juce::GlyphArrangement glyphs;
    glyphs.addJustifiedText (font, button.getButtonText(), (float) textLeft, 1.0f + font.getAscent(),
                             (float) juce::jmax (1, button.getWidth() - textLeft - 2), juce::Justification::left);
    g.reduceClipRegion (button.getLocalBounds());
    glyphs.draw (g);
}

ToggleSelectionComponent::ToggleSelectionComponent (const juce::String& sectionTitle, const juce::String& first,
                                                    const juce::String& second, const juce::String& third, bool radio)
    : title (sectionTitle)
{
    const juce::String texts[] = { first, second, third };

    for (size_t i = 0; i < toggles.size(); ++i)
    {
        auto& toggle = toggles[i];
        toggle = std::make_unique<juce::ToggleButton> (texts[i]);
        toggle->setLookAndFeel (&lookAndFeel);
        toggle->setColour (juce::ToggleButton::textColourId, CodeSectionLook::textColour);
        toggle->setClickingTogglesState (true);

        if (radio)
            toggle->setRadioGroupId (radioGroup);

        toggle->addListener (this);
        addChildComponent (*toggle);
        // The third toggle exists even when hidden, so the loops and getToggle() can rely on three
        // objects.
        toggle->setVisible (i < 2 || texts[i].isNotEmpty());
    }
}

ToggleSelectionComponent::~ToggleSelectionComponent()
{
    // lookAndFeel is declared after toggles and so is destroyed first; the toggles must let go of
    // it here.
    for (auto& toggle : toggles)
    {
        toggle->removeListener (this);
        toggle->setLookAndFeel (nullptr);
    }
}

int ToggleSelectionComponent::getSelection() const
{
    int bits = 0;

    // First and third ticked give 2 + 8 = 10; all three give 14 and, with the extra bit, 30. In a
    // radio group at most one is ticked.
    for (size_t i = 0; i < toggles.size(); ++i)
        if (toggles[i]->getToggleState())
            bits |= 2 << i;

    if (bits == (2 | 4 | 8))
        bits |= 16;

    return bits;
}

void ToggleSelectionComponent::reset()
{
    // These two change first and silently, so a listener called for the third already finds the
    // selection empty.
    toggles[0]->setToggleState (false, juce::dontSendNotification);
    toggles[1]->setToggleState (false, juce::dontSendNotification);

    // A change of the third is told as a click, as when the user unticks it.
    toggles[2]->setToggleState (false, juce::sendNotificationSync);
}

void ToggleSelectionComponent::paint (juce::Graphics& g)
{
    CodeSectionLook::paintSection (g, *this, title, 16.0f);
}

void ToggleSelectionComponent::resized()
{
    const auto width = juce::jmax (0, getWidth() - 2 * sideMargin);
    auto y = titleHeight;

    for (auto& toggle : toggles)
    {
        const auto wanted = getToggleHeightToShowText (toggle->getButtonText(), width);
        // Too low a section cuts the toggle, down to a height of 0: with 12 pixels left, a toggle
        // wanting 20 gets 12. A hidden third is placed too, but being last it moves no other.
        toggle->setBounds (sideMargin, y, width, juce::jlimit (0, wanted, getHeight() - y));
        y += wanted + toggleGap;
    }
}
