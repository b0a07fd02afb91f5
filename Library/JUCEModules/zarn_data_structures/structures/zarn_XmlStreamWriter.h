#pragma once

namespace zarn
{
/** Writes a document element by element into one buffer, byte for byte as
    juce::XmlElement::writeTo would write the same tree with the default TextFormat (the UTF-8
    declaration, two-space indentation, "\r\n" line ends, attributes wrapped after 60
    characters, every character outside the plain ASCII set written as a character reference),
    without building the tree. An open tag is finished as "/>" or ">" only once
    it is known whether content follows; an element whose only content is text stays on one line.

    Tags and attribute names are written as given (they must be plain ASCII names); the tag
    pointer must stay valid until its element is closed (a literal).
*/
class XmlStreamWriter
{
public:
    /** Starts the document with the declaration. With the flag, characters XML 1.0 forbids even
        as references are written as spaces. */
    explicit XmlStreamWriter (bool replaceForbiddenCharacters);

    /** Opens a child element of the open element (the root when none is open). */
    void openElement (const char* tag);

    /** Adds an attribute to the element just opened, before any of its content. */
    void attribute (const char* name, const juce::String& value);
    void attribute (const char* name, int value);

    /** Adds a text to the open element's content. */
    void text (const juce::String& value);

    /** Adds a null-terminated UTF-8 text to the open element's content. */
    void text (const char* utf8);

    /** Closes the open element. */
    void closeElement();

    /** An element holding only the text: <tag>text</tag>, also for an empty text. */
    void textElement (const char* tag, const juce::String& value);

    /** Closes what is still open and returns the whole document with its final line end (with
        a sink: what was not yet passed to it). */
    std::string finish();

    /** Receives the text in pieces as it is written. */
    using Sink = std::function<void (const char* data, size_t numBytes)>;

    /** From now on the text goes to the sink in pieces of about chunkBytes, so that a large
        document is never held whole. */
    void sendTo (Sink sinkToUse, size_t chunkBytes = 65536);

    /** The number of elements open. */
    size_t getDepth() const noexcept { return open.size(); }

private:
    struct OpenElement
    {
        const char* tag;
        size_t tagLength;
        int indentation;
        size_t lineLength;
        bool hasContent, lastWasText;
    };

    void finishOpenTag (OpenElement& element);
    void passOnWhenFull();

    std::string out;
    Sink sink;
    size_t chunkSize = 0;
    std::vector<OpenElement> open;
    bool replaceForbidden;
};
} // namespace zarn
