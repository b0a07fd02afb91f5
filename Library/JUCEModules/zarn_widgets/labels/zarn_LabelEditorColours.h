#pragma once

namespace zarn
{
/**
    The colours juce::Label's constructor puts on every label for its in-place editor (black
    text, transparent background and outline). Our labels keep them off and give them to an
    editor when one is made, so a page of many labels holds no copy of them per label, and the
    editor looks as it would with them on the label.
*/
class LabelEditorColours
{
public:
    /** Takes them off a label just made, which leaves it holding no colours at all. */
    static void removeFrom (juce::Label& label);

    /** Gives a new editor of the label each of them that the label's own colours (those set on
        it since, and its "when editing" colours) did not give it. */
    static void applyTo (juce::Label& label, juce::TextEditor& editor);
};
} // namespace zarn
