#pragma once

namespace zarn
{
/**
    "Enter Orvane URL": asks for the address of a professional's public page on the service's
    web site. "OK" is enabled only for a web address that contains the host name of the
    service's web-site address; Return clicks "OK", Escape "Cancel". The owner assigns both
    buttons' onClick and reads the address field's text.
*/
class ParticipantURLPopover : public PopoverComponent, private juce::TextEditor::Listener
{
public:
    /** Checks addresses against the given host name (the service web site's). */
    explicit ParticipantURLPopover (const juce::String& serviceHostName);
    ~ParticipantURLPopover() override;

    /** True when the text passes juce::URL::isProbablyAWebsiteURL and contains the host name
        (exact, case-sensitive). An empty host name accepts nothing. */
    static bool isServiceAddress (const juce::String& text, const juce::String& serviceHostName);

    OrvaneTextEditor& getAddressField() noexcept { return addressField; }
    PrimaryActionButton& getOkButton() noexcept { return *okButton; }
    SecondaryActionButton& getCancelButton() noexcept { return cancelButton; }

    void visibilityChanged() override;
    void parentHierarchyChanged() override;
    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    void textEditorTextChanged (juce::TextEditor&) override;
    void textEditorReturnKeyPressed (juce::TextEditor&) override;
    void textEditorEscapeKeyPressed (juce::TextEditor&) override;
    void grabFocusWhenShown();

    juce::String hostName;
    OrvaneTextEditor addressField { false, 16.0f };
    std::unique_ptr<PrimaryActionButton> okButton;
    SecondaryActionButton cancelButton { "Cancel" };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ParticipantURLPopover)
};
} // namespace zarn
