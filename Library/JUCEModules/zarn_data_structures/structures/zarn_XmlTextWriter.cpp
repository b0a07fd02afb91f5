/*
 * Turns an element tree into XML text by walking it depth first and appending to one member
 * buffer. write clears the buffer, adds the declaration, starts writeElement at indentation 0 and
 * moves the result out. writeElement calls itself for child elements and passes texts and
 * attribute values to the escaping, where a table picks the bytes copied unchanged and a switch
 * handles the others.
 */
namespace zarn
{
namespace
{
// The characters JUCE's writer leaves as they are; all others become references.
constexpr bool isPlain (unsigned char c) noexcept
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '.'
        || c == ',' || c == ';' || c == ':' || c == '-' || c == '(' || c == ')' || c == '_' || c == '+' || c == '='
        || c == '?' || c == '!' || c == '$' || c == '#' || c == '@' || c == '[' || c == ']' || c == '/' || c == '|'
        || c == '*' || c == '%' || c == '~' || c == '{' || c == '}' || c == '\'' || c == '\\';
}

struct PlainTable
{
    // Covers ASCII only, so a byte must be known to be below 128 before it is used as an index.
    bool plain[128] {};

    constexpr PlainTable()
    {
        for (int c = 0; c < 128; ++c)
            plain[c] = isPlain ((unsigned char) c);
    }
};

constexpr PlainTable plainTable;
} // namespace

XmlTextWriter::XmlTextWriter (bool replaceForbiddenCharacters)
    : replaceForbidden (replaceForbiddenCharacters)
{
}

bool XmlTextWriter::isAllowedInXml (juce::juce_wchar c) noexcept
{
    return c == 0x9 || c == 0xa || c == 0xd || (c >= 0x20 && c <= 0xd7ff) || (c >= 0xe000 && c <= 0xfffd)
        || (c >= 0x10000 && c <= 0x10ffff);
}

std::string XmlTextWriter::write (const juce::XmlElement& root)
{
    out.clear();
    out.append (declaration).append (newLine).append (newLine);
    writeElement (root, 0);
    out.append (newLine);
    // A plain return would copy the member; the clear at the start of write readies the moved-from
    // buffer for another call.
    return std::move (out);
}

void XmlTextWriter::writeEscaped (const juce::String& text, bool changeNewLines)
{
    appendEscaped (out, text.toRawUTF8(), changeNewLines, replaceForbidden);
}

void XmlTextWriter::appendEscaped (std::string& out, const char* utf8, bool changeNewLines, bool replaceForbiddenCharacters)
{
    // Runs of plain characters are copied at once.
    const auto isPlainByte = [] (unsigned char c) { return c < 128 && plainTable.plain[c]; };

    Utf8Text::appendEscaped (out, utf8, isPlainByte, [&] (juce::juce_wchar c) {
        if (replaceForbiddenCharacters && ! isAllowedInXml (c))
            c = ' ';

        switch (c)
        {
            // Space is in the plain table, so it gets here only as the replacement for a forbidden
            // character; the default case would write it as &#32;.
            case ' ':
                out.push_back (' ');
                break;
            case '&':
                out.append ("&amp;");
                break;
            case '"':
                out.append ("&quot;");
                break;
            case '>':
                out.append ("&gt;");
                break;
            case '<':
                out.append ("&lt;");
                break;
            case '\n':
            case '\r':
                if (! changeNewLines)
                {
                    out.push_back ((char) c);
                    break;
                }
                // XML parsers turn a raw line break in an attribute value into a space, so a line
                // feed is written as &#10; there.
                [[fallthrough]];
            default:
                out.append ("&#").append (std::to_string ((int) c)).push_back (';');
                break;
        }
    });
}

void XmlTextWriter::writeElement (const juce::XmlElement& element, int indentation)
{
    if (indentation >= 0)
        out.append ((size_t) indentation, ' ');

    if (element.isTextElement())
    {
        writeEscaped (element.getText(), false);
        return;
    }

    const auto& tag = element.getTagName();
    out.push_back ('<');
    out.append (tag.toRawUTF8(), tag.getNumBytesAsUTF8());

    // Lines wrapped attributes up under the first: with indentation 2 and tag "item" this is 7,
    // and the attribute's own leading space puts its name at column 8.
    const auto attributeIndentation = (size_t) (indentation + tag.length() + 1);
    size_t lineLength = 0;

    for (int i = 0, n = element.getNumAttributes(); i < n; ++i)
    {
        // Tested before the attribute is added, and the tag is not counted: attributes of 40 and
        // 30 bytes share a line, and a third wraps.
        if (lineLength > (size_t) lineWrapLength && indentation >= 0)
        {
            out.append (newLine);
            out.append (attributeIndentation, ' ');
            lineLength = 0;
        }

        const auto start = out.size();
        const auto name = element.getAttributeName (i);
        out.push_back (' ');
        out.append (name.toRawUTF8(), name.getNumBytesAsUTF8());
        out.append ("=\"");
        writeEscaped (element.getAttributeValue (i), true);
        out.push_back ('"');
        lineLength += out.size() - start;
    }

    auto* child = element.getFirstChildElement();

    if (child == nullptr)
    {
        out.append ("/>");
        return;
    }

    out.push_back ('>');
    bool lastWasText = false;

    for (; child != nullptr; child = child->getNextElement())
    {
        if (child->isTextElement())
        {
            writeEscaped (child->getText(), false);
            lastWasText = true;
            continue;
        }

        // White space beside a text would become part of it, so no line break is added after one,
        // even an empty one.
        if (indentation >= 0 && ! lastWasText)
            out.append (newLine);

        // After a text the child starts at 0, which also restarts the indentation of everything
        // inside it.
        writeElement (*child, lastWasText ? 0 : indentation + (indentation >= 0 ? 2 : 0));
        lastWasText = false;
    }

    if (indentation >= 0 && ! lastWasText)
    {
        out.append (newLine);
        out.append ((size_t) indentation, ' ');
    }

    out.append ("</");
    out.append (tag.toRawUTF8(), tag.getNumBytesAsUTF8());
    out.push_back ('>');
}
} // namespace zarn
