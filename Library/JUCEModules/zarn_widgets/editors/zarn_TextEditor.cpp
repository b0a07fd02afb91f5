namespace zarn
{
void TextEditor::DefaultTextEditorListener::textEditorFocusLost (juce::TextEditor& editor)
{
    editor.setHighlightedRegion ({ 0, 0 });
}

TextEditor::TextEditor (bool multiLine) : juce::TextEditor ({}, 0)
{
    setReadOnly (false);
    setScrollbarsShown (true);
    setCaretVisible (true);
    setPopupMenuEnabled (true);
    setReturnKeyStartsNewLine (multiLine);
    setMultiLine (multiLine, true);
    addListener (&defaultListener);
}

TextEditor::~TextEditor()
{
    removeListener (&defaultListener);
}

bool TextEditor::showsReadingOrder() const
{
    // Laid out one character after another, the typed order is what the box edits; a multi-line
    // box wraps its lines, which the reading order would not follow. The background must hide
    // what is drawn below it.
    return ! isMultiLine() && getPasswordCharacter() == 0 && ! hasKeyboardFocus (true)
        && findColour (backgroundColourId).isOpaque() && ReadingOrder::hasRightToLeft (getText());
}

void TextEditor::paintOverChildren (juce::Graphics& g)
{
    if (showsReadingOrder())
    {
        const auto border = getBorder();
        const auto textArea = border.subtractedFrom (getLocalBounds());
        const auto line = getTextBounds ({ 0, getTotalNumChars() }).getBounds();

        juce::Graphics::ScopedSaveState saved (g);
        g.reduceClipRegion (textArea);
        g.setColour (findColour (backgroundColourId));
        g.fillRect (textArea);
        g.setColour (findColour (textColourId));
        g.setFont (getFont());
        const juce::Rectangle<int> shown (textArea.getX() + getLeftIndent(), line.getY(),
                                          juce::jmax (0, textArea.getWidth() - getLeftIndent()), line.getHeight());
        ReadingOrder::drawText (g, getText(), shown, getJustificationType().getOnlyHorizontalFlags() | juce::Justification::verticallyCentred, true);
    }

    juce::TextEditor::paintOverChildren (g);
}
} // namespace zarn
