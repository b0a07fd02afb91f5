namespace zarn
{
namespace
{
juce::Result fileFailure (const juce::String& what, const juce::File& file)
{
    return juce::Result::fail (what + ": " + file.getFullPathName());
}

// The value of the encoding pseudo-attribute of a leading XML declaration, or empty.
juce::String declaredEncoding (const char* bytes, size_t size)
{
    const std::string_view text (bytes, juce::jmin (size, (size_t) 512));

    if (text.rfind ("<?xml", 0) != 0)
        return {};

    const auto end = text.find ("?>");

    if (end == std::string_view::npos)
        return {};

    // Only an ASCII declaration is looked at; the bytes are not known to be UTF-8 yet.
    if (std::any_of (text.begin(), text.begin() + (std::ptrdiff_t) end, [] (char c) { return (unsigned char) c >= 0x80; }))
        return {};

    const auto declaration = juce::String (juce::CharPointer_ASCII (std::string (text.substr (0, end)).c_str()));
    const auto afterName = declaration.fromFirstOccurrenceOf ("encoding", false, false).trimStart();

    if (! afterName.startsWithChar ('='))
        return {};

    const auto value = afterName.substring (1).trimStart();

    if (! (value.startsWithChar ('"') || value.startsWithChar ('\'')))
        return {};

    return value.substring (1).upToFirstOccurrenceOf (value.substring (0, 1), false, false).trim();
}

juce::Result decodeUtf16 (const unsigned char* bytes, size_t size, bool bigEndian, std::string& text)
{
    if (size % 2 != 0)
        return juce::Result::fail ("The UTF-16 text is cut short");

    text.reserve (size + size / 2);
    auto unitAt = [&] (size_t i) { return (uint32_t) (bigEndian ? (bytes[i] << 8) | bytes[i + 1] : (bytes[i + 1] << 8) | bytes[i]); };

    for (size_t i = 0; i < size; i += 2)
    {
        const auto unit = unitAt (i);

        if (unit >= 0xd800 && unit <= 0xdbff)
        {
            const auto low = i + 3 < size ? unitAt (i + 2) : 0;

            if (low < 0xdc00 || low > 0xdfff)
                return juce::Result::fail ("The UTF-16 text holds a broken character");

            XmlTree::appendUtf8 (text, 0x10000 + ((unit - 0xd800) << 10) + (low - 0xdc00));
            i += 2;
        }
        else if (unit >= 0xdc00 && unit <= 0xdfff)
        {
            return juce::Result::fail ("The UTF-16 text holds a broken character");
        }
        else if (unit == 0)
        {
            return juce::Result::fail ("The text holds a null character");
        }
        else
        {
            XmlTree::appendUtf8 (text, unit);
        }
    }

    return juce::Result::ok();
}

enum class TextCheck
{
    utf8,
    notUtf8,
    hasNullCharacter
};

// One pass over the bytes for a null character and for strict UTF-8. JUCE's check lets
// overlong forms and bytes that continue no sequence through, and its strings then lose or
// change characters (an overlong form once cut the last byte of a document).
TextCheck checkText (const unsigned char* bytes, size_t size)
{
    constexpr uint64_t lowBits = 0x0101010101010101ull, highBits = 0x8080808080808080ull;

    for (size_t i = 0; i < size;)
    {
        if (i + 8 <= size)
        {
            uint64_t word;
            std::memcpy (&word, bytes + i, 8);

            // Eight ASCII bytes, none of them zero.
            if ((word & highBits) == 0 && ((word - lowBits) & ~word & highBits) == 0)
            {
                i += 8;
                continue;
            }
        }

        const auto lead = bytes[i];

        if (lead < 0x80)
        {
            if (lead == 0)
                return TextCheck::hasNullCharacter;

            ++i;
            continue;
        }

        const auto notUtf8 = [&] { return std::memchr (bytes + i, 0, size - i) != nullptr ? TextCheck::hasNullCharacter : TextCheck::notUtf8; };
        size_t length = 0;
        uint32_t character = 0, smallest = 0;

        if ((lead & 0xe0) == 0xc0)
            length = 2, character = lead & 0x1fu, smallest = 0x80;
        else if ((lead & 0xf0) == 0xe0)
            length = 3, character = lead & 0x0fu, smallest = 0x800;
        else if ((lead & 0xf8) == 0xf0)
            length = 4, character = lead & 0x07u, smallest = 0x10000;
        else
            return notUtf8();

        if (length > size - i)
            return notUtf8();

        for (size_t k = 1; k < length; ++k)
        {
            const auto next = bytes[i + k];

            if ((next & 0xc0) != 0x80)
                return notUtf8();

            character = (character << 6) | (next & 0x3fu);
        }

        if (character < smallest || character > 0x10ffff || (character >= 0xd800 && character <= 0xdfff))
            return notUtf8();

        i += length;
    }

    return TextCheck::utf8;
}

// Checks a text piece by piece as it is read, while each piece is still in the cache. When
// every piece is UTF-8 the whole text is, and so is what follows a UTF-8 byte-order mark (itself
// a whole character): what checkText finds of it. Anything else leaves the whole to be checked
// again.
class TextCheckAsRead
{
public:
    // The first available bytes of the text have arrived; the last of them when final.
    void advance (const unsigned char* bytes, size_t available, bool final)
    {
        if (failed)
            return;

        // Up to the last whole character: a sequence cut by the end of the piece waits.
        auto limit = available;

        for (size_t back = 1; ! final && back <= 3 && back <= limit - checked; ++back)
        {
            const auto byte = bytes[available - back];

            if ((byte & 0xc0) == 0x80)
                continue;

            // The length its lead byte gives the sequence.
            const size_t length = 1 + (byte >= 0xc0) + (byte >= 0xe0) + (byte >= 0xf0);

            if (length > back)
                limit = available - back;

            break;
        }

        if (checkText (bytes + checked, limit - checked) != TextCheck::utf8)
            failed = true;

        checked = limit;
    }

    // What checkText finds of the whole text of the size, when this check can tell.
    std::optional<TextCheck> result (size_t size) const
    {
        if (failed || checked != size)
            return std::nullopt;

        return TextCheck::utf8;
    }

private:
    size_t checked = 0;
    bool failed = false;
};

// Decodes the bytes where they are (a byte-order mark goes, so the size may drop); a text in
// another encoding than UTF-8 is decoded into converted instead. A check already made of the
// text as it was read is not made again.
juce::Result decodeInPlace (char* data, size_t& size, std::optional<std::string>& converted, std::optional<TextCheck> knownCheck = std::nullopt)
{
    const auto* bytes = reinterpret_cast<const unsigned char*> (data);

    if (size >= 2 && ((bytes[0] == 0xff && bytes[1] == 0xfe) || (bytes[0] == 0xfe && bytes[1] == 0xff)))
    {
        converted.emplace();
        return decodeUtf16 (bytes + 2, size - 2, bytes[0] == 0xfe, *converted);
    }

    if (size >= 3 && juce::CharPointer_UTF8::isByteOrderMark (bytes))
    {
        std::memmove (data, data + 3, size - 3);
        size -= 3;
    }

    const auto check = knownCheck.has_value() ? *knownCheck : checkText (bytes, size);

    if (check == TextCheck::hasNullCharacter)
        return juce::Result::fail ("The file holds a null character; it is no text");

    const auto encoding = declaredEncoding (data, size).toLowerCase();

    if (encoding == "iso-8859-1" || encoding == "latin1" || encoding == "iso_8859-1" || encoding == "l1")
    {
        auto& decoded = converted.emplace();
        decoded.reserve (size + size / 8);

        for (size_t i = 0; i < size; ++i)
            XmlTree::appendUtf8 (decoded, bytes[i]);

        return juce::Result::ok();
    }

    if (encoding.isNotEmpty() && encoding != "utf-8" && encoding != "utf8" && encoding != "us-ascii")
        return juce::Result::fail ("The file's encoding (" + encoding + ") is not supported");

    if (size > (size_t) std::numeric_limits<int>::max() || check != TextCheck::utf8)
        return juce::Result::fail ("The file is not UTF-8 text");

    return juce::Result::ok();
}

// Decodes the bytes as decodeToUtf8 does, into UTF-8 text in the same buffer.
juce::Result decodeBuffer (LargeBuffer& bytes, std::optional<TextCheck> knownCheck)
{
    auto size = bytes.size();
    std::optional<std::string> converted;
    const auto result = decodeInPlace (bytes.data(), size, converted, knownCheck);

    if (result.failed())
        bytes = {};
    else if (converted.has_value())
        bytes = LargeBuffer::copyOf (converted->data(), converted->size());
    else
        bytes.shrink (size);

    return result;
}
} // namespace

juce::Result RinDocumentReader::readText (const juce::File& file, juce::String& text)
{
    text.clear();
    LargeBuffer utf8;
    const auto result = readDocument (file, utf8);

    if (result.wasOk())
        text = juce::String::fromUTF8 (utf8.data(), (int) utf8.size());

    return result;
}

juce::Result RinDocumentReader::readDocument (const juce::File& file, LargeBuffer& text, juce::int64 maxSize)
{
    text = {};

    // Opening without blocking, then checking what was opened, leaves no gap in which a pipe
    // could take the file's place; a pipe would block an ordinary open for ever.
    const int fd = ::open (file.getFullPathName().toRawUTF8(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);

    if (fd < 0)
        return fileFailure ("The file can't be opened", file);

    struct stat info
    {};
    auto result = juce::Result::ok();
    TextCheckAsRead check;

    if (::fstat (fd, &info) != 0 || ! S_ISREG (info.st_mode))
        result = fileFailure ("Not a regular file", file);
    else if (info.st_size > maxSize)
        result = fileFailure ("The file is too large for a RIN document", file);
    else
    {
        text = LargeBuffer ((size_t) info.st_size);
        size_t done = 0;

        // Read in pieces, each checked as text while it is still in the cache.
        constexpr size_t pieceSize = 256 * 1024;
        const auto* bytes = reinterpret_cast<const unsigned char*> (text.data());

        while (done < text.size())
        {
            const auto n = ::read (fd, text.data() + done, std::min (pieceSize, text.size() - done));

            if (n < 0 && errno == EINTR)
                continue;

            if (n <= 0)
                break;

            done += (size_t) n;
            check.advance (bytes, done, done == text.size());
        }

        if (done != text.size())
            result = fileFailure ("The file could not be read", file);
    }

    ::close (fd);

    if (result.wasOk())
        result = decodeBuffer (text, check.result (text.size()));

    if (result.failed())
        text = {};

    return result;
}

juce::Result RinDocumentReader::decodeBytes (const void* data, size_t size, juce::String& text)
{
    text.clear();
    std::string utf8 (static_cast<const char*> (data), size);
    const auto result = decodeToUtf8 (utf8);

    if (result.wasOk())
        text = juce::String::fromUTF8 (utf8.data(), (int) utf8.size());

    return result;
}

juce::Result RinDocumentReader::decodeToUtf8 (std::string& bytes)
{
    auto size = bytes.size();
    std::optional<std::string> converted;
    const auto result = decodeInPlace (bytes.data(), size, converted);

    if (result.failed())
        std::string().swap (bytes);
    else if (converted.has_value())
        bytes = std::move (*converted);
    else
        bytes.resize (size);

    return result;
}

juce::Result RinDocumentReader::decodeToUtf8 (LargeBuffer& bytes)
{
    return decodeBuffer (bytes, std::nullopt);
}

bool RinDocumentReader::isRinNamespace (const juce::String& uri)
{
    auto rest = uri.trim();

    if (! (rest.startsWith ("http://ddex.net/xml/") || rest.startsWith ("https://ddex.net/xml/")))
        return false;

    rest = rest.fromFirstOccurrenceOf ("ddex.net/xml/", false, false);

    if (rest.startsWith ("f-"))
        rest = rest.substring (2);

    if (! rest.startsWith ("rin/"))
        return false;

    rest = rest.substring (4).trimCharactersAtEnd ("/");
    return rest.isNotEmpty() && rest.containsOnly ("0123456789");
}

juce::String RinDocumentReader::versionForSchemaVersionId (const juce::String& value)
{
    if (value == "rin/10")
        return "1.0";

    if (value == "rin/11")
        return "1.1";

    return {};
}

juce::Result RinDocumentReader::parseRoot (LargeBuffer text, XmlTree& document, juce::String& schemaVersion)
{
    schemaVersion.clear();
    auto parsed = document.parse (std::move (text));

    if (parsed.failed())
        return parsed;

    const auto* root = document.getRoot();
    const auto tag = root->getTagName();
    const auto prefix = tag.containsChar (':') ? tag.upToFirstOccurrenceOf (":", false, false) : juce::String();
    const auto declaration = prefix.isEmpty() ? juce::String ("xmlns") : "xmlns:" + prefix;
    const auto namespaceKnown = root->hasAttribute (declaration) ? isRinNamespace (root->getStringAttribute (declaration))
                                                                 : prefix == "rin";

    if (root->getTagNameWithoutNamespace() != rootName || ! namespaceKnown)
    {
        document.clear();
        return juce::Result::fail ("The file is no RIN document (its root element is " + tag + ")");
    }

    schemaVersion = versionForSchemaVersionId (root->getStringAttribute ("SchemaVersionId"));

    if (schemaVersion.isEmpty())
    {
        document.clear();
        return juce::Result::fail ("The RIN document's schema version is not supported");
    }

    return juce::Result::ok();
}
} // namespace zarn
