/*
 * Builds one line of JSON at the end of the caller's string, without a value tree in between.
 * Values and member names pass through beforeValue(), which decides whether ", " is due from
 * hasItems, one flag per open container, and afterName. The caller must match each begin call with
 * its end call and, inside an object, call member() before each value. The target string must
 * outlive the writer.
 */
namespace zarn
{
JsonLineWriter::JsonLineWriter (std::string& target)
    : out (target)
{
}

void JsonLineWriter::beforeValue()
{
    // A value after a name needs no separator, as the name already wrote it. For {"a": "x", "b":
    // null}, member a sets the container's flag, "x" only clears afterName, and member b finds the
    // flag set and writes ", ".
    if (afterName)
    {
        afterName = false;
        return;
    }

    if (! hasItems.empty())
    {
        if (hasItems.back())
            out.append (", ");

        hasItems.back() = true;
    }
}

void JsonLineWriter::beginObject()
{
    beforeValue();
    out.push_back ('{');
    // Pushed after beforeValue(), so the new object counts as an item of its parent and starts
    // with no items itself.
    hasItems.push_back (false);
}

void JsonLineWriter::endObject()
{
    hasItems.pop_back();
    out.push_back ('}');
}

void JsonLineWriter::beginArray()
{
    beforeValue();
    out.push_back ('[');
    hasItems.push_back (false);
}

void JsonLineWriter::endArray()
{
    hasItems.pop_back();
    out.push_back (']');
}

void JsonLineWriter::member (const juce::String& name)
{
    beforeValue();
    out.push_back ('"');
    appendEscaped (out, name);
    out.append ("\": ");
    afterName = true;
}

void JsonLineWriter::member (const char* name)
{
    // The bytes are taken as ASCII, so names with other characters must use the juce::String
    // overload.
    member (juce::String (juce::CharPointer_ASCII (name)));
}

void JsonLineWriter::string (const juce::String& value)
{
    beforeValue();
    out.push_back ('"');
    appendEscaped (out, value);
    out.push_back ('"');
}

void JsonLineWriter::flag (bool value)
{
    beforeValue();
    out.append (value ? "true" : "false");
}

void JsonLineWriter::null()
{
    beforeValue();
    out.append ("null");
}

void JsonLineWriter::appendEscaped (std::string& out, const juce::String& text)
{
    static constexpr char hex[] = "0123456789abcdef";

    const auto escape = [&out] (unsigned int unit) {
        const char chars[] = { '\\', 'u', hex[(unit >> 12) & 15], hex[(unit >> 8) & 15], hex[(unit >> 4) & 15], hex[unit & 15] };
        out.append (chars, sizeof (chars));
    };

    // Runs of printable ASCII other than the quote and backslash are copied at once.
    const auto isPlainByte = [] (unsigned char c) { return c >= 32 && c < 127 && c != '"' && c != '\\'; };

    Utf8Text::appendEscaped (out, text.toRawUTF8(), isPlainByte, [&] (juce::juce_wchar c) {
        switch (c)
        {
            case '"':
                out.append ("\\\"");
                break;
            case '\\':
                out.append ("\\\\");
                break;
            case '\a':
                out.append ("\\a");
                break;
            case '\b':
                out.append ("\\b");
                break;
            case '\f':
                out.append ("\\f");
                break;
            case '\t':
                out.append ("\\t");
                break;
            case '\r':
                out.append ("\\r");
                break;
            case '\n':
                out.append ("\\n");
                break;
            default:
                if (c >= 0x10000)
                {
                    const auto v = (unsigned int) c - 0x10000;
                    escape (0xd800 + (v >> 10));
                    escape (0xdc00 + (v & 0x3ff));
                }
                else
                {
                    escape ((unsigned int) c);
                }
                break;
        }
    });
}
} // namespace zarn
