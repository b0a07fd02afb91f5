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

    juce::Result decodeUtf16 (const unsigned char* bytes, size_t size, bool bigEndian, juce::String& text)
    {
        if (size % 2 != 0)
            return juce::Result::fail ("The UTF-16 text is cut short");

        juce::Array<juce::juce_wchar> characters;
        characters.ensureStorageAllocated ((int) (size / 2) + 1);

        auto unitAt = [&] (size_t i) { return bigEndian ? (bytes[i] << 8) | bytes[i + 1] : (bytes[i + 1] << 8) | bytes[i]; };

        for (size_t i = 0; i < size; i += 2)
        {
            const auto unit = unitAt (i);

            if (unit >= 0xd800 && unit <= 0xdbff)
            {
                const auto low = i + 3 < size ? unitAt (i + 2) : 0;

                if (low < 0xdc00 || low > 0xdfff)
                    return juce::Result::fail ("The UTF-16 text holds a broken character");

                characters.add ((juce::juce_wchar) (0x10000 + ((unit - 0xd800) << 10) + (low - 0xdc00)));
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
                characters.add ((juce::juce_wchar) unit);
            }
        }

        characters.add (0);
        text = juce::String (juce::CharPointer_UTF32 (characters.getRawDataPointer()));
        return juce::Result::ok();
    }
} // namespace

juce::Result RinDocumentReader::readText (const juce::File& file, juce::String& text)
{
    text.clear();

    // Opening without blocking, then checking what was opened, leaves no gap in which a pipe
    // could take the file's place; a pipe would block an ordinary open for ever.
    const int fd = ::open (file.getFullPathName().toRawUTF8(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);

    if (fd < 0)
        return fileFailure ("The file can't be opened", file);

    struct stat info {};
    auto result = juce::Result::ok();
    juce::MemoryBlock data;

    if (::fstat (fd, &info) != 0 || ! S_ISREG (info.st_mode))
        result = fileFailure ("Not a regular file", file);
    else if (info.st_size > maxFileSize)
        result = fileFailure ("The file is too large for a RIN document", file);
    else
    {
        data.setSize ((size_t) info.st_size);
        size_t done = 0;

        while (done < data.getSize())
        {
            const auto n = ::read (fd, static_cast<char*> (data.getData()) + done, data.getSize() - done);

            if (n < 0 && errno == EINTR)
                continue;

            if (n <= 0)
                break;

            done += (size_t) n;
        }

        if (done != data.getSize())
            result = fileFailure ("The file could not be read", file);
    }

    ::close (fd);

    if (result.failed())
        return result;

    return decodeBytes (data.getData(), data.getSize(), text);
}

juce::Result RinDocumentReader::decodeBytes (const void* data, size_t size, juce::String& text)
{
    text.clear();
    auto* bytes = static_cast<const unsigned char*> (data);

    if (size >= 2 && ((bytes[0] == 0xff && bytes[1] == 0xfe) || (bytes[0] == 0xfe && bytes[1] == 0xff)))
        return decodeUtf16 (bytes + 2, size - 2, bytes[0] == 0xfe, text);

    if (size >= 3 && juce::CharPointer_UTF8::isByteOrderMark (bytes))
    {
        bytes += 3;
        size -= 3;
    }

    if (size > 0 && std::memchr (bytes, 0, size) != nullptr)
        return juce::Result::fail ("The file holds a null character; it is no text");

    const auto encoding = declaredEncoding (reinterpret_cast<const char*> (bytes), size).toLowerCase();

    if (encoding == "iso-8859-1" || encoding == "latin1" || encoding == "iso_8859-1" || encoding == "l1")
    {
        juce::Array<juce::juce_wchar> characters;
        characters.ensureStorageAllocated ((int) size + 1);

        for (size_t i = 0; i < size; ++i)
            characters.add ((juce::juce_wchar) bytes[i]);

        characters.add (0);
        text = juce::String (juce::CharPointer_UTF32 (characters.getRawDataPointer()));
        return juce::Result::ok();
    }

    if (encoding.isNotEmpty() && encoding != "utf-8" && encoding != "utf8" && encoding != "us-ascii")
        return juce::Result::fail ("The file's encoding (" + encoding + ") is not supported");

    if (size > (size_t) std::numeric_limits<int>::max()
        || ! juce::CharPointer_UTF8::isValidString (reinterpret_cast<const char*> (bytes), (int) size))
        return juce::Result::fail ("The file is not UTF-8 text");

    text = juce::String::fromUTF8 (reinterpret_cast<const char*> (bytes), (int) size);
    return juce::Result::ok();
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

juce::Result RinDocumentReader::parseRoot (const juce::String& text, std::unique_ptr<juce::XmlElement>& root,
                                           juce::String& schemaVersion)
{
    schemaVersion.clear();
    auto parsed = XmlText::parseDocument (text, root);

    if (parsed.failed())
        return parsed;

    const auto tag = root->getTagName();
    const auto prefix = tag.containsChar (':') ? tag.upToFirstOccurrenceOf (":", false, false) : juce::String();
    const auto declaration = prefix.isEmpty() ? juce::String ("xmlns") : "xmlns:" + prefix;
    const auto namespaceKnown = root->hasAttribute (declaration) ? isRinNamespace (root->getStringAttribute (declaration))
                                                                 : prefix == "rin";

    if (root->getTagNameWithoutNamespace() != rootName || ! namespaceKnown)
    {
        root.reset();
        return juce::Result::fail ("The file is no RIN document (its root element is " + tag + ")");
    }

    schemaVersion = versionForSchemaVersionId (root->getStringAttribute ("SchemaVersionId"));

    if (schemaVersion.isEmpty())
    {
        root.reset();
        return juce::Result::fail ("The RIN document's schema version is not supported");
    }

    return juce::Result::ok();
}
} // namespace zarn
