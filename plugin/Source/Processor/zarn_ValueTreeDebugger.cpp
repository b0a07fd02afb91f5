/*
 * Turns each change reported by one watched tree into a line of text. The callbacks hand their
 * line to log, which drops it unless posting is enabled; otherwise describe adds an XML dump of
 * the whole tree. The dump is made on the thread that changed the tree, and only the finished
 * string goes to the message thread.
 */
#include "zarn_ValueTreeDebugger.h"

namespace zarn
{
ValueTreeDebugger::ValueTreeDebugger (juce::ValueTree& treeToWatch, bool shouldPost)
    : watched (&treeToWatch), postingEnabled (shouldPost)
{
    // Listeners belong to this very ValueTree object, not to the node it refers to, so the
    // caller's object must outlive the debugger, whose destructor uses it again.
    watched->addListener (this);
    log ("Listening to ValueTree");
}

ValueTreeDebugger::~ValueTreeDebugger()
{
    watched->removeListener (this);
}

void ValueTreeDebugger::valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property)
{
    log (tree.getType().toString() + " tree property changed (" + property.toString() + "):");
}

void ValueTreeDebugger::valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child)
{
    log (parent.getType().toString() + " tree child added (" + child.getType().toString() + "):");
}

void ValueTreeDebugger::valueTreeChildRemoved (juce::ValueTree& parent, juce::ValueTree& child, int index)
{
    log (parent.getType().toString() + " tree child removed (" + child.getType().toString()
         + " index: " + juce::String (index) + "):");
}

void ValueTreeDebugger::valueTreeChildOrderChanged (juce::ValueTree& parent, int oldIndex, int newIndex)
{
    const auto type = parent.getType().toString();
    log (type + " tree child order changed (" + type + " old index: " + juce::String (oldIndex)
         + " new index: " + juce::String (newIndex) + "):");
}

void ValueTreeDebugger::valueTreeRedirected (juce::ValueTree& tree)
{
    log (tree.getType().toString() + " tree redirected:");
}

namespace
{
// Social security numbers never reach a description: each one shows as its mask.
void maskSocialSecurityNumbers (juce::ValueTree tree)
{
    static const juce::Identifier ssn ("ssn");

    if (tree.hasProperty (ssn) && tree[ssn].toString().isNotEmpty())
        tree.setProperty (ssn, "***", nullptr);

    for (auto child : tree)
        maskSocialSecurityNumbers (child);
}
} // namespace

juce::String ValueTreeDebugger::describe (const juce::String& text) const
{
    // A deep copy, because the mask is written into the tree it is given: masking the watched tree
    // would overwrite its real numbers and call this listener.
    auto copy = watched->createCopy();
    maskSocialSecurityNumbers (copy);
    return "ValueTreeDebugger: " + text + "\n" + copy.toXmlString() + "\n\n";
}

void ValueTreeDebugger::log (const juce::String& text)
{
    // Describing the whole tree on every change costs time on large projects, and nothing reads
    // the text, so it is only built while posting is enabled.
    if (! postingEnabled)
        return;

    // describe runs while the lambda is being created, so the queued call holds no pointer to the
    // debugger or its tree and may run after both are gone.
    juce::MessageManager::callAsync ([description = describe (text)] { juce::ignoreUnused (description); });
}
} // namespace zarn
