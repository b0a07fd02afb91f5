/*
 * Switches between the editor's child components, so that a page is found by its component ID and
 * the choice survives in the state tree. showScreen writes the name into the root, and
 * showStoredScreen reads it back without writing.
 */
#include "zarn_ScreenNavigator.h"

#include "Processor/zarn_StateIds.h"

namespace
{
const juce::Identifier overlayKey ("zarnOverlay");

juce::Component* findChild (juce::Component& editor, const juce::String& name)
{
    // Children without an ID have an empty one, so an empty name must be refused or it would match
    // the first of them.
    for (auto* child : editor.getChildren())
        if (name.isNotEmpty() && child->getComponentID() == name)
            return child;

    return nullptr;
}
} // namespace

bool ScreenNavigator::showScreen (juce::Component& editor, juce::ValueTree& root, const juce::String& name)
{
    auto* screen = findChild (editor, name);

    // The search comes before the hiding, so an unknown name leaves the present screen up instead
    // of an empty editor.
    if (screen == nullptr)
        return false;

    for (auto* child : editor.getChildren())
        child->setVisible (false);

    screen->setVisible (true);
    root.setProperty (StateIds::currentComponent, name, nullptr);
    return true;
}

juce::Component* ScreenNavigator::findStoredScreen (juce::Component& editor, const juce::ValueTree& root)
{
    const auto stored = root.getProperty (StateIds::currentComponent, StateIds::defaultScreen).toString();

    if (auto* screen = findChild (editor, stored); screen != nullptr && ! isOverlay (*screen))
        return screen;

    return findChild (editor, StateIds::defaultScreen);
}

void ScreenNavigator::showStoredScreen (juce::Component& editor, const juce::ValueTree& root)
{
    auto* screen = findStoredScreen (editor, root);

    // The shown one too, so that what a screen shows with it (the credits beneath the notes)
    // comes back.
    for (auto* child : editor.getChildren())
        child->setVisible (false);

    if (screen != nullptr)
        screen->setVisible (true);
}

void ScreenNavigator::markAsOverlay (juce::Component& screen)
{
    screen.getProperties().set (overlayKey, true);
}

bool ScreenNavigator::isOverlay (const juce::Component& screen)
{
    // A component never marked has no such property, and the void value converts to false.
    return (bool) screen.getProperties()[overlayKey];
}
