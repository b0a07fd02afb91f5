#pragma once

namespace zarn
{
/** The toolkit's caption: centred-left, not editable, and able to show a red "*" 3 px after the
    end of its text for a mandatory field. */
class Label : public juce::Label
{
public:
    /** The red asterisk of a mandatory field. */
    class RequiredLabel : public juce::Label
    {
    public:
        RequiredLabel();
    };

    /** An empty label with a hidden asterisk. */
    Label();

    /** A label whose name and text are the text; with required set it shows the asterisk,
        otherwise it has no asterisk child at all. */
    Label (const juce::String& text, bool required);

    ~Label() override;

    /** Makes the in-place editor multi-line (never word-wrapped). */
    void setMultiLine (bool shouldBeMultiLine) noexcept { multiLine = shouldBeMultiLine; }
    bool isMultiLine() const noexcept { return multiLine; }

    /** The asterisk; a label that was not made required gets one only when asked for it, and
        it is not a child. */
    RequiredLabel& getRequiredLabel();

    void resized() override;

protected:
    juce::TextEditor* createEditorComponent() override;

private:
    void initialise();

    bool multiLine = false;
    std::unique_ptr<RequiredLabel> requiredLabel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Label)
};

/** The width of the label's text in its look-and-feel's label font, rounded up. */
int getLabelTextWidth (juce::Label& label);
} // namespace zarn
