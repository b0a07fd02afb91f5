/*
 * Declares the list of loaded files and its close button. The component listens to the tree it is
 * given and mirrors its children as buttons, while closing the files is left to the owner through
 * a callback.
 */
#pragma once

#include <zarn_widgets/zarn_widgets.h>

namespace zarn
{
/** "Loaded RINs": one entry per child of the form's RIN_FILE_LIST (entries cannot be chosen)
    and "Close all". */
class UnionFormLoadedRinsComponent : public juce::Component, private juce::ValueTree::Listener
{
public:
    explicit UnionFormLoadedRinsComponent (juce::ValueTree rinFileList);
    ~UnionFormLoadedRinsComponent() override;

    // May stay empty, since it is tested before the call. The button does nothing else, so entries
    // go away only when the owner removes the children from the tree.
    std::function<void()> onCloseAll;

    LoadedRinButtonList& getButtonList() noexcept { return buttonList; }
    juce::Button& getCloseAllButton() noexcept { return closeAllButton; }

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    void addEntry (const juce::ValueTree& rinFile);
    void valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child) override;
    void valueTreeChildRemoved (juce::ValueTree& parent, juce::ValueTree&, int index) override;

    // A ValueTree is a handle to shared data, so this is the form's own list and not a snapshot.
    juce::ValueTree rinFiles;
    LightButton closeAllButton { "Close all" };
    LoadedRinButtonList buttonList { false };
    Viewport viewport;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (UnionFormLoadedRinsComponent)
};
} // namespace zarn
