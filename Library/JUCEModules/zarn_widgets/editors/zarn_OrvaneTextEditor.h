#pragma once

namespace zarn
{
/** The branded text editor in Montserrat Regular that writes every change of its text into its
    text value, so a value that refers to it (typically a data-model property) follows each edit. */
class OrvaneTextEditor : public TextEditor
{
public:
    /** Writes the editor's text into its text value on every change. */
    class Listener : public juce::TextEditor::Listener
    {
    public:
        explicit Listener (OrvaneTextEditor& owner) : editor (owner) {}
        void textEditorTextChanged (juce::TextEditor&) override;

    private:
        OrvaneTextEditor& editor;
    };

    /** A single-line or multi-line editor with the font height given. */
    explicit OrvaneTextEditor (bool multiLine = false, float fontHeight = 16.0f);

    /** A single-line editor that shows the password character (0 for none) in place of each
        character, with the font height given. */
    template <typename Char,
              std::enable_if_t<std::is_integral_v<Char> && ! std::is_same_v<Char, bool>, int> = 0>
    OrvaneTextEditor (Char passwordCharacter, float fontHeight) : OrvaneTextEditor (false, fontHeight)
    {
        setPasswordCharacter ((juce::juce_wchar) passwordCharacter);
    }

    ~OrvaneTextEditor() override;

    /** The font of an editor made with the default font height. */
    static juce::Font getDefaultFont();

private:
    Listener valueWriter { *this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrvaneTextEditor)
};
} // namespace zarn
