#pragma once

namespace zarn
{
/**
    The text of a combo box, as our themes make it. juce::ComboBox puts four colours for the
    label's in-place editor on it (the box's text and highlight colours, a transparent background
    and outline) each time its look-and-feel or colours change; this label keeps none of them
    and gives them to an editor when an editable box makes one, so the editor looks as before and
    a page of many boxes holds no copy of them per box.
*/
class ComboBoxLabel : public juce::Label
{
public:
    ComboBoxLabel();
    ~ComboBoxLabel() override;

    void colourChanged() override;

protected:
    juce::TextEditor* createEditorComponent() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ComboBoxLabel)
};
} // namespace zarn
