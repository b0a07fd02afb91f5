namespace zarn
{
namespace
{
// Index just after the first occurrence of the terminator at or after start, or the end.
size_t skipPast (std::string_view text, size_t start, std::string_view terminator)
{
    const auto found = text.find (terminator, start);
    return found == std::string_view::npos ? text.size() : found + terminator.size();
}

bool startsWithAt (std::string_view text, size_t position, std::string_view prefix)
{
    return text.compare (position, prefix.size(), prefix) == 0;
}

bool isXmlSpace (char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool isAllSpace (std::string_view text)
{
    return std::all_of (text.begin(), text.end(), isXmlSpace);
}

// The end of a start or end tag: the first '>' outside quoted attribute values, or npos.
size_t findTagEnd (std::string_view text, size_t position)
{
    char quote = 0;

    for (; position < text.size(); ++position)
    {
        const auto c = text[position];

        if (quote != 0)
        {
            if (c == quote)
                quote = 0;
        }
        else if (c == '"' || c == '\'')
        {
            quote = c;
        }
        else if (c == '>')
        {
            return position;
        }
    }

    return std::string_view::npos;
}

// Names are taken in ASCII only, as far as JUCE's parser reads them (all names of our
// documents are ASCII); JUCE loops on a tag whose name it can't read.
bool isNameCharacter (char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-'
        || c == ':' || c == '.';
}

bool isNameStart (char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':';
}

std::string_view nameAt (std::string_view text, size_t start)
{
    if (start >= text.size() || ! isNameStart (text[start]))
        return {};

    auto end = start;

    while (end < text.size() && isNameCharacter (text[end]))
        ++end;

    return text.substr (start, end - start);
}

size_t skipSpace (std::string_view text, size_t position)
{
    while (position < text.size() && isXmlSpace (text[position]))
        ++position;

    return position;
}

// The character a checked reference name ("#123", "#x1F600") stands for.
uint32_t referencedCharacter (std::string_view name)
{
    const auto isHex = name.size() > 1 && name[1] == 'x';
    uint32_t value = 0;

    for (auto c : name.substr (isHex ? 2 : 1))
        value = value * (isHex ? 16u : 10u) + (uint32_t) juce::CharacterFunctions::getHexDigitValue ((juce::juce_wchar) c);

    return value;
}

// Checks the references in a text or attribute value: only character references and the
// five predefined entities exist without a document type, and a character reference names
// a character (no surrogate, nothing beyond U+10FFFF).
bool referencesAreValid (std::string_view text)
{
    for (auto amp = text.find ('&'); amp != std::string_view::npos; amp = text.find ('&', amp + 1))
    {
        const auto semicolon = text.find (';', amp);

        if (semicolon == std::string_view::npos)
            return false;

        const auto name = text.substr (amp + 1, semicolon - amp - 1);

        if (name == "amp" || name == "lt" || name == "gt" || name == "quot" || name == "apos")
            continue;

        if (name.size() < 2 || name[0] != '#')
            return false;

        const auto isHex = name[1] == 'x';
        const auto digits = name.substr (isHex ? 2 : 1);

        // The last character is &#x10FFFF; or &#1114111;: six hex or seven decimal digits.
        if (digits.empty() || digits.size() > (isHex ? 6u : 7u)
            || ! std::all_of (digits.begin(), digits.end(), [isHex] (char c) { return (c >= '0' && c <= '9') || (isHex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))); }))
            return false;

        const auto character = referencedCharacter (name);

        if ((character >= 0xd800 && character <= 0xdfff) || character > 0x10ffff)
            return false;
    }

    return true;
}

//==============================================================================
// JUCE's parser builds an attribute value one reference at a time into a string that grows by
// exactly what is added, so a value with many references takes time quadratic in its length.
// The text it is given therefore holds each such value with its characters written out, and
// references only for "&" and the quote around it; a value that would still need many of them
// is left empty there and put into the parsed element afterwards.
struct AttributeFixup
{
    int element; // the start tag's place in document order
    int attribute;
    juce::String name, value;
};

// A value whose references the check has passed, decoded as JUCE's parser decodes it (a
// reference to character 0 gives nothing).
std::string decodeAttributeValue (std::string_view value)
{
    std::string decoded;
    decoded.reserve (value.size());

    for (size_t i = 0; i < value.size();)
    {
        const auto amp = std::min (value.find ('&', i), value.size());
        decoded.append (value.substr (i, amp - i));

        if (amp == value.size())
            break;

        const auto semicolon = value.find (';', amp);
        const auto name = value.substr (amp + 1, semicolon - amp - 1);
        i = semicolon + 1;

        if (name == "amp")
            decoded += '&';
        else if (name == "lt")
            decoded += '<';
        else if (name == "gt")
            decoded += '>';
        else if (name == "quot")
            decoded += '"';
        else if (name == "apos")
            decoded += '\'';
        else if (const auto character = referencedCharacter (name); character != 0)
            XmlTree::appendUtf8 (decoded, character);
    }

    return decoded;
}

// What JUCE's parser may spend on a value written with references (references times bytes,
// as it copies the value once for each): a constant, or a multiple of the walk along the
// element's attribute list that putting the value in afterwards takes.
bool referencesAreCheap (size_t references, size_t size, int attributeIndex)
{
    return references == 0 || references * size <= 64 * (size_t) attributeIndex + 65536;
}

void appendAttributeValue (std::string& output, char originalQuote, std::string_view rawValue, std::string_view name,
                           int elementIndex, int attributeIndex, std::vector<AttributeFixup>& fixups)
{
    if (rawValue.find ('&') == std::string_view::npos)
    {
        output.append (1, originalQuote).append (rawValue.data(), rawValue.size()).append (1, originalQuote);
        return;
    }

    const auto decoded = decodeAttributeValue (rawValue);
    const auto count = [&decoded] (char c) { return (size_t) std::count (decoded.begin(), decoded.end(), c); };
    const auto doubleQuotes = count ('"'), singleQuotes = count ('\'');
    const auto quote = doubleQuotes <= singleQuotes ? '"' : '\'';

    if (! referencesAreCheap (count ('&') + std::min (doubleQuotes, singleQuotes), decoded.size(), attributeIndex))
    {
        output.append ("\"\"");
        fixups.push_back ({ elementIndex, attributeIndex, juce::String::fromUTF8 (name.data(), (int) name.size()),
                            juce::String::fromUTF8 (decoded.data(), (int) decoded.size()) });
        return;
    }

    output += quote;

    for (auto c : decoded)
    {
        if (c == '&')
            output.append ("&amp;");
        else if (c == quote)
            output.append (c == '"' ? "&quot;" : "&apos;");
        else
            output += c;
    }

    output += quote;
}

// Copies a checked start tag (from '<' to '>') with its attribute values as appendAttributeValue
// writes them. Names, '=' and white space hold no quotes, so each quote opens a value.
void appendStartTag (std::string& output, std::string_view tag, int elementIndex, std::vector<AttributeFixup>& fixups)
{
    size_t position = 0;

    for (int attributeIndex = 0;; ++attributeIndex)
    {
        const auto open = tag.find_first_of ("\"'", position);

        if (open == std::string_view::npos)
            break;

        const auto close = tag.find (tag[open], open + 1);
        const auto equals = tag.rfind ('=', open);
        auto nameEnd = equals;

        while (nameEnd > position && isXmlSpace (tag[nameEnd - 1]))
            --nameEnd;

        const auto nameStart = tag.find_last_of (" \t\r\n", nameEnd - 1) + 1;

        output.append (tag.substr (position, open - position));
        appendAttributeValue (output, tag[open], tag.substr (open + 1, close - open - 1), tag.substr (nameStart, nameEnd - nameStart),
                              elementIndex, attributeIndex, fixups);
        position = close + 1;
    }

    output.append (tag.substr (position));
}

// Puts the values left out of the parsed text into their elements, walking the tree in
// document order without recursion. False when the tree does not have the attribute expected.
bool applyFixups (juce::XmlElement& root, const std::vector<AttributeFixup>& fixups)
{
    size_t next = 0;
    int elementIndex = 0;
    std::vector<juce::XmlElement*> parents;
    auto* element = &root;

    while (next < fixups.size())
    {
        if (! element->isTextElement())
        {
            for (; next < fixups.size() && fixups[next].element == elementIndex; ++next)
            {
                const auto& fixup = fixups[next];

                if (element->getAttributeName (fixup.attribute) != fixup.name)
                    return false;

                // The element owns the value; JUCE hands out only a const reference to it.
                const_cast<juce::String&> (element->getAttributeValue (fixup.attribute)) = fixup.value;
            }

            ++elementIndex;

            if (auto* child = element->getFirstChildElement())
            {
                parents.push_back (element);
                element = child;
                continue;
            }
        }

        while (element->getNextElement() == nullptr)
        {
            if (parents.empty())
                return next == fixups.size();

            element = parents.back();
            parents.pop_back();
        }

        element = element->getNextElement();
    }

    return true;
}

// The names of a document's tags and attributes, each once, with the start tag (by its place
// in document order) that last gave it as an attribute name, or -1.
using NameSet = std::unordered_map<std::string_view, int>;

// The attributes of a start tag from position up to its end ('>' or "/>" at tagEnd); a name
// given twice makes the tag malformed. Without a set of the document's names to check them in
// (and add them to), the names are checked with a set of the tag's own.
bool attributesAreValid (std::string_view text, size_t position, size_t tagEnd, NameSet* documentNames, int elementIndex)
{
    XmlAttributeNames names;

    // One look-up a name checks it and notes it for the document.
    const auto isNew = [&] (std::string_view name) {
        if (documentNames == nullptr)
            return names.add (name);

        const auto [entry, added] = documentNames->try_emplace (name, elementIndex);

        if (! added && entry->second == elementIndex)
            return false;

        entry->second = elementIndex;
        return true;
    };

    for (;;)
    {
        const auto afterSpace = skipSpace (text, position);

        if (afterSpace >= tagEnd || (text[afterSpace] == '/' && afterSpace + 1 == tagEnd))
            return true;

        const auto name = nameAt (text, afterSpace);

        if (afterSpace == position || name.empty() || ! isNew (name))
            return false;

        auto p = skipSpace (text, afterSpace + name.size());

        if (p >= tagEnd || text[p] != '=')
            return false;

        p = skipSpace (text, p + 1);

        if (p >= tagEnd || (text[p] != '"' && text[p] != '\''))
            return false;

        const auto close = text.find (text[p], p + 1);

        if (close == std::string_view::npos || close >= tagEnd)
            return false;

        const auto value = text.substr (p + 1, close - p - 1);

        if (value.find ('<') != std::string_view::npos || ! referencesAreValid (value))
            return false;

        position = close + 1;
    }
}

juce::String quoted (std::string_view name)
{
    return "\"" + juce::String::fromUTF8 (name.data(), (int) name.size()) + "\"";
}

// A leading XML declaration ("<?xml" and white space, after white space only) whose encoding,
// if given, is a UTF one: JUCE's parser skips it the way it skips white space.
bool isLeadingDeclaration (std::string_view text, size_t position, size_t end)
{
    if (skipSpace (text, 0) != position || position + 5 >= end || ! startsWithAt (text, position, "<?xml")
        || ! isXmlSpace (text[position + 5]))
        return false;

    const auto declaration = text.substr (position, end - position);
    const auto encoding = declaration.find ("encoding");

    if (encoding == std::string_view::npos)
        return true;

    auto p = skipSpace (declaration, encoding + 8);

    if (p >= declaration.size() || declaration[p] != '=')
        return false;

    p = skipSpace (declaration, p + 1);

    if (p + 4 >= declaration.size() || (declaration[p] != '"' && declaration[p] != '\''))
        return false;

    const auto value = declaration.substr (p + 1, 4);
    return std::equal (value.begin(), value.end(), "utf-", [] (char a, char b) { return (char) (a | 0x20) == b; });
}

// What a walk over the markup found besides its verdict.
struct MarkupFindings
{
    bool onlyLeadingDeclaration = true; // the one processing instruction, if any, is an XML
        // declaration that JUCE's parser skips by itself
    bool attributeReferences = false; // an attribute value holds a reference
    std::vector<AttributeFixup> fixups; // filled when the output is written
    NameSet names; // filled when no output is written
};

// Walks the markup of a whole document, copying all but the processing instructions into
// the output when one is given, start tags as appendStartTag writes them. Fails on anything
// that makes no single, closed element tree.
juce::Result checkAndStrip (std::string_view text, std::string* output, MarkupFindings& findings)
{
    std::vector<std::string_view> open;
    bool rootSeen = false;
    size_t position = 0;
    int elementIndex = 0;
    findings = {};

    const auto append = [output] (std::string_view part) {
        if (output != nullptr)
            output->append (part);
    };

    if (output != nullptr)
        output->reserve (text.size());

    while (position < text.size())
    {
        const auto next = std::min (text.find ('<', position), text.size());
        const auto content = text.substr (position, next - position);

        if (open.empty() && ! isAllSpace (content))
            return juce::Result::fail ("Text stands outside the root element");

        if (! referencesAreValid (content))
            return juce::Result::fail ("The document has an unknown or broken reference (&...;)");

        append (content);
        position = next;

        if (position >= text.size())
            break;

        auto copyUpTo = [&] (std::string_view terminator, const char* what) -> juce::Result {
            const auto end = text.find (terminator, position + 2);

            if (end == std::string_view::npos)
                return juce::Result::fail (juce::String ("The document ends inside ") + what);

            append (text.substr (position, end + terminator.size() - position));
            position = end + terminator.size();
            return juce::Result::ok();
        };

        if (startsWithAt (text, position, "<!--"))
        {
            if (auto r = copyUpTo ("-->", "a comment"); r.failed())
                return r;
        }
        else if (startsWithAt (text, position, "<![CDATA["))
        {
            if (open.empty())
                return juce::Result::fail ("A CDATA section stands outside the root element");

            if (auto r = copyUpTo ("]]>", "a CDATA section"); r.failed())
                return r;
        }
        else if (startsWithAt (text, position, "<!DOCTYPE") || startsWithAt (text, position, "<!ENTITY"))
        {
            return juce::Result::fail ("The document has a document type declaration, which is not accepted");
        }
        else if (startsWithAt (text, position, "<!"))
        {
            return juce::Result::fail ("The document has an unknown declaration");
        }
        else if (startsWithAt (text, position, "<?"))
        {
            const auto end = text.find ("?>", position + 2);

            if (end == std::string_view::npos)
                return juce::Result::fail ("The document ends inside a processing instruction");

            if (! isLeadingDeclaration (text, position, end))
                findings.onlyLeadingDeclaration = false;

            // An empty comment in its place keeps the text before it apart from the text after.
            append ("<!---->");
            position = end + 2;
        }
        else
        {
            const auto isEndTag = startsWithAt (text, position, "</");
            const auto end = findTagEnd (text, position + 1);

            if (end == std::string_view::npos)
                return juce::Result::fail ("The document is cut short inside a tag");

            const auto nameStart = position + (isEndTag ? 2 : 1);
            const auto name = nameAt (text, nameStart);

            if (name.empty())
                return juce::Result::fail ("A tag has no name");

            const auto afterName = nameStart + name.size();
            auto* names = output == nullptr ? &findings.names : nullptr;
            const auto wellFormed = isEndTag ? skipSpace (text, afterName) == end
                                             : attributesAreValid (text, afterName, text[end - 1] == '/' ? end - 1 : end, names, elementIndex);

            if (! wellFormed)
                return juce::Result::fail ("The tag " + quoted (name) + " is malformed");

            if (names != nullptr && ! isEndTag)
                names->try_emplace (name, -1);

            if (isEndTag)
            {
                if (open.empty() || open.back() != name)
                    return juce::Result::fail ("The end tag " + quoted (name) + " does not match its start tag");

                open.pop_back();
            }
            else
            {
                if (open.empty() && rootSeen)
                    return juce::Result::fail ("The document has more than one root element");

                rootSeen = true;

                if (text[end - 1] != '/')
                    open.push_back (name);

                if ((int) open.size() > XmlText::maxNestingDepth)
                    return juce::Result::fail ("The document is nested too deeply");
            }

            const auto tag = text.substr (position, end + 1 - position);

            if (isEndTag || output == nullptr)
                append (tag);
            else
                appendStartTag (*output, tag, elementIndex, findings.fixups);

            if (! isEndTag)
            {
                findings.attributeReferences = findings.attributeReferences || tag.find ('&') != std::string_view::npos;
                ++elementIndex;
            }

            position = end + 1;
        }
    }

    if (! open.empty())
        return juce::Result::fail ("The document is cut short: " + quoted (open.back()) + " is not closed");

    if (! rootSeen)
        return juce::Result::fail ("The document has no root element");

    return juce::Result::ok();
}
} // namespace

