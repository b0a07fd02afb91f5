#pragma once

namespace zarn
{
/**
    A text field that makes its editor on first need. Until the user clicks it or tabs into it,
    or code asks for getTextEditor(), it holds no editor: it keeps the text value and draws the
    text as a fresh, unfocused EditorType would (its default font, the framework's indents and
    border, the text, background and outline colours, no outline while disabled, a right-to-left
    line in reading order, the hint while empty). From then on the editor does everything, bound
    to the same value, with the settings, colours and the onTextChange callback given here;
    onEditorMade lets an owner hook its listeners onto the editor when there is one.

    EditorType is default-constructible and says its font through a static getDefaultFont().
*/
template <typename EditorType>
class EditorOnDemand : public juce::Component, private juce::Value::Listener
{
public:
    EditorOnDemand() : font (EditorType::getDefaultFont())
    {
        setWantsKeyboardFocus (true);
        setMouseCursor (juce::MouseCursor::IBeamCursor);
        textValue.addListener (this);
    }

    ~EditorOnDemand() override
    {
        textValue.removeListener (this);
        editor.reset();
    }

    /** The editor, made now if there is none yet. */
    EditorType& getTextEditor()
    {
        if (editor == nullptr)
            makeEditor();

        return *editor;
    }

    bool hasTextEditor() const noexcept { return editor != nullptr; }

    /** The text value, which a data-model property can refer to, with or without an editor. */
    juce::Value& getTextValue() { return editor != nullptr ? editor->getTextValue() : textValue; }

    juce::String getText() const { return editor != nullptr ? editor->getText() : textValue.toString(); }

    /** As juce::TextEditor::setText: the value follows, and with the message onTextChange is
        called asynchronously if the text changed. */
    void setText (const juce::String& newText, bool sendTextChangeMessage = true)
    {
        if (editor != nullptr)
            return editor->setText (newText, sendTextChangeMessage);

        if (textValue.toString() == newText)
            return;

        textValue = newText;
        repaint();

        if (sendTextChangeMessage)
            postCommandMessage (textChangeMessageId);
    }

    void setMultiLine (bool shouldBeMultiLine, bool shouldWordWrap = true)
    {
        multiLine = shouldBeMultiLine;
        wordWrap = shouldWordWrap;

        if (editor != nullptr)
            editor->setMultiLine (multiLine, wordWrap);

        repaint();
    }

    void setInputRestrictions (int maxTextLength, const juce::String& allowedCharacters = {})
    {
        restrictions = { maxTextLength, allowedCharacters };

        if (editor != nullptr)
            editor->setInputRestrictions (maxTextLength, allowedCharacters);
    }

    /** As juce::TextEditor::setTextToShowWhenEmpty. */
    void setTextToShowWhenEmpty (const juce::String& text, juce::Colour colour)
    {
        hint = { text, colour };

        if (editor != nullptr)
            editor->setTextToShowWhenEmpty (text, colour);

        repaint();
    }

    /** Called after a text change of the editor, or of setText with the message. */
    std::function<void()> onTextChange;

    /** Called once, with the editor just made and shown, before it takes the focus. */
    std::function<void (EditorType&)> onEditorMade;

    // A colour set on the field later reaches an editor it made, as it would one made at once.
    void colourChanged() override
    {
        if (editor != nullptr)
            copyColoursTo (*editor);

        repaint();
    }

    void resized() override
    {
        if (editor != nullptr)
            editor->setBounds (getLocalBounds());
    }

    void paint (juce::Graphics& g) override
    {
        if (editor != nullptr)
            return;

        // As the themes' look-and-feel draws an editor that has no focus.
        g.fillAll (findColour (juce::TextEditor::backgroundColourId));
        paintText (g);

        if (isEnabled())
        {
            g.setColour (findColour (juce::TextEditor::outlineColourId));
            g.drawRect (getLocalBounds());
        }
    }

    void focusGained (FocusChangeType) override
    {
        if (editor == nullptr)
            getTextEditor().grabKeyboardFocus();
    }

    // The first press goes on to the editor made for it, so the caret lands where it was.
    void mouseDown (const juce::MouseEvent& e) override
    {
        auto& made = getTextEditor();
        made.grabKeyboardFocus();
        made.mouseDown (e.getEventRelativeTo (&made));
    }

    void mouseDrag (const juce::MouseEvent& e) override
    {
        if (editor != nullptr)
            editor->mouseDrag (e.getEventRelativeTo (editor.get()));
    }

    void mouseUp (const juce::MouseEvent& e) override
    {
        if (editor != nullptr)
            editor->mouseUp (e.getEventRelativeTo (editor.get()));
    }

private:
    static constexpr int textChangeMessageId = 0x10001;

    // juce::TextEditor's own layout: its border, indents and right margin.
    static constexpr int leftIndent = 4, topIndent = 4, rightEdgeSpace = 2;
    inline static const juce::BorderSize<int> border { 1, 1, 1, 3 };

