#pragma once

#include "Application/zarn_CommandIds.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace zarn::test
{
/** A window-level component that performs the sign-out command, as the main component does,
    and counts how often it did. */
class SignOutTarget final : public juce::Component, public juce::ApplicationCommandTarget
{
public:
    SignOutTarget() { setSize (800, 600); }

    juce::ApplicationCommandTarget* getNextCommandTarget() override { return nullptr; }
    void getAllCommands (juce::Array<juce::CommandID>& c) override { c.add (CommandIds::logout); }
    void getCommandInfo (juce::CommandID, juce::ApplicationCommandInfo& info) override { info.setInfo ("Logout", {}, {}, 0); }

    bool perform (const InvocationInfo& info) override
    {
        signOuts += info.commandID == CommandIds::logout ? 1 : 0;
        return true;
    }

    int signOuts = 0;
};
} // namespace zarn::test
