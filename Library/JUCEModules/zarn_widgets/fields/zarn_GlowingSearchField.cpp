/*
 * Recolours a text editor according to whether it holds text. Text changes and focus loss both
 * pass that test to updateGlow(), while setGlowing() switches three editor colours between the
 * glow colour and the saved ones.
 */
namespace zarn
{
GlowingSearchField::GlowingSearchField()
{
    // Read before any glow is applied, since setGlowing (false) puts these colours back.
    savedOutline = component.findColour (juce::TextEditor::outlineColourId);
    savedFocusedOutline = component.findColour (juce::TextEditor::focusedOutlineColourId);
    savedShadow = component.findColour (juce::TextEditor::shadowColourId);

    component.addListener (this);
    component.onTextChange = [this] {
        // Checked at each change, so the callback may be set or replaced after construction.
        if (onSearchTextChanged != nullptr)
            onSearchTextChanged();
    };
}

GlowingSearchField::~GlowingSearchField()
{
    component.removeListener (this);
}

void GlowingSearchField::setGlowing (bool glowing)
{
    component.setColour (juce::TextEditor::outlineColourId, glowing ? glowColour : savedOutline);
    component.setColour (juce::TextEditor::focusedOutlineColourId, glowing ? glowColour : savedFocusedOutline);
    component.setColour (juce::TextEditor::shadowColourId, glowing ? glowColour : savedShadow);
    repaint();
}

void GlowingSearchField::textEditorTextChanged (juce::TextEditor&)
{
    updateGlow (component.getText().isNotEmpty());
}

void GlowingSearchField::textEditorFocusLost (juce::TextEditor&)
{
    updateGlow (component.getText().isNotEmpty());
}
} // namespace zarn
