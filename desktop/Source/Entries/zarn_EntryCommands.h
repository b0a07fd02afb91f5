#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace EntryCommands
{
/** Invokes the command asynchronously on the target (then on its next targets), from any
    thread; the target is held weakly until the command runs. Does nothing without a target. */
inline void post (juce::ApplicationCommandTarget* target, juce::CommandID commandId)
{
    if (target == nullptr)
        return;

    juce::ApplicationCommandTarget::InvocationInfo info (commandId);
    target->invoke (info, true);
}

/** Invokes the command asynchronously on the first ancestor of the component that is a command
    target. Message thread only. */
inline void postToAncestor (juce::Component& component, juce::CommandID commandId)
{
    for (auto* c = component.getParentComponent(); c != nullptr; c = c->getParentComponent())
    {
        if (auto* target = dynamic_cast<juce::ApplicationCommandTarget*> (c))
        {
            post (target, commandId);
            return;
        }
    }
}
} // namespace EntryCommands
