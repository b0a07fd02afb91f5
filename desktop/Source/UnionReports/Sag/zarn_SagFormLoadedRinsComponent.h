/*
 * Declares a panel that follows a ValueTree through private listener callbacks, so files are shown
 * or dropped by changing the tree, and the "Close all" click is passed on to a callback.
 */
#pragma once

#include <zarn_widgets/zarn_widgets.h>

namespace zarn
{
/** "Loaded RINs": one button per RIN_FILE of the form's list (none stays selected) and
    "Close all". */
class SagFormLoadedRinsComponent : public juce::Component, private juce::ValueTree::Listener
{
public:
    explicit SagFormLoadedRinsComponent (juce::ValueTree rinFileList);
    ~SagFormLoadedRinsComponent() override;

    std::function<void()> onCloseAll;

    const LoadedRinButtonList& getList() const noexcept { return list; }

    void paint (juce::Graphics& g) override;
    void resized() override;

    LightButton closeAllButton { "Close all" };

private:
    void valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child) override;
    void valueTreeChildRemoved (juce::ValueTree& parent, juce::ValueTree& child, int index) override;

    LoadedRinButtonList list { false };
    Viewport viewport;
    // JUCE registers a listener on this very ValueTree object, so it has to stay a member until
    // the destructor removes the listener.
    juce::ValueTree rinFiles;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SagFormLoadedRinsComponent)
};
} // namespace zarn
