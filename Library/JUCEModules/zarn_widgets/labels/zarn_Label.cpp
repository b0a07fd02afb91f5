namespace zarn
{
Label::RequiredLabel::RequiredLabel() : juce::Label ("Required Label", "*")
{
    setJustificationType (juce::Justification::centredLeft);
    setColour (juce::Label::textColourId, Palette::errorRed);
    setColour (juce::Label::backgroundColourId, Palette::transparentWhite);
}

Label::Label()
{
    initialise();
    addChildComponent (requiredLabel);
}

Label::Label (const juce::String& text, bool required) : juce::Label (text, text)
{
    initialise();

    if (required)
        addAndMakeVisible (requiredLabel);
}

Label::~Label() = default;

void Label::initialise()
{
    setJustificationType (juce::Justification::centredLeft);
    setEditable (false, false, false);
}

void Label::resized()
{
    juce::Label::resized();

    if (! requiredLabel.isVisible())
        return;

    const auto x = getLabelTextWidth (*this) + 3;
    requiredLabel.setBounds (x, 0, juce::jmax (0, getWidth() - x), getHeight());
}

juce::TextEditor* Label::createEditorComponent()
{
    auto* editor = juce::Label::createEditorComponent();
    editor->setMultiLine (multiLine, false);
    return editor;
}

int getLabelTextWidth (juce::Label& label)
{
    return getTextWidth (label);
}
} // namespace zarn