    void makeEditor()
    {
        editor = std::make_unique<EditorType>();
        editor->setMultiLine (multiLine, wordWrap);

        if (restrictions.first > 0 || restrictions.second.isNotEmpty())
            editor->setInputRestrictions (restrictions.first, restrictions.second);

        if (hint.first.isNotEmpty())
            editor->setTextToShowWhenEmpty (hint.first, hint.second);

        copyColoursTo (*editor);

        editor->onTextChange = [this] {
            if (onTextChange != nullptr)
                onTextChange();
        };

        // The editor holds the value alone from now on, as one made at the start would: its
        // typing reaches the value through its own text-change message, or when it is left.
        textValue.removeListener (this);
        editor->getTextValue().referTo (textValue);
        editor->setText (textValue.toString(), false);
        textValue.referTo (juce::Value());

        editor->setBounds (getLocalBounds());
        addAndMakeVisible (*editor);
        setWantsKeyboardFocus (false);
        invalidateAccessibilityHandler();
        repaint();

        if (onEditorMade != nullptr)
            onEditorMade (*editor);
    }

    void copyColoursTo (EditorType& target) const
    {
        for (auto id : { juce::TextEditor::backgroundColourId, juce::TextEditor::textColourId, juce::TextEditor::outlineColourId,
                         juce::TextEditor::focusedOutlineColourId, juce::TextEditor::highlightColourId,
                         juce::TextEditor::highlightedTextColourId, juce::TextEditor::shadowColourId })
            if (isColourSpecified (id))
                target.setColour (id, findColour (id));
    }

    void paintText (juce::Graphics& g) const
    {
        const auto text = getText();
        const auto area = border.subtractedFrom (getLocalBounds());

        if (text.isEmpty() && hint.first.isNotEmpty())
        {
            // As the editor's hint: at its indents, in its own colour, over the whole box.
            const juce::Rectangle<int> shown (leftIndent, topIndent, area.getWidth() - leftIndent, getHeight() - topIndent);

            if (! shown.isEmpty())
            {
                g.setColour (hint.second);
                g.setFont (font);
                g.drawText (hint.first, shown, juce::Justification::topLeft, true);
            }

            return;
        }

        if (text.isEmpty() || area.isEmpty())
            return;

        juce::Graphics::ScopedSaveState saved (g);
        g.reduceClipRegion (area);
        g.setColour (findColour (juce::TextEditor::textColourId));
        g.setFont (font);

        const auto lineHeight = font.getHeight();
        const auto baseline = (float) (area.getY() + topIndent + juce::roundToInt (lineHeight - font.getDescent()));
        const auto textWidth = (float) juce::jmax (1, area.getWidth() - leftIndent - rightEdgeSpace);
        const auto x = (float) (area.getX() + leftIndent);

        if (multiLine)
        {
            juce::GlyphArrangement lines;
            lines.addJustifiedText (font, text, x, baseline, wordWrap ? textWidth : 1.0e6f, juce::Justification::left);
            lines.draw (g);
            return;
        }

        if (ReadingOrder::hasRightToLeft (text) && findColour (juce::TextEditor::backgroundColourId).isOpaque())
        {
            const juce::Rectangle<int> shown (area.getX() + leftIndent, area.getY() + topIndent,
                                              juce::jmax (0, area.getWidth() - leftIndent), juce::roundToInt (lineHeight));
            ReadingOrder::drawText (g, text, shown, juce::Justification::centredLeft, true);
            return;
        }

        // A fresh editor keeps its caret after the last character, so a line too long for the
        // box shows its end, scrolled as far as its text and right margin go.
        const auto textRight = leftIndent + juce::roundToInt (font.getStringWidthFloat (text)) + rightEdgeSpace;
        const auto scroll = juce::jmax (0, textRight - area.getWidth());

        juce::GlyphArrangement line;
        line.addLineOfText (font, text, x - (float) scroll, baseline);
        line.draw (g);
    }

    void valueChanged (juce::Value&) override { repaint(); }

    void handleCommandMessage (int commandId) override
    {
        if (commandId == textChangeMessageId && onTextChange != nullptr)
            onTextChange();
    }

    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override
    {
        if (editor != nullptr)
            return createIgnoredAccessibilityHandler (*this);

        struct TextValue : public juce::AccessibilityTextValueInterface
        {
            explicit TextValue (EditorOnDemand& f) : field (f) {}
            bool isReadOnly() const override { return ! field.isEnabled(); }
            juce::String getCurrentValueAsString() const override { return field.getText(); }
            void setValueAsString (const juce::String& newValue) override { field.setText (newValue, true); }
            EditorOnDemand& field;
        };

        return std::make_unique<juce::AccessibilityHandler> (
            *this, juce::AccessibilityRole::editableText,
            juce::AccessibilityActions().addAction (juce::AccessibilityActionType::focus, [this] { getTextEditor().grabKeyboardFocus(); }),
            juce::AccessibilityHandler::Interfaces { std::make_unique<TextValue> (*this) });
    }

    juce::Value textValue;
    juce::Font font;
    bool multiLine = false, wordWrap = true;
    std::pair<int, juce::String> restrictions;
    std::pair<juce::String, juce::Colour> hint;
    std::unique_ptr<EditorType> editor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EditorOnDemand)
};
} // namespace zarn
