/*
 * Builds an XML document as text in one growing buffer, with a stack of the elements still open as
 * its only picture of the tree. The '>' of a start tag is held back until a child or a text
 * arrives, so attributes must come before either. Each stack entry also remembers whether a text
 * came last, which decides if the next tag gets its own line. Once a sink is set, closing an
 * element hands over the buffer when it has reached the chunk size, and finish returns the
 * remainder.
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

// Filled at compile time so that testing a byte is one look-up. It covers ASCII only: an index
// must be checked to be below 128 first.
struct PlainTable
{
    bool plain[128] {};

    constexpr PlainTable()
    {
        for (int c = 0; c < 128; ++c)
            plain[c] = isPlain ((unsigned char) c);
    }
};

constexpr PlainTable plainTable;

// XML 1.0 allows these characters in a document; the others not even as references.
bool isAllowedInXml (juce::juce_wchar c) noexcept
{
    // Leaves out the control characters other than tab, line feed and carriage return, the
    // surrogates, and U+FFFE and U+FFFF.
    return c == 0x9 || c == 0xa || c == 0xd || (c >= 0x20 && c <= 0xd7ff) || (c >= 0xe000 && c <= 0xfffd)
        || (c >= 0x10000 && c <= 0x10ffff);
}

constexpr const char* declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
constexpr const char* newLine = "\r\n";
constexpr size_t lineWrapLength = 60;

// Appends the UTF-8 text escaped as JUCE's writer escapes it: line breaks kept in texts and
// written as references in attribute values (changeNewLines).
void appendEscaped (std::string& out, const char* utf8, bool changeNewLines, bool replaceForbiddenCharacters)
{
    // Runs of plain characters are copied at once.
    const auto isPlainByte = [] (unsigned char c) { return c < 128 && plainTable.plain[c]; };

    Utf8Text::appendEscaped (out, utf8, isPlainByte, [&] (juce::juce_wchar c) {
        if (replaceForbiddenCharacters && ! isAllowedInXml (c))
            c = ' ';

        switch (c)
        {
            // A space is plain already, so this serves the replacement made above; the default
            // case would write it as "&#32;".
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
                [[fallthrough]];
            default:
                // The code is decimal: U+00E9 becomes "&#233;", and a line feed in an attribute
                // value "&#10;".
                out.append ("&#").append (std::to_string ((int) c)).push_back (';');
                break;
        }
    });
}
} // namespace

XmlStreamWriter::XmlStreamWriter (bool replaceForbiddenCharacters)
    : replaceForbidden (replaceForbiddenCharacters)
{
    out.append (declaration).append (newLine).append (newLine);
    open.reserve (16);
}

void XmlStreamWriter::finishOpenTag (OpenElement& element)
{
    if (! element.hasContent)
    {
        out.push_back ('>');
        element.hasContent = true;
    }
}

void XmlStreamWriter::openElement (const char* tag)
{
    int indentation = 0;

    if (! open.empty())
    {
        // This reference points into the vector, so its use must end before the push_back below,
        // which may move the entries.
        auto& parent = open.back();
        finishOpenTag (parent);

        // An element after a text starts right after it, unindented, as JUCE writes it.
        if (! parent.lastWasText)
        {
            out.append (newLine);
            indentation = parent.indentation + 2;
        }

        // Cleared so that a sibling after this element, or the parent's end tag, goes on a new
        // line again.
        parent.lastWasText = false;
    }

    const auto tagLength = std::strlen (tag);
    out.append ((size_t) indentation, ' ');
    out.push_back ('<');
    out.append (tag, tagLength);
    open.push_back ({ tag, tagLength, indentation, 0, false, false });
}

void XmlStreamWriter::attribute (const char* name, const juce::String& value)
{
    jassert (! open.empty() && ! open.back().hasContent);
    auto& element = open.back();

    // Tested before writing, so a line may run past the limit by one whole attribute. The tag
    // itself is not counted.
    if (element.lineLength > lineWrapLength)
    {
        out.append (newLine);
        // The attribute brings its own leading space: with indentation 2 and a four-letter tag, 7
        // spaces and that one put the name in column 8, under the first attribute's name.
        out.append ((size_t) element.indentation + element.tagLength + 1, ' ');
        element.lineLength = 0;
    }

    const auto start = out.size();
    out.push_back (' ');
    out.append (name);
    out.append ("=\"");
    appendEscaped (out, value.toRawUTF8(), true, replaceForbidden);
    out.push_back ('"');
    element.lineLength += out.size() - start;
}

void XmlStreamWriter::attribute (const char* name, int value)
{
    attribute (name, juce::String (value));
}

void XmlStreamWriter::text (const char* utf8)
{
    jassert (! open.empty());
    auto& element = open.back();
    finishOpenTag (element);
    appendEscaped (out, utf8, false, replaceForbidden);
    // Set for an empty text too, so the end tag follows directly.
    element.lastWasText = true;
}

void XmlStreamWriter::text (const juce::String& value)
{
    text (value.toRawUTF8());
}

void XmlStreamWriter::closeElement()
{
    jassert (! open.empty());
    // A copy, since pop_back destroys the entry.
    const auto element = open.back();
    open.pop_back();

    if (! element.hasContent)
    {
        out.append ("/>");
        passOnWhenFull();
        return;
    }

    if (! element.lastWasText)
    {
        out.append (newLine);
        out.append ((size_t) element.indentation, ' ');
    }

    out.append ("</");
    out.append (element.tag, element.tagLength);
    out.push_back ('>');
    passOnWhenFull();
}

void XmlStreamWriter::sendTo (Sink sinkToUse, size_t chunkBytes)
{
    sink = std::move (sinkToUse);
    chunkSize = chunkBytes;
    // The buffer is only passed on when an element closes, so it can outgrow the chunk size; the
    // extra half leaves room for that.
    out.reserve (chunkSize + chunkSize / 2);
    passOnWhenFull();
}

void XmlStreamWriter::passOnWhenFull()
{
    // What is written stays written: a tag still open is only ever continued, so any prefix can go.
    if (sink != nullptr && out.size() >= chunkSize)
    {
        // The sink must use or copy the bytes before it returns, as the buffer is emptied right
        // after.
        sink (out.data(), out.size());
        out.clear();
    }
}

void XmlStreamWriter::textElement (const char* tag, const juce::String& value)
{
    openElement (tag);
    text (value);
    closeElement();
}

std::string XmlStreamWriter::finish()
{
    while (! open.empty())
        closeElement();

    out.append (newLine);
    // The final line end is added after the last hand-over, so even with a sink the result is
    // never empty and must still be written out by the caller.
    return std::move (out);
}
} // namespace zarn
