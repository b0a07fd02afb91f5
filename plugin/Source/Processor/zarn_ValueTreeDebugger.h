#pragma once

#include <juce_events/juce_events.h>
#include <juce_data_structures/juce_data_structures.h>

namespace zarn
{
/**
    A debugging listener on a tree: describes every change together with the whole tree and,
    when posting is enabled, hands the text to the message thread, where nothing reads it.
*/
struct ValueTreeDebugger : public juce::ValueTree::Listener
{
    ValueTreeDebugger (juce::ValueTree& treeToWatch, bool shouldPost);
    ~ValueTreeDebugger() override;

    void valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property) override;
    void valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child) override;
    void valueTreeChildRemoved (juce::ValueTree& parent, juce::ValueTree& child, int index) override;
    void valueTreeChildOrderChanged (juce::ValueTree& parent, int oldIndex, int newIndex) override;
    void valueTreeRedirected (juce::ValueTree& tree) override;

    /** "ValueTreeDebugger: " + the text + "\n" + the watched tree as indented XML + "\n\n", with
        every social security number masked. */
    juce::String describe (const juce::String& text) const;

    juce::ValueTree* watched = nullptr;
    bool postingEnabled = false;

    JUCE_DECLARE_WEAK_REFERENCEABLE (ValueTreeDebugger)

private:
    void log (const juce::String& text);
};
} // namespace zarn
