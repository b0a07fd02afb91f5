/*
 * Paints a heading and a hint on the shared card and places the notes box below them. The
 * positions build on each other, 100 + 30 = 130 for the hint and 130 + 70 = 200 for the box, so
 * changing one constant means adjusting the next.
 */
#include "zarn_NotesEditor.h"

#include "zarn_NotesPageLayout.h"

namespace
{
constexpr int titleY = 100;
constexpr int titleHeight = 30;
constexpr int hintY = 130;
constexpr int hintHeight = 70;
constexpr int boxY = 200;
} // namespace

NotesEditor::NotesEditor (const zarn::Recording& recording)
    : zarn::ViewportChild ("Notes"),
      textEditor (recording)
{
    addAndMakeVisible (textEditor);
}

NotesEditor::~NotesEditor() = default;

void NotesEditor::paint (juce::Graphics& g)
{
    using namespace NotesPageLayout;
    paintCard (g, *this);

    const auto width = juce::jmax (0, getWidth() - 2 * contentInset);
    const auto band = juce::jmax (0, getHeight() - 2 * titleY);
    g.setColour (zarn::Palette::darkText);
    g.setFont (zarn::Fonts::getRobotoBold().withHeight (20.0f));
    g.drawFittedText ("Edit Song Notes", contentInset, titleY, width, juce::jmin (band, titleHeight),
                      juce::Justification::topLeft, 1, 0.7f);

    g.setFont (zarn::Fonts::getRobotoRegular().withHeight (16.0f));
    // The hint gets what the title leaves of the band, limited to 0 to 70 pixels.
    g.drawFittedText ("Enter notes for the current recording.", contentInset, hintY, width,
                      juce::jlimit (0, hintHeight, band - titleHeight), juce::Justification::centredLeft, 1);
}

void NotesEditor::resized()
{
    using namespace NotesPageLayout;
    // titleY doubles as the bottom margin: at a height of 600 the box is 600 - 200 - 100 = 300
    // high.
    textEditor.setBounds (contentInset, boxY, juce::jmax (0, getWidth() - 2 * contentInset),
                          juce::jmax (0, getHeight() - boxY - titleY));
}
