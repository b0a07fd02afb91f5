/*
 * Keeps a column of buttons in step with a shared ValueTree of RIN files and scrolls it when it
 * outgrows the panel. The tree drives the view: its child callbacks add or remove a button and
 * then call resized(), because the list's height follows from the button count. Closing the files
 * is left to the onCloseAll callback.
 */
#include "zarn_SagFormLoadedRinsComponent.h"

namespace zarn
{
SagFormLoadedRinsComponent::SagFormLoadedRinsComponent (juce::ValueTree rinFileList)
    : rinFiles (std::move (rinFileList))
{
    closeAllButton.setClickingTogglesState (false);
    closeAllButton.onClick = [this] {
        if (onCloseAll != nullptr)
            onCloseAll();
    };

    addAndMakeVisible (closeAllButton);
    viewport.setViewedComponent (&list, false);
    viewport.setScrollBarsShown (true, false);
    addAndMakeVisible (viewport);
    rinFiles.addListener (this);
}

SagFormLoadedRinsComponent::~SagFormLoadedRinsComponent()
{
    rinFiles.removeListener (this);
}

void SagFormLoadedRinsComponent::paint (juce::Graphics& g)
{
    g.setColour (zarn::Palette::midGrey);
    g.setFont (Fonts::getMontserratSemiBold().withHeight (18.0f));
    g.drawText ("Loaded RINs", 30, 10, getWidth(), 20, juce::Justification::centredLeft, true);
}

void SagFormLoadedRinsComponent::resized()
{
    closeAllButton.setBounds (getWidth() - 95, 10, 65, 18);
    viewport.setBounds (0, 40, getWidth(), juce::jmax (0, getHeight() - 40));
    // Files more than the view holds scroll up and down only: the list leaves room for the bar.
    const auto height = 20 * list.getNumButtons();
    list.setSize (juce::jmax (0, viewport.getWidth() - (height > viewport.getHeight() ? viewport.getScrollBarThickness() : 0)), height);
}

void SagFormLoadedRinsComponent::valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child)
{
    // ValueTree listeners also hear of changes in sub-trees, so children added deeper down must
    // not make a button.
    if (parent != rinFiles)
        return;

    if (auto* button = list.addButton (child))
    {
        button->onClick = [safe = juce::Component::SafePointer<juce::Button> (button)] {
            if (safe != nullptr)
                safe->setToggleState (false, juce::dontSendNotification);
        };
    }

    resized();
}

void SagFormLoadedRinsComponent::valueTreeChildRemoved (juce::ValueTree& parent, juce::ValueTree&, int index)
{
    if (parent != rinFiles)
        return;

    // The tree's index serves as the button's index, so the buttons must stand in the order of the
    // tree's children.
    list.removeButton (index);
    resized();
}
} // namespace zarn
