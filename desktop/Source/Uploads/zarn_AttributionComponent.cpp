/*
 * Asks for an image's attribution and its link in a box over a shaded background. OK and Cancel
 * both hide the component and empty the fields; only OK also tells the listener given at
 * construction. The box is painted and its children are placed around the same stored centre.
 */
#include "zarn_AttributionComponent.h"

#include "zarn_OverlayCentre.h"

AttributionComponent::AttributionComponent (juce::Button::Listener* okListener) : listener (okListener)
{
    titleLabel.setText ("Enter Image Attribution: ", juce::dontSendNotification);
    titleLabel.setJustificationType (juce::Justification::centred);
    okButton.setClickingTogglesState (false);
    cancelButton.setClickingTogglesState (false);

    addAndMakeVisible (titleLabel);
    addAndMakeVisible (attributionField);
    addAndMakeVisible (attributionLinkField);
    addAndMakeVisible (okButton);
    addAndMakeVisible (cancelButton);

    // JUCE calls button listeners before onClick, so the listener can still read the fields that
    // the handler below clears.
    if (listener != nullptr)
        okButton.addListener (listener);

    okButton.onClick = [this] {
        setVisible (false);
        clearFields();
    };
    cancelButton.onClick = [this] {
        clearFields();
        setVisible (false);
    };
}

AttributionComponent::~AttributionComponent()
{
    // The listener is used here again, so it must outlive this component.
    if (listener != nullptr)
        okButton.removeListener (listener);
}

void AttributionComponent::clearFields()
{
    attributionField.editor->clear();
    attributionLinkField.editor->clear();
}

void AttributionComponent::visibilityChanged()
{
    resized();
}

void AttributionComponent::paint (juce::Graphics& g)
{
    // The centre can differ from the stored one without a resize; the children are then moved
    // before the box is drawn, so that both match.
    if (overlayCentre (*this) != lastCentre)
        resized();

    g.fillAll (zarn::Palette::popupShade);
    g.setColour (juce::Colours::white);
    g.fillRoundedRectangle (juce::Rectangle<int> (lastCentre.x - boxWidth / 2, lastCentre.y - boxHeight / 2,
                                                  boxWidth, boxHeight)
                                .toFloat(),
                            30.0f);
}

void AttributionComponent::resized()
{
    repaint();
    lastCentre = overlayCentre (*this);
    const auto x = lastCentre.x - boxWidth / 2;
    const auto y = lastCentre.y - boxHeight / 2;

    // The offsets mirror each other across a width of 450: 15 + 420 + 15 for the fields, and 80
    // outside each button.
    titleLabel.setBounds (x + 5, y + 25, 440, 75);
    attributionField.setBounds (x + 15, y + 110, 420, 30);
    attributionLinkField.setBounds (x + 15, y + 160, 420, 30);
    okButton.setBounds (x + 80, y + 225, 100, 50);
    cancelButton.setBounds (x + 270, y + 225, 100, 50);
}
