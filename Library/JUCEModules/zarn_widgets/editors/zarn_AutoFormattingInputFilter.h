#pragma once

namespace zarn
{
/** An input filter that formats an identifier while it is typed: separators are added after
    the character that precedes their position, separators typed or pasted are dropped and put
    back where they belong, and Backspace after a trailing separator removes it together with
    the character before it.

    Formatting applies only where the insertion ends the text; text inserted before other text
    goes in unformatted. No insertion makes the text longer than the maximum length. */
template <typename BaseFilter>
class AutoFormattingInputFilter : public BaseFilter
{
public:
    /** Separator "-" at each of the positions (indexes in the formatted text). */
    AutoFormattingInputFilter (int maximumLength, std::initializer_list<int> positions)
        : BaseFilter (maximumLength, {}), maximumFormattedLength (maximumLength)
    {
        for (auto position : positions)
            addSeparator (position, "-");
    }

    /** The separators as given, as (position, text) pairs. */
    AutoFormattingInputFilter (int maximumLength, std::initializer_list<std::pair<int, juce::String>> table)
        : BaseFilter (maximumLength, {}), maximumFormattedLength (maximumLength)
    {
        for (const auto& [position, separator] : table)
            addSeparator (position, separator);
    }

    ~AutoFormattingInputFilter() override = default;

    juce::String filterNewText (juce::TextEditor& editor, const juce::String& newInput) override
    {
        const auto currentText = editor.getText();
        const auto n = currentText.length();
        const auto selection = editor.getHighlightedRegion();

        if (newInput.isEmpty())
        {
            handleDeletion (editor, currentText, selection);
            return {};
        }

        auto text = newInput.retainCharacters (this->getAllowedCharacters());
        const auto remaining = n - selection.getLength();
        const auto maximum = this->getMaximumLength();

        if (maximum > 0)
            text = text.substring (0, juce::jmax (0, maximum - remaining));

        if (text.isEmpty())
            return {};

        // Separators only where the insertion ends the text, counted from where it goes.
        const bool endsText = juce::jmax (selection.getEnd(), editor.getCaretPosition()) >= n;

        if (endsText)
        {
            const auto start = selection.isEmpty() ? n : selection.getStart();

            if (text.length() == 1)
            {
                if (auto it = separators.find (start + 1); it != separators.end())
                    text += it->second;
            }
            else
            {
                text = formatInsertedText (text, start);
            }
        }
        else
        {
            text = text.removeCharacters (separatorCharacters);
        }

        if (text.length() > maximumFormattedLength)
            text = text.substring (0, maximumFormattedLength);

        if (maximum > 0 && remaining + text.length() > maximum)
            text = text.substring (0, juce::jmax (0, maximum - remaining));

        return text;
    }

    /** The whole text formatted: separators removed, then put before each character whose
        position holds one. A text that stops at a separator position gets no trailing one. */
    juce::String formatText (const juce::String& text) const
    {
        juce::String result;
        int i = 0;

        for (auto c : text.removeCharacters (separatorCharacters))
        {
            if (auto it = separators.find (i); it != separators.end())
            {
                result += it->second;
                i += it->second.length();
            }

            result += juce::String::charToString (c);
            ++i;
        }

        return result;
    }

    /** Formats an insertion of several characters that goes at the given position. */
    juce::String formatInsertedText (const juce::String& text, int position) const
    {
        juce::String result;
        auto p = position;

        for (auto c : text.removeCharacters (separatorCharacters))
        {
            auto piece = juce::String::charToString (c);

            if (auto it = separators.find (p + 1); it != separators.end())
                piece += it->second;

            result += piece;
            p += piece.length();
        }

        return result;
    }

    const juce::String& getSeparatorCharacters() const noexcept { return separatorCharacters; }
    int getMaximumFormattedLength() const noexcept { return maximumFormattedLength; }

private:
    void addSeparator (int position, const juce::String& separator)
    {
        separators[position] = separator;

        if (! separatorCharacters.contains (separator))
            separatorCharacters += separator;
    }

    // Backspace at the end of a text that ends with a separator takes the separator and the
    // character before it; any other deletion is left to the editor.
    void handleDeletion (juce::TextEditor& editor, const juce::String& currentText, juce::Range<int> selection)
    {
        const auto n = currentText.length();

        if (selection != juce::Range<int> (n - 1, n))
            return;

        for (const auto& entry : separators)
        {
            if (n == entry.first + 1 && currentText.endsWith (entry.second))
            {
                editor.setText (currentText.substring (0, juce::jmax (0, n - 2)), false);
                return;
            }
        }
    }

    std::map<int, juce::String> separators;
    juce::String separatorCharacters;
    int maximumFormattedLength;
};

/** ISRC: 15 characters, "-" at 2, 6 and 9 (CC-XXX-YY-NNNNN). */
class IsrcInputFilter : public AutoFormattingInputFilter<AlphanumericInputFilter>
{
public:
    IsrcInputFilter() : AutoFormattingInputFilter (15, { 2, 6, 9 }) {}
};

/** ISWC: 15 characters, "-" at 1 and 13, "." at 5 and 9 (T-DDD.DDD.DDD-C). */
class IswcInputFilter : public AutoFormattingInputFilter<AlphanumericInputFilter>
{
public:
    IswcInputFilter() : AutoFormattingInputFilter (15, { { 1, "-" }, { 5, "." }, { 9, "." }, { 13, "-" } }) {}
};

/** GRid: 21 characters, "-" at 2, 8 and 19 (A1-XXXXX-XXXXXXXXXX-C). */
class GridInputFilter : public AutoFormattingInputFilter<AlphanumericInputFilter>
{
public:
    GridInputFilter() : AutoFormattingInputFilter (21, { 2, 8, 19 }) {}
};
} // namespace zarn
