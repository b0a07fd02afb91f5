#pragma once

namespace zarn
{
/** An editor for a mandatory field: after it has lost the focus once, its outline is red
    (FFFF0000) exactly when its text is empty; any non-empty text restores the outline colour it
    had at construction at once. Nothing else is blocked or shown. */
template <typename EditorType>
class RequiredTextEditor : public EditorType
{
public:
    class DefaultRequiredTextEditorListener : public juce::TextEditor::Listener
    {
    public:
        juce::Colour rememberedColour;

        void textEditorTextChanged (juce::TextEditor& editor) override
        {
            if (editor.getText().isNotEmpty())
                editor.setColour (juce::TextEditor::outlineColourId, rememberedColour);
        }

        void textEditorFocusLost (juce::TextEditor& editor) override
        {
            editor.setColour (juce::TextEditor::outlineColourId,
                              editor.getText().isNotEmpty() ? rememberedColour : Palette::errorRed);
        }
    };

    RequiredTextEditor() : EditorType (false, 16.0f)
    {
        requiredListener.rememberedColour = this->findColour (juce::TextEditor::outlineColourId);
        this->addListener (&requiredListener);
    }

    ~RequiredTextEditor() override
    {
        this->removeListener (&requiredListener);
    }

    juce::Colour getRememberedOutlineColour() const noexcept { return requiredListener.rememberedColour; }

private:
    DefaultRequiredTextEditorListener requiredListener;
};

/** The mandatory-field editor in Montserrat Regular 16. */
class OrvaneRequiredEditor : public RequiredTextEditor<OrvaneTextEditor>
{
public:
    OrvaneRequiredEditor();
};
} // namespace zarn
