#pragma once

namespace zarn
{
/**
    A whole XML document from outside, parsed strictly in one pass over its UTF-8 text.

    The tree keeps the one copy of the text it was given; its nodes (XmlNode) are views into it,
    kept in a few large blocks. The parse refuses, with the reason, what XmlText::parseDocument
    refuses: a document type declaration or any other declaration, a reference other than the
    five predefined entities and character references (which must name a character XML allows),
    malformed tags (an attribute name given twice among them), end tags that do not match, text
    or CDATA outside the root, more than one root or none, a text cut short, and nesting deeper
    than XmlText::maxNestingDepth.
    Comments and processing instructions are dropped; text that is only white space between
    elements is dropped, as juce::XmlDocument does.
*/
class XmlTree
{
public:
    XmlTree();
    ~XmlTree();

    XmlTree (XmlTree&&) noexcept;
    XmlTree& operator= (XmlTree&&) noexcept;

    /** Parses the text, which must be valid UTF-8 (no byte-order mark); the tree takes it over,
        and hands back the pages of it the nodes do not need. On failure the tree is empty and
        the result says why. */
    juce::Result parse (LargeBuffer text);

    /** Parses a copy of the text. */
    juce::Result parse (const std::string& text);

    /** Parses a copy of the text. */
    juce::Result parse (const juce::String& text);

    /** The root element, or nullptr when nothing was parsed. */
    const XmlNode* getRoot() const noexcept { return root; }

    /** The size in bytes of the text the tree holds. */
    size_t getTextSize() const noexcept { return text.size(); }

    /** Frees the text and the nodes. */
    void clear();

    /** Appends the UTF-8 bytes of a character (below 0x110000) to a text. */
    static void appendUtf8 (std::string& text, uint32_t character);

private:
    class Parser;

    // Moving the tree keeps the nodes' views valid: the text and the blocks stay where they are.
    // Those of a large document are pages of their own, which go straight back to the system.
    LargeBuffer text;
    std::vector<LargeBuffer> blocks;
    const XmlNode* root = nullptr;

    JUCE_DECLARE_NON_COPYABLE (XmlTree)
};
} // namespace zarn
