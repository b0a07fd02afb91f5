#pragma once

#include <zarn_widgets/zarn_widgets.h>

/** What the lyrics and notes pages share: the white card on the grey page. */
namespace NotesPageLayout
{
constexpr int cardMargin = 50;
constexpr int contentInset = 125;

/** Fills the page grey and draws the outlined white card. */
inline void paintCard (juce::Graphics& g, const juce::Component& page)
{
    g.fillAll (zarn::Palette::lightGrey);
    const auto card = juce::Rectangle<int> (cardMargin, cardMargin, juce::jmax (0, page.getWidth() - 2 * cardMargin),
                                            juce::jmax (0, page.getHeight() - 2 * cardMargin));
    g.setColour (zarn::Palette::white);
    g.fillRect (card);
    g.setColour (zarn::Palette::midGrey);
    g.drawRect (card, 1);
}
} // namespace NotesPageLayout
