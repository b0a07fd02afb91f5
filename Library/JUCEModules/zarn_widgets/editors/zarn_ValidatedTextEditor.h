#pragma once

namespace zarn
{
namespace detail
{
// The ISRC check takes a flag that logs an unknown country code; the others take the text only.
template <typename Validator>
auto acceptsCode (const juce::String& text, int) -> decltype (Validator::isValid (text, true))
{
    return Validator::isValid (text, true);
}

template <typename Validator>
auto acceptsCode (const juce::String& text, long) -> decltype (Validator::isValid (text))
{
    return Validator::isValid (text);
}
} // namespace detail

/** An editor that judges its text when it loses the focus: a non-empty text the validator
    rejects turns the outline red (FFFF0000), an accepted one restores the outline colour the
    editor had at construction; an empty text leaves the outline as it is. */
template <typename Validator>
class ValidatedTextEditor : public OrvaneTextEditor
{
public:
    ValidatedTextEditor() : OrvaneTextEditor (false, 16.0f)
    {
        rememberedColour = findColour (juce::TextEditor::outlineColourId);
    }

    ~ValidatedTextEditor() override = default;

    /** True when the validator accepts the text. */
    static bool isAccepted (const juce::String& text) { return detail::acceptsCode<Validator> (text, 0); }

    juce::Colour getRememberedOutlineColour() const noexcept { return rememberedColour; }

    void focusLost (FocusChangeType cause) override
    {
        const auto text = getText();

        if (text.isNotEmpty())
            setColour (juce::TextEditor::outlineColourId, isAccepted (text) ? rememberedColour : Palette::errorRed);

        OrvaneTextEditor::focusLost (cause);
    }

private:
    juce::Colour rememberedColour;
};

/** A validated editor that owns an input filter of type Filter. */
template <typename Filter, typename Validator>
class FilteredAndValidatedTextEditor : public ValidatedTextEditor<Validator>
{
public:
    FilteredAndValidatedTextEditor()
    {
        filter = new Filter();
        this->setInputFilter (filter, true);
    }

    /** The editor's filter, for example to format a stored code with formatText. */
    Filter& getFilter() noexcept { return *filter; }

private:
    Filter* filter = nullptr; // owned by the editor
};
} // namespace zarn
