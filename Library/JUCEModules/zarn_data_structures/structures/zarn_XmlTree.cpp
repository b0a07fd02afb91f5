namespace zarn
{
// One pass over the text with an explicit stack of open elements. Nodes and attribute lists are
// placed in large blocks the tree owns; a run of character data becomes a view of the text
// when it is one piece, or a decoded copy when comments or processing instructions split it.
// What the nodes keep of the text (names, values, texts) is moved to its front as the parse goes,
// never past what has been read, so the markup and white space between can be let go at the end.
class XmlTree::Parser
{
public:
    explicit Parser (XmlTree& treeToFill)
        : tree (treeToFill), position (tree.text.data()), end (position + tree.text.size()), kept (tree.text.data())
    {
    }

    /** Hands back the pages of the text after the part the nodes keep. */
    void releaseUnkeptText()
    {
        tree.text.shrink ((size_t) (kept - tree.text.data()));
    }

    juce::Result run()
    {
        if (tree.text.size() >= (size_t) std::numeric_limits<int32_t>::max())
            return juce::Result::fail ("The document is too large");

        while (position < end)
        {
            const auto* next = find (position, '<');

            if (auto r = addCharacterData (position, next); r.failed())
                return r;

            position = next;

            if (position == end)
                break;

            auto r = juce::Result::ok();

            if (startsWith ("<!--"))
                r = skipPast (position + 4, "-->", "The document ends inside a comment");
            else if (startsWith ("<?"))
                r = skipPast (position + 2, "?>", "The document ends inside a processing instruction");
            else
            {
                // Anything else ends the run of text before it.
                endTextRun();

                if (startsWith ("<![CDATA["))
                    r = readCData();
                else if (startsWith ("<!DOCTYPE") || startsWith ("<!ENTITY"))
                    r = juce::Result::fail ("The document has a document type declaration, which is not accepted");
                else if (startsWith ("<!"))
                    r = juce::Result::fail ("The document has an unknown declaration");
                else if (startsWith ("</"))
                    r = readEndTag();
                else
                    r = readStartTag();
            }

            if (r.failed())
                return r;
        }

        endTextRun();

        if (! open.empty())
            return juce::Result::fail ("The document is cut short: " + quoted (open.back().node->getRawTagName()) + " is not closed");

        if (rootNode == nullptr)
            return juce::Result::fail ("The document has no root element");

        tree.root = rootNode;
        return juce::Result::ok();
    }

private:
    struct OpenElement
    {
        XmlNode* node;
        XmlNode* lastChild;
    };

    struct Segment
    {
        const char* start;
        const char* end;
        bool hasReferences;
    };

    // Blocks grow to the largest size as the document does, so a large one takes few of them.
    // A text large enough to be pages of its own starts with the largest, which are pages too,
    // so nothing of a large document stays with the heap.
    static constexpr size_t firstBlockSize = 64 * 1024, largestBlockSize = LargeBuffer::mappedSize;
    static constexpr const char* brokenReference = "The document has an unknown or broken reference (&...;)";

    XmlTree& tree;
    const char* position;
    const char* const end;
    char* kept;
    char* block = nullptr;
    size_t blockUsed = 0, currentBlockSize = 0;
    XmlNode* rootNode = nullptr;
    std::vector<OpenElement> open;
    std::vector<XmlNode::Attribute> attributes;
    XmlAttributeNames attributeNames;
    std::vector<Segment> textRun;
    bool runHasContent = false;

    //==============================================================================
    static bool isSpace (char c) noexcept { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

    // White space as juce::XmlDocument tells it when it drops empty text.
    static bool isBlank (char c) noexcept { return isSpace (c) || c == '\v' || c == '\f'; }

    static bool isNameStart (char c) noexcept
    {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':';
    }

    static bool isNameCharacter (char c) noexcept
    {
        return isNameStart (c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
    }

    static juce::String quoted (std::string_view name)
    {
        return "\"" + juce::String::fromUTF8 (name.data(), (int) name.size()) + "\"";
    }

    const char* find (const char* from, char c) const noexcept
    {
        auto* found = static_cast<const char*> (std::memchr (from, c, (size_t) (end - from)));
        return found != nullptr ? found : end;
    }

    const char* find (const char* from, std::string_view what) const noexcept
    {
        const std::string_view rest (from, (size_t) (end - from));
        const auto found = rest.find (what);
        return found == std::string_view::npos ? nullptr : from + found;
    }

    bool startsWith (std::string_view prefix) const noexcept
    {
        return (size_t) (end - position) >= prefix.size() && std::memcmp (position, prefix.data(), prefix.size()) == 0;
    }

    const char* skipSpace (const char* p) const noexcept
    {
        while (p < end && isSpace (*p))
            ++p;

        return p;
    }

    const char* nameEnd (const char* p) const noexcept
    {
        if (p >= end || ! isNameStart (*p))
            return p;

        while (p < end && isNameCharacter (*p))
            ++p;

        return p;
    }

    juce::Result skipPast (const char* from, std::string_view terminator, const char* failure)
    {
        auto* found = find (from, terminator);

        if (found == nullptr)
            return juce::Result::fail (failure);

        position = found + terminator.size();
        return juce::Result::ok();
    }

    //==============================================================================
    // Moves the bytes to the end of the kept part of the text; they lie at or after it.
    const char* keep (const char* start, size_t size)
    {
        auto* destination = kept;

        if (destination != start)
            std::memmove (destination, start, size);

        kept += size;
        return destination;
    }

    // Tag and attribute names repeat: the first of each of a few hundred distinct names is kept
    // once, in a block beside the nodes, so that a walk over the elements reads the nodes and
    // these few names rather than the text. A name that finds no place within a few probes (one
    // too long, the table full, or names made to collide) is kept in the text as any other.
    struct NameSlot
    {
        const char* chars = nullptr;
        size_t size = 0;
    };

    static constexpr int nameSlotBits = 10;
    static constexpr size_t nameSlots = size_t { 1 } << nameSlotBits, maxNames = nameSlots / 2, maxNameProbes = 8,
                            maxSharedNameSize = 64;
    std::vector<NameSlot> names;
    size_t numNames = 0;

    const char* keepName (const char* start, size_t size)
    {
        if (size > maxSharedNameSize)
            return keep (start, size);

        if (names.empty())
            names.resize (nameSlots);

        // The size and the first and last eight bytes tell the names of a document apart; others
        // that meet in a slot are told apart by their bytes.
        uint64_t head = 0, tail = 0;
        std::memcpy (&head, start, std::min<size_t> (size, 8));

        if (size > 8)
            std::memcpy (&tail, start + size - 8, 8);

        // The top bits of a product depend on every bit of what was multiplied.
        const auto mixed = (head * 0x9e3779b97f4a7c15ull) ^ ((tail + size) * 0xc2b2ae3d27d4eb4full);
        const auto hash = (size_t) (mixed >> (64 - nameSlotBits));

        for (size_t probe = 0; probe < maxNameProbes; ++probe)
        {
            auto& slot = names[(hash + probe) & (nameSlots - 1)];

            if (slot.chars == nullptr)
            {
                if (numNames == maxNames)
                    break;

                auto* copy = static_cast<char*> (allocateBytes (size, 1));
                std::memcpy (copy, start, size);
                slot = { copy, size };
                ++numNames;
                return copy;
            }

            if (slot.size == size && std::memcmp (slot.chars, start, size) == 0)
                return slot.chars;
        }

        return keep (start, size);
    }

    void* allocateBytes (size_t bytes, size_t alignment)
    {
        auto offset = (blockUsed + alignment - 1) & ~(alignment - 1);

        if (block == nullptr || offset + bytes > currentBlockSize)
        {
            const auto firstSize = tree.text.isMapped() ? largestBlockSize : firstBlockSize;
            const auto nextSize = block == nullptr ? firstSize : std::min (currentBlockSize * 2, largestBlockSize);
            currentBlockSize = std::max (nextSize, bytes);
            tree.blocks.emplace_back (currentBlockSize);
            block = tree.blocks.back().data();
            offset = 0;
        }

        blockUsed = offset + bytes;
        return block + offset;
    }

    template <typename Type>
    Type* allocate (size_t count)
    {
        static_assert (std::is_trivially_destructible_v<Type>);
        auto* first = static_cast<Type*> (allocateBytes (sizeof (Type) * count, alignof (Type)));

        for (size_t i = 0; i < count; ++i)
            new (first + i) Type();

        return first;
    }

    XmlNode* allocateElement (const std::vector<XmlNode::Attribute>& elementAttributes)
    {
        static_assert (sizeof (XmlNode) % alignof (XmlNode::Attribute) == 0 && sizeof (XmlNode) <= 32);
        auto* node = new (allocateBytes (sizeof (XmlNode) + elementAttributes.size() * sizeof (XmlNode::Attribute), alignof (XmlNode))) XmlNode();
        auto* list = reinterpret_cast<XmlNode::Attribute*> (node + 1);

        for (size_t i = 0; i < elementAttributes.size(); ++i)
            new (list + i) XmlNode::Attribute (elementAttributes[i]);

        node->numAttributes = (uint32_t) elementAttributes.size();
        return node;
    }

    void append (XmlNode* node)
    {
        auto& parent = open.back();

        if (parent.lastChild == nullptr)
            parent.node->firstChild = node;
        else
            parent.lastChild->next = node;

        parent.lastChild = node;
    }

    //==============================================================================
    // Checks the reference at p ('&'); sets the character it stands for.
    juce::Result readReference (const char* p, const char* stop, const char*& after, uint32_t& character) const
    {
        const auto broken = [] { return juce::Result::fail (brokenReference); };
        auto* semicolon = static_cast<const char*> (std::memchr (p, ';', (size_t) (stop - p)));

        if (semicolon == nullptr)
            return broken();

        const std::string_view name (p + 1, (size_t) (semicolon - p - 1));
        after = semicolon + 1;
        character = '&';

        if (name == "amp" || name == "lt" || name == "gt" || name == "quot" || name == "apos")
            return juce::Result::ok();

        if (name.size() < 2 || name[0] != '#')
            return broken();

        const auto isHex = name[1] == 'x';
        const auto digits = name.substr (isHex ? 2 : 1);

        // The last character is &#x10FFFF; or &#1114111;: six hex or seven decimal digits.
        if (digits.empty() || digits.size() > (isHex ? 6u : 7u))
            return broken();

        for (auto c : digits)
            if (! ((c >= '0' && c <= '9') || (isHex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))))
                return broken();

        character = XmlNode::referencedCharacter (name);

        // Only the characters XML allows: no null, no other control character, no surrogate.
        const auto allowed = character == 0x9 || character == 0xa || character == 0xd
            || (character >= 0x20 && character <= 0xd7ff) || (character >= 0xe000 && character <= 0xfffd)
            || (character >= 0x10000 && character <= 0x10ffff);

        if (! allowed)
            return juce::Result::fail ("The document has a reference to a character XML does not allow (&" + juce::String (std::string (name)) + ";)");

        return juce::Result::ok();
    }

    // The first '&' or carriage return from p on, or stop; eight bytes at a time.
    static const char* findReferenceOrReturn (const char* p, const char* stop) noexcept
    {
        constexpr uint64_t ones = 0x0101010101010101ull, highBits = 0x8080808080808080ull;
        const auto hasByte = [] (uint64_t word, char c) {
            const auto x = word ^ (ones * (unsigned char) c);
            return ((x - ones) & ~x & highBits) != 0;
        };

        for (; stop - p >= 8; p += 8)
        {
            uint64_t word;
            std::memcpy (&word, p, 8);

            if (hasByte (word, '&') || hasByte (word, '\r'))
                break;
        }

        while (p < stop && *p != '&' && *p != '\r')
            ++p;

        return p;
    }

    // Checks the references of a text or attribute value; tells whether it has any (or a
    // carriage return, which decoding changes too), and whether anything in it is not white space.
    juce::Result checkText (const char* start, const char* stop, bool& hasReferences, bool& hasContent) const
    {
        // Kept here, not through the references, which the compiler would store at every byte.
        bool references = false, content = false;

        for (auto* p = start; p < stop;)
        {
            // Once there is content, only references and carriage returns matter.
            if (content && (p = findReferenceOrReturn (p, stop)) == stop)
                break;

            const auto c = *p;

            if (c == '&')
            {
                uint32_t character = 0;

                if (auto r = readReference (p, stop, p, character); r.failed())
                    return r;

                references = true;
                content = content || character > 0x7f || ! isBlank ((char) character);
                continue;
            }

            if (c == '\r')
                references = true;
            else if (! isBlank (c))
                content = true;

            ++p;
        }

        hasReferences = references;
        hasContent = content;
        return juce::Result::ok();
    }

    juce::Result addCharacterData (const char* start, const char* stop)
    {
        if (start == stop)
            return juce::Result::ok();

        if (open.empty())
        {
            for (auto* p = start; p < stop; ++p)
                if (! isSpace (*p))
                    return juce::Result::fail ("Text stands outside the root element");

            return juce::Result::ok();
        }

        bool hasReferences = false, hasContent = false;

        if (auto r = checkText (start, stop, hasReferences, hasContent); r.failed())
            return r;

        textRun.push_back ({ start, stop, hasReferences });
        runHasContent = runHasContent || hasContent;
        return juce::Result::ok();
    }

    void endTextRun()
    {
        if (runHasContent)
        {
            auto* node = allocate<XmlNode> (1);

            if (textRun.size() == 1)
            {
                node->size = (uint32_t) (textRun.front().end - textRun.front().start);
                node->chars = keep (textRun.front().start, node->size);
                node->kind = (uint32_t) (textRun.front().hasReferences ? XmlNode::Kind::text : XmlNode::Kind::decodedText);
            }
            else
            {
                // Split by comments: each piece decoded on its own, as line ends don't join across them.
                std::string joined;

                for (auto& segment : textRun)
                    XmlNode::appendDecoded (joined, segment.start, (size_t) (segment.end - segment.start), true);

                auto* copy = allocate<char> (joined.size());
                std::memcpy (copy, joined.data(), joined.size());
                node->chars = copy;
                node->size = (uint32_t) joined.size();
                node->kind = (uint32_t) XmlNode::Kind::decodedText;
            }

            append (node);
        }

        textRun.clear();
        runHasContent = false;
    }

    juce::Result readCData()
    {
        if (open.empty())
            return juce::Result::fail ("A CDATA section stands outside the root element");

        const auto* start = position + 9;
        const auto* close = find (start, "]]>");

        if (close == nullptr)
            return juce::Result::fail ("The document ends inside a CDATA section");

        auto* node = allocate<XmlNode> (1);
        node->chars = keep (start, (size_t) (close - start));
        node->size = (uint32_t) (close - start);
        node->kind = (uint32_t) XmlNode::Kind::decodedText;
        append (node);
        position = close + 3;
        return juce::Result::ok();
    }

    juce::Result missingName (const char* nameStart) const
    {
        return juce::Result::fail (nameStart >= end ? "The document is cut short inside a tag" : "A tag has no name");
    }

    juce::Result readEndTag()
    {
        const auto* nameStart = position + 2;
        const auto* afterName = nameEnd (nameStart);

        if (afterName == nameStart)
            return missingName (nameStart);

        const std::string_view name (nameStart, (size_t) (afterName - nameStart));
        const auto* close = skipSpace (afterName);

        if (close >= end)
            return juce::Result::fail ("The document is cut short inside a tag");

        if (*close != '>')
            return juce::Result::fail ("The tag " + quoted (name) + " is malformed");

        if (open.empty() || open.back().node->getRawTagName() != name)
            return juce::Result::fail ("The end tag " + quoted (name) + " does not match its start tag");

        open.pop_back();
        position = close + 1;
        return juce::Result::ok();
    }

    juce::Result readStartTag()
    {
        const auto* nameStart = position + 1;
        const auto* afterName = nameEnd (nameStart);

        if (afterName == nameStart)
            return missingName (nameStart);

        const std::string_view name (nameStart, (size_t) (afterName - nameStart));
        const auto cutShort = [] { return juce::Result::fail ("The document is cut short inside a tag"); };
        const auto malformed = [&name] { return juce::Result::fail ("The tag " + quoted (name) + " is malformed"); };
        attributes.clear();
        attributeNames.clear();
        auto* p = afterName;
        bool selfClosing = false;

        for (;;)
        {
            const auto* afterSpace = skipSpace (p);

            if (afterSpace >= end)
                return cutShort();

            if (*afterSpace == '>')
            {
                p = afterSpace + 1;
                break;
            }

            if (*afterSpace == '/')
            {
                if (afterSpace + 1 >= end)
                    return cutShort();

                if (afterSpace[1] != '>')
                    return malformed();

                selfClosing = true;
                p = afterSpace + 2;
                break;
            }

            const auto* attributeEnd = nameEnd (afterSpace);

            if (afterSpace == p || attributeEnd == afterSpace
                || ! attributeNames.add ({ afterSpace, (size_t) (attributeEnd - afterSpace) }))
                return malformed();

            auto* q = skipSpace (attributeEnd);

            if (q < end && *q == '=')
                q = skipSpace (q + 1);
            else
                return q >= end ? cutShort() : malformed();

            if (q >= end)
                return cutShort();

            if (*q != '"' && *q != '\'')
                return malformed();

            const auto* valueStart = q + 1;
            const auto* close = find (valueStart, *q);

            if (close == end)
                return cutShort();

            if (std::memchr (valueStart, '<', (size_t) (close - valueStart)) != nullptr)
                return malformed();

            bool hasReferences = false, hasContent = false;

            // A broken reference makes the tag malformed; a forbidden character is named as such.
            if (auto r = checkText (valueStart, close, hasReferences, hasContent); r.failed())
                return r.getErrorMessage() == brokenReference ? malformed() : r;

            XmlNode::Attribute attribute {};
            attribute.name = afterSpace;
            attribute.nameSize = (uint32_t) (attributeEnd - afterSpace);
            attribute.value = valueStart;
            attribute.valueSize = (uint32_t) (close - valueStart);
            // Line ends stay as they are in attribute values; only references are decoded.
            attribute.valueHasReferences = std::memchr (valueStart, '&', (size_t) (close - valueStart)) != nullptr;
            attributes.push_back (attribute);
            p = close + 1;
        }

        if (open.empty() && rootNode != nullptr)
            return juce::Result::fail ("The document has more than one root element");

        auto* node = allocateElement (attributes);
        node->chars = keepName (nameStart, name.size());
        auto* list = const_cast<XmlNode::Attribute*> (node->getAttributes());

        for (uint32_t i = 0; i < node->numAttributes; ++i)
        {
            list[i].name = keepName (list[i].name, list[i].nameSize);
            list[i].value = keep (list[i].value, list[i].valueSize);
        }

        node->size = (uint32_t) name.size();

        if (open.empty())
            rootNode = node;
        else
            append (node);

        if (! selfClosing)
        {
            open.push_back ({ node, nullptr });

            if ((int) open.size() > XmlText::maxNestingDepth)
                return juce::Result::fail ("The document is nested too deeply");
        }

        position = p;
        return juce::Result::ok();
    }
};

//==============================================================================
XmlTree::XmlTree() = default;
XmlTree::~XmlTree() = default;
XmlTree::XmlTree (XmlTree&&) noexcept = default;
XmlTree& XmlTree::operator= (XmlTree&&) noexcept = default;

juce::Result XmlTree::parse (LargeBuffer textToParse)
{
    clear();
    text = std::move (textToParse);
    Parser parser (*this);
    auto result = parser.run();

    if (result.failed())
        clear();
    else
        parser.releaseUnkeptText();

    return result;
}

juce::Result XmlTree::parse (const std::string& textToParse)
{
    return parse (LargeBuffer::copyOf (textToParse.data(), textToParse.size()));
}

juce::Result XmlTree::parse (const juce::String& textToParse)
{
    return parse (LargeBuffer::copyOf (textToParse.toRawUTF8(), textToParse.getNumBytesAsUTF8()));
}

void XmlTree::appendUtf8 (std::string& text, uint32_t character)
{
    if (character < 0x80)
    {
        text += (char) character;
        return;
    }

    if (character < 0x800)
    {
        text += (char) (0xc0 | (character >> 6));
    }
    else
    {
        if (character < 0x10000)
        {
            text += (char) (0xe0 | (character >> 12));
        }
        else
        {
            text += (char) (0xf0 | (character >> 18));
            text += (char) (0x80 | ((character >> 12) & 0x3f));
        }

        text += (char) (0x80 | ((character >> 6) & 0x3f));
    }

    text += (char) (0x80 | (character & 0x3f));
}

void XmlTree::clear()
{
    root = nullptr;
    std::vector<LargeBuffer>().swap (blocks);
    text = {};
}
} // namespace zarn