int XmlText::getNestingDepth (const juce::String& xmlText, int stopAfter)
{
    // Markup is ASCII, so the UTF-8 bytes can be scanned directly.
    const std::string_view text (xmlText.toRawUTF8(), xmlText.getCharPointer().sizeInBytes() - 1);
    int depth = 0, deepest = 0;
    auto position = text.find ('<');

    while (position != std::string_view::npos && position < text.size())
    {
        const auto next = position + 1 < text.size() ? text[position + 1] : '\0';

        if (startsWithAt (text, position, "<!--"))
        {
            position = skipPast (text, position + 4, "-->");
        }
        else if (startsWithAt (text, position, "<![CDATA["))
        {
            position = skipPast (text, position + 9, "]]>");
        }
        else if (next == '?')
        {
            position = skipPast (text, position + 2, "?>");
        }
        else if (next == '!')
        {
            position = skipPast (text, position + 2, ">");
        }
        else if (next == '/')
        {
            depth = juce::jmax (0, depth - 1);
            position = skipPast (text, position + 2, ">");
        }
        else
        {
            const auto end = std::min (findTagEnd (text, position + 1), text.size());

            const auto selfClosing = end < text.size() && text[end - 1] == '/';
            deepest = juce::jmax (deepest, depth + 1);

            if (! selfClosing)
                ++depth;

            if (deepest > stopAfter)
                return deepest;

            position = end + 1;
        }

        position = text.find ('<', position);
    }

    return deepest;
}

