/*
 * Moves juce::Label's default editor colours from each label into one shared table. removeFrom()
 * strips them from a new label, and applyTo() puts them on an editor later, unless something more
 * specific applies.
 */
namespace zarn
{
namespace
{
struct EditorColour
{
    int id;
    juce::Colour colour;
    int whenEditingId; // the label's colour that juce::Label copies over it, or 0
};

const EditorColour editorColours[] = {
    { juce::TextEditor::textColourId, juce::Colours::black, juce::Label::textWhenEditingColourId },
    { juce::TextEditor::backgroundColourId, juce::Colours::transparentBlack, juce::Label::backgroundWhenEditingColourId },
    { juce::TextEditor::outlineColourId, juce::Colours::transparentBlack, 0 },
};
} // namespace

void LabelEditorColours::removeFrom (juce::Label& label)
{
    // This removes by id whatever the value, so a colour set earlier by the caller would be lost
    // too.
    for (const auto& c : editorColours)
        label.removeColour (c.id);

    // Removing keeps the storage; an empty set lets it go.
    if (label.getProperties().isEmpty())
        label.getProperties().clear();
}

void LabelEditorColours::applyTo (juce::Label& label, juce::TextEditor& editor)
{
    for (const auto& c : editorColours)
    {
        // juce::Label has already copied such colours to the editor; setting the default would
        // overwrite them.
        const auto overridden = label.isColourSpecified (c.id)
            || (c.whenEditingId != 0
                && (label.isColourSpecified (c.whenEditingId) || label.getLookAndFeel().isColourSpecified (c.whenEditingId)));

        if (! overridden)
            editor.setColour (c.id, c.colour);
    }
}
} // namespace zarn
