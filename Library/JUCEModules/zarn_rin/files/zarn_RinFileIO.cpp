namespace zarn
{
namespace
{
    // Below this size the memory a load frees is left to the allocator: the walk over the heap
    // costs more than the little it returns.
    constexpr juce::int64 largeDocumentSize = 8 * 1024 * 1024;

    // The element tree of a large document leaves much of the heap free but held by the
    // allocator once it is gone; this hands it back to the system.
    void returnFreedMemory (juce::int64 documentSize)
    {
       #if defined(__GLIBC__)
        if (documentSize >= largeDocumentSize)
            malloc_trim (0);
       #else
        juce::ignoreUnused (documentSize);
       #endif
    }

    // Texts taken from the element tree share their memory with it, so the pages of a freed
    // tree would stay held by the document; each text gets a copy of its own instead, where
    // the freed memory is handed back.
    void unshareTexts (juce::ValueTree tree)
    {
        for (int i = 0; i < tree.getNumProperties(); ++i)
        {
            const auto name = tree.getPropertyName (i);
            const auto& value = tree.getProperty (name);

            if (value.isString() && value.toString().isNotEmpty())
            {
                const auto text = value.toString();
                const auto copy = juce::String::fromUTF8 (text.toRawUTF8(), (int) text.getNumBytesAsUTF8());
                tree.setProperty (name, juce::var(), nullptr);
                tree.setProperty (name, copy, nullptr);
            }
        }

        for (auto child : tree)
            unshareTexts (child);
    }
} // namespace

std::unique_ptr<RinXmlDecoderBase> createRinDecoder (const juce::String& schemaVersion, std::unique_ptr<juce::XmlElement> root)
{
    if (schemaVersion == "1.0")
        return std::make_unique<rin1p0::XmlDecoder> (std::move (root));

    if (schemaVersion == "1.1")
        return std::make_unique<rin1p1::XmlDecoder> (std::move (root));

    return nullptr;
}

std::unique_ptr<RinXmlDecoderBase> createRinDecoder (const juce::String& schemaVersion, const juce::File& file)
{
    if (schemaVersion == "1.0")
        return rin1p0::createXmlDecoder (file);

    if (schemaVersion == "1.1")
        return std::make_unique<rin1p1::XmlDecoder> (file);

    return nullptr;
}

RinLoadResult loadRinFile (const juce::File& file)
{
    RinLoadResult result;
    juce::String text, version;
    std::unique_ptr<juce::XmlElement> root;

    auto read = RinDocumentReader::readText (file, text);

    if (read.wasOk())
        read = RinDocumentReader::parseRoot (text, root, version);

    // Only the element tree is needed from here on.
    const auto documentSize = (juce::int64) text.getNumBytesAsUTF8();
    text = {};
    auto decoder = read.wasOk() ? createRinDecoder (version, std::move (root)) : nullptr;

    if (decoder == nullptr)
    {
        result.error = read.failed() ? read.getErrorMessage() : juce::String ("The RIN document can't be read");
        return result;
    }

    result.rin = decoder->decode();
    result.loaded = true;
    result.notKept = decoder->getContentNotKept();

    if (! result.notKept.isEmpty())
        result.warnings |= RinLoadResult::contentNotKept;

    auto participantList = result.rin.participantList.tree;

    if (version == "1.0")
    {
        if (RinMigration::hasLegacyRoles (participantList))
        {
            RinMigration::renameLegacyRoles (participantList);
            result.warnings |= RinLoadResult::rolesRenamed;
        }

        if (RinMigration::hasFeaturingRole (participantList))
            RinMigration::markFeaturedParticipants (participantList);

        if (RinMigration::hasWithdrawnRoles (participantList))
        {
            RinMigration::clearWithdrawnRoles (participantList);
            result.warnings |= RinLoadResult::rolesWithdrawn;
        }
    }

    if (! decoder->isCreatedByUs())
        result.warnings |= RinLoadResult::originUnknown;

    if (RinMigration::hasWithdrawnRoles (participantList))
        result.warnings |= RinLoadResult::rolesWithdrawn;

    if (documentSize >= largeDocumentSize)
        unshareTexts (result.rin.tree);

    decoder.reset();
    returnFreedMemory (documentSize);
    return result;
}

juce::Result saveRinFile (const Rin& rin, const juce::File& target)
{
    rin1p1::XmlEncoder encoder (rin, {});
    return encoder.encode (target);
}
} // namespace zarn
