/*
 * Paints a gradient with the component ID on it and takes the parent's size whenever that changes.
 */
#include "zarn_PlaceholderScreen.h"

// The tree is held by reference and the undo managers as plain pointers, so whatever is passed
// must outlive the screen.
PlaceholderScreen::PlaceholderScreen (juce::ValueTree& stateRoot, juce::UndoManager* creditUndo, juce::UndoManager* pageUndo)
    : state (stateRoot), creditUndoManager (creditUndo), pageUndoManager (pageUndo)
{
    setVisible (false);
}

void PlaceholderScreen::paint (juce::Graphics& g)
{
    g.setGradientFill ({ juce::Colour (0xff3a0a5c), 0.0f, 0.0f, juce::Colour (0xff0a1f5c), 0.0f, (float) getHeight(), false });
    g.fillAll();
    g.setColour (juce::Colours::white);
    g.setFont (20.0f);
    g.drawFittedText (getComponentID(), getLocalBounds().reduced (20), juce::Justification::centred, 2);
}

void PlaceholderScreen::parentSizeChanged()
{
    if (auto* parent = getParentComponent())
        setSize (parent->getWidth(), parent->getHeight());
}
