/*
 * Reads the nodes of a parsed XML tree, whose names, texts and attribute values are kept as
 * pointer and length and become strings only on request. Tag and attribute searches compare these
 * raw views, so a lookup builds no string. Text is decoded each time it is asked for: references
 * and line ends in text nodes, references alone in attribute values, while nodes of kind
 * decodedText are taken as they are. The path and child functions at the end combine the lookups
 * with getAllSubText. The code relies on the parse having checked the references.
 */
namespace zarn
{
namespace XmlNodeText
{
bool equalsIgnoringCase (std::string_view a, std::string_view b) noexcept
{
    // Folding ASCII case never changes the length, so names of different sizes cannot match.
    if (a.size() != b.size())
        return false;

    // Most names are written in the case they are looked for.
    if (a == b)
        return true;

    for (size_t i = 0; i < a.size(); ++i)
    {
        auto x = a[i], y = b[i];

        // Only A to Z are folded ('A' is 65, 'a' is 97); bytes of non-ASCII characters must be
        // identical.
        if (x >= 'A' && x <= 'Z')
            x = (char) (x + 32);

        if (y >= 'A' && y <= 'Z')
            y = (char) (y + 32);

        if (x != y)
            return false;
    }

    return true;
}

std::string_view viewOf (juce::StringRef text) noexcept
{
    // The size is in bytes, not characters, and the view is valid only while the caller's text is.
    return { text.text.getAddress(), std::strlen (text.text.getAddress()) };
}

juce::String toString (const char* data, size_t size)
{
    // With size 0 the data pointer is not used at all.
    return size == 0 ? juce::String() : juce::String::fromUTF8 (data, (int) size);
}
} // namespace XmlNodeText

//==============================================================================
void XmlNode::appendDecoded (std::string& out, const char* data, size_t size, bool normaliseLineEnds)
{
    // The parse has checked every reference, so each '&' starts a known one.
    const auto* end = data + size;

    for (auto* p = data; p < end;)
    {
        // The plain run up to the next reference or carriage return goes in at once.
        auto* run = p;

        // Without normaliseLineEnds a carriage return is part of the plain run and is copied
        // unchanged.
        while (run < end && *run != '&' && ! (*run == '\r' && normaliseLineEnds))
            ++run;

        out.append (p, (size_t) (run - p));
        p = run;

        if (p == end)
            break;

        if (*p == '&')
        {
            const auto* semicolon = static_cast<const char*> (std::memchr (p, ';', (size_t) (end - p)));
            jassert (semicolon != nullptr);
            // The name excludes both delimiters: "&#65;" gives "#65".
            const std::string_view name (p + 1, (size_t) (semicolon - p - 1));

            if (name == "amp")
                out += '&';
            else if (name == "lt")
                out += '<';
            else if (name == "gt")
                out += '>';
            else if (name == "quot")
                out += '"';
            else if (name == "apos")
                out += '\'';
            else
                XmlTree::appendUtf8 (out, referencedCharacter (name));

            // Output is not scanned again, so "&amp;lt;" becomes the text "&lt;" and not "<".
            p = semicolon + 1;
        }
        else
        {
            out += '\n';
            // CR LF counts as one line end and a lone CR as another. A carriage return written as
            // "&#13;" takes the branch above and is not turned into a line feed.
            p += (p + 1 < end && p[1] == '\n') ? 2 : 1;
        }
    }
}

uint32_t XmlNode::referencedCharacter (std::string_view name) noexcept
{
    // name is "#" followed by decimal digits, or "#x" followed by hex digits (checked by the parse).
    const auto isHex = name.size() > 1 && name[1] == 'x';
    uint32_t value = 0;

    for (auto c : name.substr (isHex ? 2 : 1))
    {
        // Setting bit 0x20 makes a letter lower case, so 'F' and 'f' both give 15. "#x1F" is 1 *
        // 16 + 15 = 31.
        const auto digit = (c >= '0' && c <= '9') ? (uint32_t) (c - '0') : (uint32_t) ((c | 0x20) - 'a' + 10);
        value = value * (isHex ? 16u : 10u) + digit;
    }

    return value;
}

juce::String XmlNode::decode (const char* data, size_t size, bool normaliseLineEnds)
{
    std::string decoded;
    // One allocation is enough, as no reference is shorter than the UTF-8 it stands for.
    decoded.reserve (size);
    appendDecoded (decoded, data, size, normaliseLineEnds);
    return XmlNodeText::toString (decoded.data(), decoded.size());
}

juce::String XmlNode::getTagName() const
{
    // In the other kinds chars and size hold the text, which must not pass for a tag name.
    return getKind() == Kind::element ? XmlNodeText::toString (chars, size) : juce::String();
}

juce::String XmlNode::getTagNameWithoutNamespace() const
{
    const auto name = getRawTagName();
    const auto colon = name.rfind (':');
    // "a:b" gives "b". A text node has an empty raw name, so no colon is found and getTagName
    // returns its empty string.
    return colon == std::string_view::npos ? getTagName() : XmlNodeText::toString (name.data() + colon + 1, name.size() - colon - 1);
}

std::string_view XmlNode::getRawTagName() const noexcept
{
    // The view points into the node's own characters, so it must not outlive them.
    return getKind() == Kind::element ? std::string_view (chars, size) : std::string_view();
}

bool XmlNode::hasTagName (juce::StringRef possibleTagName) const noexcept
{
    return getKind() == Kind::element && XmlNodeText::equalsIgnoringCase (getRawTagName(), XmlNodeText::viewOf (possibleTagName));
}

bool XmlNode::hasTagNameView (std::string_view possibleTagName) const noexcept
{
    // Without the test of the kind, an empty name would match each text node, whose raw tag name
    // is empty too.
    return getKind() == Kind::element && XmlNodeText::equalsIgnoringCase (getRawTagName(), possibleTagName);
}

juce::String XmlNode::getText() const
{
    if (getKind() == Kind::element)
        return {};

    // Decoding a decodedText node again would change a literal "&lt;" in it to "<", so its
    // characters are copied as they stand.
    return getKind() == Kind::text ? decode (chars, size, true) : XmlNodeText::toString (chars, size);
}

juce::String XmlNode::getAllSubText() const
{
    if (isTextElement())
        return getText();

    if (firstChild == nullptr)
        return {};

    // An only child supplies the whole result, so no joining buffer is needed, and a chain of
    // single children is followed the same way.
    if (firstChild->next == nullptr)
        return firstChild->getAllSubText();

    std::string joined;
    // The whole subtree appends to one buffer, in document order, instead of building a string at
    // each level.
    appendAllSubText (joined);
    return XmlNodeText::toString (joined.data(), joined.size());
}

void XmlNode::appendAllSubText (std::string& out) const
{
    if (getKind() == Kind::text)
        appendDecoded (out, chars, size, true);
    else if (getKind() == Kind::decodedText)
        out.append (chars, size);
    else
        for (auto* child = firstChild; child != nullptr; child = child->next)
            child->appendAllSubText (out);
}

juce::String XmlNode::getAttributeName (int index) const
{
    if (! juce::isPositiveAndBelow (index, (int) numAttributes))
        return {};

    return XmlNodeText::toString (getAttributes()[index].name, getAttributes()[index].nameSize);
}

juce::String XmlNode::getAttributeValue (int index) const
{
    if (! juce::isPositiveAndBelow (index, (int) numAttributes))
        return {};

    const auto& attribute = getAttributes()[index];
    // The flag spares values without references the decoding pass; line ends in attribute values
    // are left as they are.
    return attribute.valueHasReferences ? decode (attribute.value, attribute.valueSize, false)
                                        : XmlNodeText::toString (attribute.value, attribute.valueSize);
}

const XmlNode::Attribute* XmlNode::findAttribute (juce::StringRef attributeName) const noexcept
{
    const auto name = XmlNodeText::viewOf (attributeName);

    auto* attributes = getAttributes();

    // Attribute names must match exactly, case included, unlike tag names.
    for (uint32_t i = 0; i < numAttributes; ++i)
        if (std::string_view (attributes[i].name, attributes[i].nameSize) == name)
            return attributes + i;

    return nullptr;
}

bool XmlNode::hasAttribute (juce::StringRef attributeName) const noexcept
{
    return findAttribute (attributeName) != nullptr;
}

juce::String XmlNode::getStringAttribute (juce::StringRef attributeName, const juce::String& defaultReturnValue) const
{
    // The pointer's distance from the first attribute is its index. An attribute that is present
    // but empty gives an empty string, not the default.
    if (auto* attribute = findAttribute (attributeName))
        return getAttributeValue ((int) (attribute - getAttributes()));

    return defaultReturnValue;
}

bool XmlNode::getBoolAttribute (juce::StringRef attributeName, bool defaultReturnValue) const
{
    if (findAttribute (attributeName) == nullptr)
        return defaultReturnValue;

    const auto value = getStringAttribute (attributeName);
    // Only the first character after white space counts: " Yes" and "1" are true, while "on",
    // "false" and an empty value are false. The default is used only when the attribute is absent.
    const auto first = *value.getCharPointer().findEndOfWhitespace();
    return first == '1' || first == 't' || first == 'y' || first == 'T' || first == 'Y';
}

int XmlNode::getNumChildElements() const noexcept
{
    int count = 0;

    // Text nodes are counted too, and the list is walked on each call.
    for (auto* child = firstChild; child != nullptr; child = child->next)
        ++count;

    return count;
}

const XmlNode* XmlNode::getChildElement (int index) const noexcept
{
    auto* child = firstChild;

    for (; child != nullptr && index > 0; --index)
        child = child->next;

    // A negative index skips the loop and fails this test; an index past the end has already run
    // child to nullptr.
    return index == 0 ? child : nullptr;
}

const XmlNode* XmlNode::getChildByName (juce::StringRef childName) const noexcept
{
    return findChildElement (XmlNodeText::viewOf (childName));
}

const XmlNode* XmlNode::findChildElement (std::string_view tagName) const noexcept
{
    // The first match in document order wins, and text nodes never match.
    for (auto* child = firstChild; child != nullptr; child = child->next)
        if (child->hasTagNameView (tagName))
            return child;

    return nullptr;
}

//==============================================================================
const XmlNode* getChildByPath (const XmlNode* start, juce::StringRef path)
{
    const auto rest = XmlNodeText::viewOf (path);

    if (start == nullptr || rest.empty())
        return nullptr;

    size_t position = 0;

    for (;;)
    {
        // find gives npos, the largest size_t, when no slash is left, so min turns it into the end
        // of the path. "a/b" yields "a" with slash at 1, then "b" with slash at 3, the size, which
        // ends the walk. Quotes have no special meaning here.
        const auto slash = std::min (rest.find ('/', position), rest.size());
        start = start->findChildElement (rest.substr (position, slash - position));

        // A component without a match and the last component both end here, so start is either
        // nullptr or the element found.
        if (start == nullptr || slash == rest.size())
            return start;

        position = slash + 1;
    }
}

juce::String getTextByPath (const XmlNode* start, juce::StringRef path)
{
    if (auto* element = getChildByPath (start, path))
        return element->getAllSubText();

    return {};
}

juce::String getChildText (const XmlNode* parent, juce::StringRef tagName)
{
    if (parent != nullptr)
        if (auto* child = parent->getChildByName (tagName))
            return child->getAllSubText();

    return {};
}

juce::NamedValueSet getChildTexts (const XmlNode* parent)
{
    juce::NamedValueSet texts;

    if (parent == nullptr)
        return texts;

    for (auto* child : parent->getChildIterator())
    {
        // Text nodes share one empty key and equal tags share theirs, so a later text replaces the
        // earlier one.
        if (child->isTextElement())
            texts.set (juce::Identifier(), child->getText());
        else
            texts.set (child->getTagName(), child->getAllSubText());
    }

    return texts;
}
} // namespace zarn
