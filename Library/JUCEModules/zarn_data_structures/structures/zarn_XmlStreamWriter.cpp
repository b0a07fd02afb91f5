namespace zarn
{
XmlStreamWriter::XmlStreamWriter (bool replaceForbiddenCharacters)
    : replaceForbidden (replaceForbiddenCharacters)
{
    out.append (XmlTextWriter::declaration).append (XmlTextWriter::newLine).append (XmlTextWriter::newLine);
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
        auto& parent = open.back();
        finishOpenTag (parent);

        // An element after a text starts right after it, unindented, as JUCE writes it.
        if (! parent.lastWasText)
        {
            out.append (XmlTextWriter::newLine);
            indentation = parent.indentation + 2;
        }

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

    if (element.lineLength > (size_t) XmlTextWriter::lineWrapLength)
    {
        out.append (XmlTextWriter::newLine);
        out.append ((size_t) element.indentation + element.tagLength + 1, ' ');
        element.lineLength = 0;
    }

    const auto start = out.size();
    out.push_back (' ');
    out.append (name);
    out.append ("=\"");
    XmlTextWriter::appendEscaped (out, value.toRawUTF8(), true, replaceForbidden);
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
    XmlTextWriter::appendEscaped (out, utf8, false, replaceForbidden);
    element.lastWasText = true;
}

void XmlStreamWriter::text (const juce::String& value)
{
    text (value.toRawUTF8());
}

void XmlStreamWriter::closeElement()
{
    jassert (! open.empty());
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
        out.append (XmlTextWriter::newLine);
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
    out.reserve (chunkSize + chunkSize / 2);
    passOnWhenFull();
}

void XmlStreamWriter::passOnWhenFull()
{
    // What is written stays written: a tag still open is only ever continued, so any prefix can go.
    if (sink != nullptr && out.size() >= chunkSize)
    {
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

    out.append (XmlTextWriter::newLine);
    return std::move (out);
}
} // namespace zarn
