namespace zarn
{
namespace
{
/** Gives the label the one shared copy of juce::Label's own font in place of the copy it made. */
void shareTheLabelFont (juce::Label& label)
{
    const auto shared = ResourceCache::get ("zarn.labels.font", [] { return juce::Font (15.0f); });
    jassert (label.getFont() == shared);

    // setFont ignores an equal font: passing through another one makes the label take the copy.
    label.setFont (shared.withHeight (shared.getHeight() + 1.0f));
    label.setFont (shared);
}
} // namespace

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
    LabelEditorColours::removeFrom (*this);
    shareTheLabelFont (*this);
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
    LabelEditorColours::applyTo (*this, *editor);
    editor->setMultiLine (multiLine, false);
    return editor;
}

int getLabelTextWidth (juce::Label& label)
{
    return getTextWidth (label);
}
} // namespace zarn
