#pragma once

namespace zarn
{
/** The address cell: it holds address, city, state and post code, shows them joined with ", "
    (empty parts skipped), and edits them in a four-part editor. */
class EditableAddressLabel : public CentredEditableLabel
{
public:
    /** The frame of the four parts (address on top; city, state and post code below, or city
        and then state and post code where one row cannot show the three). Each part is high
        enough for its font and at least as wide as its hint and the text it holds. Tab
        moves between the parts; Return and Escape in a part end editing, keeping the edits,
        since each part writes straight into its value. */
    class AddressEditor : public juce::TextEditor, public juce::KeyListener
    {
    public:
        AddressEditor (juce::Value& address, juce::Value& city, juce::Value& state, juce::Value& postCode);
        ~AddressEditor() override;

        /** The height the parts take at the width: two or three rows of partHeight. */
        static int getHeightFor (int width);

        static constexpr int partHeight = 30;

        void resized() override;
        bool keyPressed (const juce::KeyPress&, juce::Component* originatingComponent) override;
        using juce::TextEditor::keyPressed;

        OrvaneTextEditor addressPart, cityPart, statePart, postCodePart;

    private:
        /** Whether city, state and post code share one row at the width. */
        static bool fitsOneRow (int width);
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
