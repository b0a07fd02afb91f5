#pragma once

namespace zarn
{
/**
    A scrollable column of LoadedRinButtons, 20 pixels each, of which at most one is selected:
    the buttons share a radio group of their own, so two lists never affect each other.
*/
class LoadedRinButtonList : public ViewportChild
{
public:
    explicit LoadedRinButtonList (bool withCloseButtons);
    ~LoadedRinButtonList() override;

    /** Creates, appends and shows a button for the RIN_FILE tree and lays out; the list owns it. */
    LoadedRinButton* addButton (juce::ValueTree rinFileTree);

    /** Deletes the button at the index (out of range: nothing) and lays out. */
    void removeButton (int index);

    /** Moves the button at one index to another (limited to the last index) and lays out. */
    void moveButton (int fromIndex, int toIndex);

    /** The first selected button, or nullptr. */
    LoadedRinButton* getSelectedButton() const;

    /** Selects exactly the buttons whose file path equals the path; an empty path changes nothing. */
    void selectButtonForPath (const juce::String& path);

    int getNumButtons() const noexcept { return buttons.size(); }
    LoadedRinButton* getButton (int index) const noexcept { return buttons[index]; }
    int getRadioGroupId() const noexcept { return radioGroupId; }

    int getContentHeight() override;
    void resized() override;

private:
    void layOutAgain();

    juce::OwnedArray<LoadedRinButton> buttons;
    int radioGroupId = 0;
    bool withCloseButtons = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LoadedRinButtonList)
};
} // namespace zarn
