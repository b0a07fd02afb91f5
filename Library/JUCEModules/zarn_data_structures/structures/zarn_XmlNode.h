#pragma once

namespace zarn
{
/**
    One node of an XmlTree: an element or a run of text.

    Names, attribute values and texts are views into the tree's text, decoded (references,
    line ends) only when asked for. The accessors read like juce::XmlElement's: a text node has
    no tag name, tag names match ignoring case, attribute names match exactly. A node lives as
    long as its tree.
*/
class XmlNode
{
public:
    /** An attribute of an element: views into the tree's text. */
    struct Attribute
    {
        const char* name;
        const char* value;
        uint32_t nameSize;
        uint32_t valueSize : 31;
        uint32_t valueHasReferences : 1;
    };

    /** The children of a node in document order, text nodes included. */
    struct Children
    {
        struct Iterator
        {
            const XmlNode* node;
            const XmlNode* operator*() const noexcept { return node; }
            Iterator& operator++() noexcept
            {
                node = node->next;
                return *this;
            }
            bool operator!= (const Iterator& other) const noexcept { return node != other.node; }
        };

        const XmlNode* first;
        Iterator begin() const noexcept { return { first }; }
        Iterator end() const noexcept { return { nullptr }; }
    };

    bool isTextElement() const noexcept { return getKind() != Kind::element; }

    /** The tag name with its prefix; empty for a text node. */
    juce::String getTagName() const;
    juce::String getTagNameWithoutNamespace() const;
    std::string_view getRawTagName() const noexcept;

    /** True when the whole tag name equals the given one ignoring (ASCII) case. */
    bool hasTagName (juce::StringRef possibleTagName) const noexcept;

    /** The decoded text of a text node; empty for an element. */
    juce::String getText() const;

    /** The texts of the node and all its descendants, joined. */
    juce::String getAllSubText() const;

    /** Appends the same text as getAllSubText, in UTF-8, without making a juce::String. */
    void appendAllSubText (std::string& out) const;

    int getNumAttributes() const noexcept { return (int) numAttributes; }
    juce::String getAttributeName (int index) const;
    juce::String getAttributeValue (int index) const;
    bool hasAttribute (juce::StringRef attributeName) const noexcept;

    /** The decoded value of the first attribute of the name, or the default. */
    juce::String getStringAttribute (juce::StringRef attributeName, const juce::String& defaultReturnValue = {}) const;

    /** True when the attribute's value starts (after white space) with 1, t, T, y or Y. */
    bool getBoolAttribute (juce::StringRef attributeName, bool defaultReturnValue = false) const;

    const XmlNode* getFirstChildElement() const noexcept { return firstChild; }
    const XmlNode* getNextElement() const noexcept { return next; }
    int getNumChildElements() const noexcept;
    const XmlNode* getChildElement (int index) const noexcept;

    /** The first child element whose tag name matches (hasTagName), or nullptr. */
    const XmlNode* getChildByName (juce::StringRef childName) const noexcept;
    const XmlNode* findChildElement (std::string_view tagName) const noexcept;

    Children getChildIterator() const noexcept { return { firstChild }; }

private:
    friend class XmlTree;

    enum class Kind : uint32_t
    {
        element,
        text, // raw character data: references and carriage returns still in it
        decodedText // taken as it is (a CDATA section, or a text already decoded)
    };

    XmlNode() noexcept : numAttributes (0), kind ((uint32_t) Kind::element) {}

    Kind getKind() const noexcept { return (Kind) kind; }

    // An element's attributes follow it in the same block.
    const Attribute* getAttributes() const noexcept { return reinterpret_cast<const Attribute*> (this + 1); }

    const Attribute* findAttribute (juce::StringRef attributeName) const noexcept;
    bool hasTagNameView (std::string_view possibleTagName) const noexcept;

    static juce::String decode (const char* data, size_t size, bool normaliseLineEnds);
    static void appendDecoded (std::string& out, const char* data, size_t size, bool normaliseLineEnds);
    static uint32_t referencedCharacter (std::string_view name) noexcept;

    const char* chars = nullptr; // the tag name of an element, the text of a text node
    const XmlNode* firstChild = nullptr;
    const XmlNode* next = nullptr;
    uint32_t size = 0;
    uint32_t numAttributes : 30;
    uint32_t kind : 2;
};

/** The first element along the path of tag names ("A/B/C") below start; nullptr when there is none. */
const XmlNode* getChildByPath (const XmlNode* start, juce::StringRef path);

/** getAllSubText of the element along the path, or the empty text. */
juce::String getTextByPath (const XmlNode* start, juce::StringRef path);

/** getAllSubText of the first child element of the tag name, or the empty text. */
juce::String getChildText (const XmlNode* parent, juce::StringRef tagName);

/** The texts of the children by tag name (a later child of the same name wins); text
    children under the empty name. */
juce::NamedValueSet getChildTexts (const XmlNode* parent);
} // namespace zarn
