#pragma once

namespace zarn
{
/**
    One open RIN file in a list of them: a slim toggle button showing the file's track number
    and file name, "*" while it has unsaved changes, and a close cross while it is selected and
    the pointer is over it.
*/
class LoadedRinButton : public LightToggleButton
{
public:
    /** The light list theme with Montserrat Regular 16 for every label. */
    class RecentProjectTheme : public LightThemeNoOverlay
    {
    public:
        juce::Font getLabelFont (juce::Label&) override;
    };

    LoadedRinButton (juce::ValueTree rinFileTree, juce::UndoManager* undoManager, int radioGroupId, bool withCloseButton);
    ~LoadedRinButton() override;

    /** Shows the file name, followed by "*" when modified. */
    void updateTitle (bool modified);

    /** The file entry (shares the entry's tree). */
    RinFile& getFile() noexcept { return file; }

    /** The close cross, or nullptr when the list asked for none. Assign its onClick. */
    SvgButton* getCloseButton() const noexcept { return closeButton.get(); }

    void mouseMove (const juce::MouseEvent&) override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;
    void buttonStateChanged() override;

private:
    RinFile file;
    std::unique_ptr<SvgButton> closeButton;
    RecentProjectTheme theme;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LoadedRinButton)
};
} // namespace zarn
