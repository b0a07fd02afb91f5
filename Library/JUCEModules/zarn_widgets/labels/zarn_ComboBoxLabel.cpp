/*
 * Keeps a combo box's editor colours off its label until they are needed. Whenever colours arrive,
 * colourChanged() strips them; createEditorComponent() later reads the current ones from the
 * parent box and sets them on the new editor directly.
 */
namespace zarn
{
namespace
{
constexpr int boxEditorColourIds[] = { juce::TextEditor::textColourId, juce::TextEditor::backgroundColourId,
                                       juce::TextEditor::highlightColourId, juce::TextEditor::outlineColourId };

bool isColourGiven (juce::Label& label, int colourId)
{
    // The look-and-feel counts too, because juce::Label also takes its "when editing" colours from
    // there.
    return label.isColourSpecified (colourId) || label.getLookAndFeel().isColourSpecified (colourId);
}
} // namespace

ComboBoxLabel::ComboBoxLabel()
{
    LabelEditorColours::removeFrom (*this);
}

ComboBoxLabel::~ComboBoxLabel() = default;

void ComboBoxLabel::colourChanged()
{
    juce::Label::colourChanged();

    // Removing one calls this again, which finds nothing more to remove.
    for (const auto id : boxEditorColourIds)
        removeColour (id);
}

juce::TextEditor* ComboBoxLabel::createEditorComponent()
{
    // The base call comes first, so the colours set below replace what it copied.
    auto* editor = juce::Label::createEditorComponent();

    // Under any other parent the editor keeps the colours juce::Label gave it.
    if (auto* box = dynamic_cast<juce::ComboBox*> (getParentComponent()))
    {
        // What juce::ComboBox puts on its label; the label's "when editing" colours win, as
        // juce::Label lets them.
        if (! isColourGiven (*this, juce::Label::textWhenEditingColourId))
            editor->setColour (juce::TextEditor::textColourId, box->findColour (juce::ComboBox::textColourId));

        if (! isColourGiven (*this, juce::Label::backgroundWhenEditingColourId))
            editor->setColour (juce::TextEditor::backgroundColourId, juce::Colours::transparentBlack);

        editor->setColour (juce::TextEditor::highlightColourId, box->findColour (juce::TextEditor::highlightColourId));
        editor->setColour (juce::TextEditor::outlineColourId, juce::Colours::transparentBlack);
    }

    return editor;
}
} // namespace zarn
