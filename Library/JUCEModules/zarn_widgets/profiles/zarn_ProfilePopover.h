#pragma once

namespace zarn
{
/**
    The pop-over that asks for a profile name ("Enter Profile Name") with "OK" and "Cancel".
    "OK" is enabled only while a name is entered; Return clicks "OK", Escape "Cancel". The owner
    assigns both buttons' onClick and reads (or presets) the editor's text.
*/
class ProfilePopover : public PopoverComponent, private juce::TextEditor::Listener
{
public:
    ProfilePopover();
    ~ProfilePopover() override;

    std::unique_ptr<OrvaneTextEditor> nameEditor;
    std::unique_ptr<PrimaryActionButton> okButton;
    std::unique_ptr<SecondaryActionButton> cancelButton;

    void visibilityChanged() override;
    void parentHierarchyChanged() override;
    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    void textEditorReturnKeyPressed (juce::TextEditor&) override;
    void textEditorEscapeKeyPressed (juce::TextEditor&) override;
    void grabFocusWhenShown();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProfilePopover)
};
} // namespace zarn
