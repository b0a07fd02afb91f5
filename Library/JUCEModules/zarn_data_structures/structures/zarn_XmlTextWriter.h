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

private:
    void writeElement (const juce::XmlElement& element, int indentation);
    void writeEscaped (const juce::String& text, bool changeNewLines);
    void writeSpaces (size_t count);

    std::string out;
    bool replaceForbidden;
};
} // namespace zarn
