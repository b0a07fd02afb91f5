#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Posts a command of the upload page from one of its parts: to the nearest command target
    above the part (the page), so it arrives wherever the keyboard focus is; through the
    command manager when the part stands in no target. */
inline void postUploadCommand (juce::Component& from, juce::ApplicationCommandManager& manager, juce::CommandID command)
{
    if (auto* target = from.findParentComponentOfClass<juce::ApplicationCommandTarget>())
        target->invoke (juce::ApplicationCommandTarget::InvocationInfo (command), true);
    else
        manager.invoke (juce::ApplicationCommandTarget::InvocationInfo (command), true);
}
