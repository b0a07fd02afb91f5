/*
 * Draws the update notice and keeps it as large as its parent by following each change of parent
 * or parent size. The box, the text and the buttons are all placed by fixed offsets from the
 * centre, so paint() and resized() must be changed together. Closing only hides the component; it
 * stays with its owner.
 */
#include "zarn_MajorUpdateNotifier.h"

#include "Navigation/zarn_InternetBrowser.h"

namespace zarn
{
MajorUpdateNotifier::MajorUpdateNotifier (const juce::String& noticeText, const juce::String& downloadLink)
    : text (noticeText), link (downloadLink)
{
    newVersionButton.onClick = [this] {
        openAddressOrExplain (link, "Visit " + getServiceWebDomain() + " to download the latest version.", this);
    };

    closeButton.onClick = [this] { setVisible (false); };

    addAndMakeVisible (newVersionButton);
    addAndMakeVisible (closeButton);
}

MajorUpdateNotifier::~MajorUpdateNotifier() = default;

void MajorUpdateNotifier::paint (juce::Graphics& g)
{
    const auto w = getWidth();
    const auto h = getHeight();

    g.fillAll (zarn::Palette::popupShade);

    // In a 1000 x 800 parent the box spans x 275 to 725 and y 200 to 600.
    const juce::Rectangle<int> box (w / 2 - 225, h / 2 - 200, 450, 400);
    g.setColour (juce::Colours::white);
    g.fillRoundedRectangle (box.toFloat(), 30.0f);

    g.setColour (zarn::Palette::darkText);
    g.setFont (Fonts::getMontserratBold().withHeight (28.0f));
    g.drawFittedText ("An Update Is Available", box.withHeight (100), juce::Justification::centredBottom, 1);

    g.setFont (Fonts::getMontserratRegular().withHeight (20.0f));
    // Ends at h / 2 + 90, 10 pixels above the buttons.
    g.drawFittedText (text, w / 2 - 215, h / 2 - 90, 430, 180, juce::Justification::centred, 5);
}

void MajorUpdateNotifier::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();

    // Both buttons and the 50 pixel gap between them make a row of 350 pixels, from w / 2 - 175 to
    // w / 2 + 175.
    newVersionButton.setBounds (w / 2 - 175, h / 2 + 100, 180, 50);
    closeButton.setBounds (w / 2 + 55, h / 2 + 100, 120, 50);
}

void MajorUpdateNotifier::visibilityChanged()
{
    // False raises the notice without taking the keyboard focus.
    if (isVisible())
        toFront (false);
}

void MajorUpdateNotifier::parentHierarchyChanged()
{
    coverParent();
}

void MajorUpdateNotifier::parentSizeChanged()
{
    coverParent();
}

void MajorUpdateNotifier::coverParent()
{
    if (auto* parent = getParentComponent())
        setBounds (parent->getLocalBounds());
}
} // namespace zarn