std::unique_ptr<juce::XmlElement> XmlText::parse (const juce::String& text)
{
    std::unique_ptr<juce::XmlElement> root;
    parseDocument (text, root);
    return root;
}

juce::Result XmlText::parseDocument (const juce::String& text, std::unique_ptr<juce::XmlElement>& root)
{
    root.reset();
    const std::string_view markup (text.toRawUTF8(), text.getNumBytesAsUTF8());
    MarkupFindings findings;
    const auto checked = checkAndStrip (markup, nullptr, findings);

    if (checked.failed())
        return checked;

    // JUCE keeps tag and attribute names in one sorted pool, where a new name moves every name
    // after it: a document of many names would take time quadratic in their number. Put in
    // first in sorted order, into a pool rid of the names nothing uses any more, each goes in
    // after the names of the document before it, and the parser then finds it.
    std::vector<std::string_view> sortedNames;
    sortedNames.reserve (findings.names.size());

    for (const auto& entry : findings.names)
        sortedNames.push_back (entry.first);

    NameSet().swap (findings.names);
    std::sort (sortedNames.begin(), sortedNames.end());

    if (sortedNames.size() > 256)
        juce::StringPool::getGlobalPool().garbageCollect();

    std::vector<juce::Identifier> pooledNames;
    pooledNames.reserve (sortedNames.size());

    for (auto name : sortedNames)
        pooledNames.emplace_back (juce::String::fromUTF8 (name.data(), (int) name.size()));

    // The text is parsed as it is unless processing instructions must come out or attribute
    // values hold references; then only the rewritten copy stays alive while parsing.
    auto parsedText = text;

    if (! findings.onlyLeadingDeclaration || findings.attributeReferences)
    {
        std::string rewritten;
        checkAndStrip (markup, &rewritten, findings);
        parsedText = juce::String::fromUTF8 (rewritten.data(), (int) rewritten.size());
    }

    juce::XmlDocument document (parsedText);
    parsedText = {};
    root = document.getDocumentElement();

    if (root == nullptr)
        return juce::Result::fail ("The document is not well-formed XML (" + document.getLastParseError() + ")");

    if (! applyFixups (*root, findings.fixups))
    {
        root.reset();
        return juce::Result::fail ("The document's attributes could not be read");
    }

    return juce::Result::ok();
}
} // namespace zarn
