/*
 * Shows a toggle per recording and keeps the ticks and a comma-separated value in step. A click
 * rewrites the value from all toggles; a change of the value comes back through the synchroniser,
 * which sets ticks silently, so the two directions do not feed each other. Each toggle carries its
 * recording's reference as its component ID, the text that both directions work with.
 */
#include "zarn_SessionTrackSelector.h"

namespace zarn
{
namespace
{
constexpr int captionWidth = 225;
constexpr int toggleHeight = 25;
} // namespace

void SessionTrackSelector::Theme::drawToggleButton (juce::Graphics& g, juce::ToggleButton& button, bool highlighted,
                                                    bool down)
{
    drawToggleWith (g, button, highlighted, down, Fonts::getMontserratRegular().withHeight (16.0f));
}

SessionTrackSelector::SessionTrackSelector()
{
    caption.setJustificationType (juce::Justification::topLeft);
    addAndMakeVisible (caption);
    value.addListener (&synchroniser);
    setLookAndFeel (&theme);
}

SessionTrackSelector::~SessionTrackSelector()
{
    value.removeListener (&synchroniser);
    toggles.clear();
    // The theme is a member and is destroyed before the component base, which must not be left
    // pointing at it.
    setLookAndFeel (nullptr);
}

void SessionTrackSelector::setTracks (const juce::Array<SessionTrack>& tracks)
{
    toggles.clear();

    for (const auto& track : tracks)
    {
        auto* toggle = toggles.add (new juce::ToggleButton (track.text));
        toggle->setComponentID (juce::String (track.reference));
        toggle->onClick = [this] { updateValueFromToggles(); };
        // Ticked silently, so the value is written once after the loop and not once per toggle.
        toggle->setToggleState (true, juce::dontSendNotification);
        addAndMakeVisible (toggle);
    }

    updateValueFromToggles();
    resized();
}

void SessionTrackSelector::updateValueFromToggles()
{
    juce::StringArray ticked;

    for (auto* toggle : toggles)
        if (toggle->getToggleState())
            ticked.add (toggle->getComponentID());

    // Unticking 7 among 3, 7 and 9 leaves "3,9".
    const auto text = ticked.joinIntoString (",");

    if (text != value.toString())
        value = text;
}

void SessionTrackSelector::updateTogglesFromValue()
{
    juce::StringArray tokens;
    tokens.addTokens (value.toString(), ",", "\"");

    for (const auto& token : tokens)
    {
        for (auto* toggle : toggles)
        {
            // The match is on the exact text, and a reference without a toggle is passed over.
            if (toggle->getComponentID() == token)
            {
                toggle->setToggleState (true, juce::dontSendNotification);
                break;
            }
        }
    }
}

void SessionTrackSelector::paint (juce::Graphics& g)
{
    g.setColour (zarn::Palette::grey);
    // Narrower than its caption, the selector has no box to frame.
    if (getWidth() > captionWidth)
        g.drawRect (juce::Rectangle<int> (captionWidth, 0, getWidth() - captionWidth, getHeight()), 1);
}

void SessionTrackSelector::resized()
{
    const auto c = juce::jmin (getWidth(), captionWidth);
    caption.setBounds (0, 2, c, juce::jmax (0, getHeight() - 2));

    int y = 1;
    int left = juce::jmax (0, getHeight() - 2);

    for (auto* toggle : toggles)
    {
        const auto h = juce::jmin (toggleHeight, left);
        // One pixel is left free on each side for the frame that paint draws from the caption's
        // right edge.
        toggle->setBounds (c + 1, y, juce::jmax (0, getWidth() - c - 2), h);
        y += h;
        left -= h;
    }
}

int SessionTrackSelector::getWidthToShowTracks()
{
    int widest = 0;

    for (auto* toggle : toggles)
    {
        const auto font = juce::Font (juce::jmin (15.0f, (float) toggleHeight * 0.75f));
        widest = juce::jmax (widest, (int) std::ceil (font.getStringWidthFloat (toggle->getButtonText())) + toggleHeight + 10);
    }

    // A widest name of 200 pixels needs 200 + 25 + 10 = 235, so the result is 225 + 2 + 235 = 462.
    return captionWidth + 2 + widest;
}

int SessionTrackSelector::getContentHeight()
{
    return toggleHeight * toggles.size() + 2;
}
} // namespace zarn
