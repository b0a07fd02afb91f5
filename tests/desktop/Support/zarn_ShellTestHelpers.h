#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace zarn::test
{
/** The open alert box with this title, on the desktop or inside a window; nullptr when none. */
inline juce::AlertWindow* findAlert (const juce::String& title)
{
    std::function<juce::AlertWindow*(juce::Component&)> search = [&] (juce::Component& c) -> juce::AlertWindow* {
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

/** The window's own button with this text (an alert's buttons are its children); nullptr when none. */
inline juce::Button* findChildButton (juce::Component& parent, const juce::String& text)
{
    for (auto* child : parent.getChildren())
        if (auto* button = dynamic_cast<juce::Button*> (child); button != nullptr && button->getButtonText() == text)
            return button;

    return nullptr;
}

/** Stands for the application, which quits on its command (Ctrl+Q): counts the quits. */
struct QuitTarget final : public juce::ApplicationCommandTarget
{
    juce::ApplicationCommandTarget* getNextCommandTarget() override { return nullptr; }
    void getAllCommands (juce::Array<juce::CommandID>& c) override { c.add (juce::StandardApplicationCommandIDs::quit); }
    void getCommandInfo (juce::CommandID, juce::ApplicationCommandInfo& info) override
    {
        info.setInfo ("Quit", {}, "Application", 0);
        info.addDefaultKeypress ('q', juce::ModifierKeys::commandModifier);
    }
    bool perform (const InvocationInfo&) override
    {
        ++quits;
        return true;
    }

    int quits = 0;
};

/** Closes every modal box, as if the user had dismissed them. */
inline void dismissAllAlerts()
{
    juce::ModalComponentManager::getInstance()->cancelAllModalComponents();
}

/** Writes the component's snapshot beside the test program as the named PNG, for someone to
    look at; false when it could not be written. */
inline bool writeSnapshot (juce::Component& component, const juce::String& fileName, juce::Image* written = nullptr)
{
    const auto image = component.createComponentSnapshot (component.getLocalBounds());
    juce::FileOutputStream out (juce::File::getSpecialLocation (juce::File::currentExecutableFile).getSiblingFile (fileName));

    if (written != nullptr)
        *written = image;

    return out.openedOk() && out.setPosition (0) && out.truncate().wasOk() && juce::PNGImageFormat().writeImageToStream (image, out);
}
} // namespace zarn::test
