#pragma once

namespace zarn
{
/** Writes an element tree as text, byte for byte as juce::XmlElement::writeTo does with the
    default TextFormat (the UTF-8 declaration, two-space indentation, "\r\n" line ends,
    attributes wrapped after 60 characters, every character outside the plain ASCII set written
    as a character reference), but into one buffer rather than one byte at a time through a
    stream. It can also write a space for each character that XML 1.0 does not allow at all.
*/
class XmlTextWriter
{
public:
    /** With the flag, characters XML 1.0 forbids even as references (such as a vertical tab)
        in texts and attribute values are written as spaces. */
    explicit XmlTextWriter (bool replaceForbiddenCharacters);

    /** The whole document: declaration, the element and the final line end. */
    std::string write (const juce::XmlElement& root);

    /** True when XML 1.0 allows the character in a document. */
    static bool isAllowedInXml (juce::juce_wchar c) noexcept;

    /** Appends the null-terminated UTF-8 text escaped as JUCE's writer escapes it: line breaks
        kept in texts and written as references in attribute values (changeNewLines). */
    static void appendEscaped (std::string& out, const char* utf8, bool changeNewLines, bool replaceForbiddenCharacters);

    /** The declaration, line end and attribute wrapping length of the format. */
    static constexpr const char* declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    static constexpr const char* newLine = "\r\n";
    static constexpr int lineWrapLength = 60;

private:
    void writeElement (const juce::XmlElement& element, int indentation);
    void writeEscaped (const juce::String& text, bool changeNewLines);

    std::string out;
    bool replaceForbidden;
};
} // namespace zarn
