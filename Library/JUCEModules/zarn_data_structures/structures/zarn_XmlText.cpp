namespace zarn
{
namespace
{
    // Index just after the first occurrence of the terminator at or after start, or the end.
    size_t skipPast (std::string_view text, size_t start, std::string_view terminator)
    {
        const auto found = text.find (terminator, start);
        return found == std::string_view::npos ? text.size() : found + terminator.size();
    }

    bool startsWithAt (std::string_view text, size_t position, std::string_view prefix)
    {
        return text.compare (position, prefix.size(), prefix) == 0;
    }
} // namespace

int XmlText::getNestingDepth (const juce::String& xmlText, int stopAfter)
{
    // Markup is ASCII, so the UTF-8 bytes can be scanned directly.
    const std::string_view text (xmlText.toRawUTF8(), xmlText.getCharPointer().sizeInBytes() - 1);
    int depth = 0, deepest = 0;
    auto position = text.find ('<');

    while (position != std::string_view::npos && position < text.size())
    {
        const auto next = position + 1 < text.size() ? text[position + 1] : '\0';

        if (startsWithAt (text, position, "<!--"))
        {
            position = skipPast (text, position + 4, "-->");
        }
        else if (startsWithAt (text, position, "<![CDATA["))
        {
            position = skipPast (text, position + 9, "]]>");
        }
        else if (next == '?')
        {
            position = skipPast (text, position + 2, "?>");
        }
        else if (next == '!')
        {
            position = skipPast (text, position + 2, ">");
        }
        else if (next == '/')
        {
            depth = juce::jmax (0, depth - 1);
            position = skipPast (text, position + 2, ">");
        }
        else
        {
            // A start tag: its end is the first '>' outside quoted attribute values.
            char quote = 0;
            auto end = position + 1;

            for (; end < text.size(); ++end)
            {
                const auto c = text[end];

                if (quote != 0)
                {
                    if (c == quote)
                        quote = 0;
                }
                else if (c == '"' || c == '\'')
                {
                    quote = c;
                }
                else if (c == '>')
                {
                    break;
                }
            }

            const auto selfClosing = end < text.size() && text[end - 1] == '/';
            deepest = juce::jmax (deepest, depth + 1);

            if (! selfClosing)
                ++depth;

            if (deepest > stopAfter)
                return deepest;

            position = end + 1;
        }

        position = text.find ('<', position);
    }

    return deepest;
}

std::unique_ptr<juce::XmlElement> XmlText::parse (const juce::String& text)
{
    if (getNestingDepth (text) > maxNestingDepth)
        return {};

    // A document made from a text has no input source, so it can't open an external DTD or entity.
    juce::XmlDocument document (text);
    return document.getDocumentElement();
}
} // namespace zarn
