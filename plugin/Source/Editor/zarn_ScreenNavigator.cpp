/*
 * Looks screens up by component ID among the editor's direct children. The same lookup serves both
 * directions: showing a screen and storing its name, then turning the stored name back into a
 * component.
 */
#include "zarn_ScreenNavigator.h"

#include "Processor/zarn_StateIds.h"

namespace
{
juce::Component* findChild (juce::Component& editor, const juce::String& name)
{
    // The empty-name test keeps an empty string from matching the first child that was given no
    // component ID.
    for (auto* child : editor.getChildren())
        if (name.isNotEmpty() && child->getComponentID() == name)
            return child;

    return nullptr;
}
} // namespace

bool ScreenNavigator::showScreen (juce::Component& editor, juce::ValueTree& root, const juce::String& name)
{
    auto* screen = findChild (editor, name);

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
    // The default here covers a property that was never set; the second lookup below covers a
    // stored name that matches no child, and can itself return null.
    const auto stored = root.getProperty (StateIds::currentComponent, StateIds::defaultScreen).toString();

    if (auto* screen = findChild (editor, stored))
        return screen;

    return findChild (editor, StateIds::defaultScreen);
}
