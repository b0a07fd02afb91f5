#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace zarn::test
{
/** The open alert box with this title, on the desktop or inside a window; nullptr when none. */
inline juce::AlertWindow* findAlert (const juce::String& title)
{
    std::function<juce::AlertWindow* (juce::Component&)> search = [&] (juce::Component& c) -> juce::AlertWindow*
    {
        if (auto* alert = dynamic_cast<juce::AlertWindow*> (&c))
            if (alert->isVisible() && alert->getName() == title)
                return alert;

        for (auto* child : c.getChildren())
            if (auto* found = search (*child))
                return found;

        return nullptr;
    };

    auto& desktop = juce::Desktop::getInstance();

    for (int i = 0; i < desktop.getNumComponents(); ++i)
        if (auto* found = search (*desktop.getComponent (i)))
            return found;

    return nullptr;
}

/** Closes every modal box, as if the user had dismissed them. */
inline void dismissAllAlerts()
{
    juce::ModalComponentManager::getInstance()->cancelAllModalComponents();
}
} // namespace zarn::test
