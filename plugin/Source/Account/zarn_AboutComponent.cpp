/*
 * Shows the about screen: four fixed lines of text over a background picture, with a cancel and a
 * logo button. The constructor sets up the texts, pictures and clicks once; after that only the
 * layout callbacks run. Both buttons hide the screen rather than delete it, so it can be shown
 * again as it was.
 */
#include "zarn_AboutComponent.h"

#include "Frame/zarn_Artwork.h"
#include "Frame/zarn_ScreenBases.h"
#include "Widgets/zarn_PluginFonts.h"

AboutBackground::AboutBackground()
    : ScreenBackground (Artwork::background (false), Artwork::wordmark (672, 124, false), { 59, 94, 336, 60 })
{
}

AboutComponent::AboutComponent (juce::ValueTree& stateRoot)
    : state (stateRoot),
      regularFont (zarn::Fonts::sairaCondensedRegular().withHeight (28.0f)),
      semiBoldFont (zarn::Fonts::sairaCondensedSemiBold().withHeight (28.0f))
{
    // Added first because JUCE draws children in the order they were added; later it would cover
    // the labels and buttons.
    addAndMakeVisible (background);

    const std::tuple<juce::Label*, const char*, juce::Font*, juce::Colour> labels[] = {
        { &heading, "ABOUT", &semiBoldFont, {} },
        { &productLine, "Quenbrook Plus Plug-In", &regularFont, ScreenColours::captionBlue },
        { &versionLine, "Version 4.0", &regularFont, ScreenColours::mutedGrey },
        { &webLine, "Visit the Orvane web site for more information.", &regularFont, ScreenColours::mutedGrey },
    };

    for (const auto& [label, text, font, colour] : labels)
    {
        label->setText (text, juce::dontSendNotification);
        label->setFont (*font);
        label->setJustificationType (juce::Justification::centredLeft);
        label->setBorderSize ({});

        // The heading's {} is transparent black, which here means keeping the label's default
        // colour; setting it would make the text invisible.
        if (! colour.isTransparent())
            label->setColour (juce::Label::textColourId, colour);

        addAndMakeVisible (*label);
    }

    const auto cancel = Artwork::lettering ("CANCEL", 98, 56);
    ScreenParts::setPictures (cancelButton, cancel, cancel, ScreenColours::hoverOverlay);
    ScreenParts::setPictures (logoButton, Artwork::logo (73, 70), Artwork::logo (73, 70), ScreenColours::hoverOverlay);
    addAndMakeVisible (cancelButton);
    addAndMakeVisible (logoButton);

    cancelButton.onClick = [this] { setVisible (false); };
    logoButton.onClick = [this] {
        // Hides this screen as well as the menu: a child keeps its own visible flag, so otherwise
        // it would reappear with the menu.
        setVisible (false);

        if (auto* menu = getParentComponent())
            menu->setVisible (false);
    };
}

void AboutComponent::resized()
{
    heading.setBounds (59, 110, 60, 28);
    productLine.setBounds (59, 188, 330, 40);
    versionLine.setBounds (59, 228, 339, 40);
    webLine.setBounds (59, 268, 339, 40);
    cancelButton.setBounds (59, 645, 48, 28);
    logoButton.setBounds (57, 23, 36, 35);
}

void AboutComponent::parentSizeChanged()
{
    ScreenParts::fillParent (*this);
}
