/*
 * Builds a page of advice from one table. The constructor makes a label for each row and resized
 * gives label i the bounds of row i, so labels and rows must stay in the same order. paint fills
 * the area with opaque black, which hides what lies beneath, and adds the icons and a dividing
 * line.
 */
#include "zarn_LyricsTipsComponent.h"

#include "Frame/zarn_Artwork.h"
#include "Frame/zarn_ScreenBases.h"
#include "Widgets/zarn_PluginFonts.h"

namespace
{
// Chooses font, justification and colour in the constructor; title also makes resized stretch the
// row.
enum class Style
{
    title,
    heading,
    advice
};

struct Line
{
    const char* text;
    // Relative to this component. The title's width of 0 is a placeholder that resized replaces.
    juce::Rectangle<int> bounds;
    Style style;
};

// The icons beside the headings have fixed places in paint, so moving a heading here does not move
// its icon.
const Line lines[] = {
    { "TIPS FOR ADDING/EDITING LYRICS", { 0, 53, 0, 32 }, Style::title },
    { "ENTER LYRICS AS SUNG.", { 116, 119, 200, 28 }, Style::heading },
    { "Listen to the full recording and enter", { 116, 152, 300, 30 }, Style::advice },
    { "lyrics exactly as recorded.", { 116, 172, 300, 30 }, Style::advice },
    { "TYPE REPEATED LINES.", { 116, 221, 200, 28 }, Style::heading },
    { "Type out every line. Do not use", { 116, 254, 300, 30 }, Style::advice },
    { "expressions like \"Repeat x4\".", { 116, 274, 300, 30 }, Style::advice },
    { "USE AN EMPTY LINE TO SEPERATE SECTIONS.", { 116, 324, 165, 60 }, Style::heading },
    // Below the two lines of the heading above, which the narrow box wraps.
    { "Do not label sections as chorus or verse.", { 116, 387, 400, 100 }, Style::advice },
    { "Separate sections with an empty line.", { 116, 407, 400, 100 }, Style::advice },
};
} // namespace

LyricsTipsComponent::LyricsTipsComponent()
    : regular (zarn::Fonts::sairaCondensedRegular()),
      semiBold (zarn::Fonts::sairaCondensedSemiBold()),
      icons { Artwork::tipIcon (0), Artwork::tipIcon (1), Artwork::tipIcon (2) }
{
    for (const auto& line : lines)
    {
        // The array owns the label and deletes it with this component; the pointer is only
        // borrowed.
        auto* label = labels.add (std::make_unique<juce::Label>());
        label->setText (line.text, juce::dontSendNotification);
        label->setBorderSize ({});

        switch (line.style)
        {
            case Style::title:
                label->setFont (semiBold.withHeight (32.0f));
                label->setJustificationType (juce::Justification::centred);
                break;
            case Style::heading:
                label->setFont (regular.withHeight (28.0f));
                label->setJustificationType (juce::Justification::topLeft);
                break;
            // Only advice sets a text colour; the title and the headings keep the one from the
            // look-and-feel.
            case Style::advice:
                label->setFont (regular.withHeight (24.0f));
                label->setJustificationType (juce::Justification::topLeft);
                label->setColour (juce::Label::textColourId, ScreenColours::lightGrey);
                break;
        }

        addAndMakeVisible (label);
    }

    const auto closeTips = Artwork::lettering ("CLOSE TIPS", 156, 64);
    ScreenParts::setPictures (closeTipsButton, closeTips, closeTips, ScreenColours::hoverOverlay);
    closeTipsButton.onClick = [this] { setVisible (false); };
    addAndMakeVisible (closeTipsButton);
}

void LyricsTipsComponent::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);
    g.drawImage (icons[0], juce::Rectangle<float> (64.0f, 119.0f, 32.0f, 30.0f));
    g.drawImage (icons[1], juce::Rectangle<float> (64.0f, 224.0f, 26.0f, 26.0f));
    g.drawImage (icons[2], juce::Rectangle<float> (64.0f, 343.0f, 24.0f, 20.0f));
    g.setColour (ScreenColours::panelLine);
    g.drawLine (0.0f, 625.0f, (float) getWidth(), 625.0f);
}

void LyricsTipsComponent::resized()
{
    // Labels are added one per row, so i stays within the table.
    for (int i = 0; i < labels.size(); ++i)
    {
        auto bounds = lines[i].bounds;
        // In a component 450 wide, the title's { 0, 53, 0, 32 } becomes { 0, 53, 450, 32 }, which
        // centres its text on the page.
        labels[i]->setBounds (lines[i].style == Style::title ? bounds.withWidth (getWidth()) : bounds);
    }

    // The top edge at 625 meets the line drawn in paint.
    closeTipsButton.setBounds (187, 625, 80, 80);
}

void LyricsTipsComponent::parentSizeChanged()
{
    ScreenParts::fillParent (*this);
}
