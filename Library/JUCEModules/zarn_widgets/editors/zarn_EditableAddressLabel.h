#pragma once

namespace zarn
{
/** The address cell: it holds address, city, state and post code, shows them joined with ", "
    (empty parts skipped), and edits them in a four-part editor. */
class EditableAddressLabel : public CentredEditableLabel
{
public:
    /** The frame of the four parts (address on top; city, state and post code below). Tab
        moves between the parts; Return and Escape in a part end editing, keeping the edits,
        since each part writes straight into its value. */
    class AddressEditor : public juce::TextEditor, public juce::KeyListener
    {
    public:
        AddressEditor (juce::Value& address, juce::Value& city, juce::Value& state, juce::Value& postCode);
        ~AddressEditor() override;

        void resized() override;
        bool keyPressed (const juce::KeyPress&, juce::Component* originatingComponent) override;
        using juce::TextEditor::keyPressed;

        OrvaneTextEditor addressPart, cityPart, statePart, postCodePart;
    };

    EditableAddressLabel (const juce::String& address, const juce::String& city, const juce::String& state,
                          const juce::String& postCode);
    ~EditableAddressLabel() override;

    /** The address, then ", " and each non-empty one of city, state and post code. */
    juce::String getJoinedText() const;

    juce::Value address, city, state, postCode;

protected:
    juce::TextEditor* createEditorComponent() override;
    void editorAboutToBeHidden (juce::TextEditor*) override;
};
} // namespace zarn
