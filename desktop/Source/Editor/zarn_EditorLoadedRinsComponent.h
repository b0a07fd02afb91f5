#pragma once

#include <zarn_widgets/zarn_widgets.h>

#include "zarn_EditorSessionState.h"

/**
    The list of open files under the heading "Recordings", with "Close all". It follows the
    editor's state: entries come and go with RIN_FILE_LIST, the selected file's entry is on and
    carries "*" while the document is modified, and the list stays sorted by album title and
    track number.
*/
class EditorLoadedRinsComponent : public juce::Component, private juce::ValueTree::Listener, private juce::AsyncUpdater
{
public:
    explicit EditorLoadedRinsComponent (EditorSessionState& state);
    ~EditorLoadedRinsComponent() override;

    /** Called with the path of a clicked entry, also when it was already on. */
    std::function<void (const juce::String&)> onRinFileSelected;

    /** Called with the path of an entry whose close control was clicked. */
    std::function<void (const juce::String&)> onRinFileClosed;

    /** Called by "Close all". */
    std::function<void()> onCloseAll;

    /** Puts the children of RIN_FILE_LIST into order: album title (by code point), then track
        number read as atoi does; equal entries keep their order. */
    void sortRinFiles();

    /** Turns the selected file's entry on again, without a click notification, with its
        modified mark (after a refused switch). */
    void showSelectedFile();

    zarn::LoadedRinButtonList& getButtonList() noexcept { return buttonList; }
    juce::Button& getCloseAllButton() noexcept { return closeAllButton; }

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    void addEntry (const juce::ValueTree& rinFile);
    void handleAsyncUpdate() override;

    void valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property) override;
    void valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child) override;
    void valueTreeChildRemoved (juce::ValueTree& parent, juce::ValueTree& child, int index) override;
    void valueTreeChildOrderChanged (juce::ValueTree& parent, int oldIndex, int newIndex) override;

    EditorSessionState& state;
    juce::ValueTree stateTree, rinFileList;
    zarn::LightButton closeAllButton { "Close all" };
    zarn::LoadedRinButtonList buttonList { true };
    zarn::Viewport viewport;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EditorLoadedRinsComponent)
};
