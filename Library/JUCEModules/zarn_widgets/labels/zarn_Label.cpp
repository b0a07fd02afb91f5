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
    addChildComponent (getRequiredLabel());
}

Label::Label (const juce::String& text, bool required) : juce::Label (text, text)
{
    initialise();

    // Most captions are optional: they carry no asterisk at all.
    if (required)
        addAndMakeVisible (getRequiredLabel());
}

Label::~Label() = default;

Label::RequiredLabel& Label::getRequiredLabel()
{
    if (requiredLabel == nullptr)
        requiredLabel = std::make_unique<RequiredLabel>();

    return *requiredLabel;
}

void Label::initialise()
{
    setJustificationType (juce::Justification::centredLeft);
    setEditable (false, false, false);
}

void Label::resized()
{
    juce::Label::resized();

    if (requiredLabel == nullptr || ! requiredLabel->isVisible())
        return;

    const auto x = getLabelTextWidth (*this) + 3;
    requiredLabel->setBounds (x, 0, juce::jmax (0, getWidth() - x), getHeight());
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
