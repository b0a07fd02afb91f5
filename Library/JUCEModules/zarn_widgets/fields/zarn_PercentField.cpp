/*
 * Edits a percentage through an editor that is created on demand. Typing only forwards the change
 * to onChange; judging and completing the text waits for focus loss, which reaches validate()
 * through the listener attached when the editor is made.
 */
namespace zarn
{
PercentField::PercentField (juce::Range<double> range)
    : validRange (range)
{
    addAndMakeVisible (editor);
    editor.setInputRestrictions (6, "0123456789.");
    editor.setTextToShowWhenEmpty ("Split", Palette::midGrey);
    editor.onEditorMade = [this] (OrvaneTextEditor& made) { made.addListener (this); };
    editor.onTextChange = [this] {
        if (onChange != nullptr)
            onChange();
    };

    normalOutline = findColour (juce::TextEditor::outlineColourId);

    addAndMakeVisible (percentLabel);
}

PercentField::~PercentField()
{
    // Asking for the editor would create one, so an unused field skips this.
    if (editor.hasTextEditor())
        editor.getTextEditor().removeListener (this);
}

void PercentField::setText (const juce::String& text, bool sendNotification)
{
    editor.setText (text, sendNotification);
}

juce::String PercentField::getText() const
{
    return editor.getText();
}

bool PercentField::isValid() const
{
    auto text = editor.getText();

    if (text.isEmpty())
        return true;

    // The wildcard needs two points: "1.2.3" matches and fails, "12.5" does not.
    if (! text.containsOnly ("0123456789.") || text.matchesWildcard ("*.*.*", true))
        return false;

    // Both ends count: a whole split of 100 % is valid.
    auto number = NumberText::toDouble (text);
    return number >= validRange.getStart() && number <= validRange.getEnd();
}

void PercentField::validate()
{
    auto text = editor.getText();
    auto invalid = text.isNotEmpty() && ! isValid();
    editor.setColour (juce::TextEditor::outlineColourId, invalid ? Palette::errorRed : normalOutline);

    // Completion is independent of validity: "12" becomes "12.00", and out-of-range text is
    // completed too, keeping its red outline. The change is notified, so onChange runs.
    if (text.isNotEmpty() && ! text.containsChar ('.'))
        editor.setText (text + ".00", true);

    repaint();
}

void PercentField::textEditorFocusLost (juce::TextEditor&)
{
    validate();
}

void PercentField::resized()
{
    auto labelWidth = juce::jmin (getWidth(), 20);
    percentLabel.setBounds (getWidth() - labelWidth, 0, labelWidth, getHeight());
    // One pixel stays free between editor and label.
    editor.setBounds (0, 0, juce::jmax (0, getWidth() - labelWidth - 1), getHeight());
}
} // namespace zarn
