/*
 * A click writes the page number to selectedTab in the state; the property change comes back
 * through the tree listener and turns on the matching button. That last step sends no click
 * notification, so it does not write the state again. Page changes made elsewhere take the same
 * way back.
 */
#include "zarn_EditorNavigationMenu.h"

EditorNavigationMenu::EditorNavigationMenu (EditorSessionState& s) : state (s), stateTree (s.stateTree)
{
    int page = 1;

    for (auto* caption : { "Recording Details", "Participants", "Equipment", "Lyrics", "Notes" })
    {
        auto* button = buttons.add (new zarn::LightMenuToggleButton (caption));
        button->setRadioGroupId (radioGroup);
        // The page is captured by value, so the "Participants" button keeps 2 while the loop
        // counts on.
        button->onClick = [this, page] { state.selectedTab = page; };
        addAndMakeVisible (button);
        ++page;
    }

    stateTree.addListener (this);
    showSelectedTab (state.selectedTab.get());
}

EditorNavigationMenu::~EditorNavigationMenu()
{
    stateTree.removeListener (this);
}

void EditorNavigationMenu::showSelectedTab (int page)
{
    if (page >= 1 && page <= buttons.size())
        buttons[page - 1]->setToggleState (true, juce::dontSendNotification);
}

void EditorNavigationMenu::valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property)
{
    if (tree == stateTree && property == EditorIDs::selected_tab)
        showSelectedTab (tree.getProperty (property));
}

void EditorNavigationMenu::resized()
{
    auto area = getLocalBounds();

    for (auto* button : buttons)
        button->setBounds (area.removeFromTop (juce::jmin (area.getHeight(), rowHeight)));
}
