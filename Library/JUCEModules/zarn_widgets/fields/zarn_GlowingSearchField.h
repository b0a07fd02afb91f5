#pragma once

namespace zarn
{
/** A search field that glows, with a purple outline, while it holds text. */
class GlowingSearchField : public GlowingComponent<SearchField<OrvaneTextEditor>>, private juce::TextEditor::Listener
{
public:
    GlowingSearchField();
    ~GlowingSearchField() override;

    /** Runs on every text change. */
    std::function<void()> onSearchTextChanged;

protected:
    void setGlowing (bool glowing) override;

private:
    void textEditorTextChanged (juce::TextEditor&) override;
    void textEditorFocusLost (juce::TextEditor&) override;

    juce::Colour savedOutline, savedFocusedOutline, savedShadow;
    juce::Colour glowColour { Palette::accentPurple };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GlowingSearchField)
};
} // namespace zarn
