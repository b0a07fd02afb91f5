namespace zarn
{
namespace
{
    // Below this size the memory a load frees is left to the allocator: the walk over the heap
    // costs more than the little it returns.
    constexpr juce::int64 largeDocumentSize = 8 * 1024 * 1024;

    // The text and the tree of a large document leave much of the heap free but held by the
    // allocator once they are gone; this hands it back to the system.
    void returnFreedMemory (juce::int64 documentSize)
    {
       #if defined(__GLIBC__)
        if (documentSize >= largeDocumentSize)
            malloc_trim (0);
       #else
        juce::ignoreUnused (documentSize);
       #endif
    }
} // namespace

std::unique_ptr<RinXmlDecoderBase> createRinDecoder (const juce::String& schemaVersion, XmlTree document)
{
    if (schemaVersion == "1.0")
        return std::make_unique<rin1p0::XmlDecoder> (std::move (document));

    if (schemaVersion == "1.1")
        return std::make_unique<rin1p1::XmlDecoder> (std::move (document));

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

RinLoadResult loadRinFile (const juce::File& file, juce::int64 maxFileSize)
{
    RinLoadResult result;
    juce::String version;
    XmlTree document;
    std::string text;

    auto read = RinDocumentReader::readDocument (file, text, maxFileSize);
    const auto documentSize = (juce::int64) text.size();

    // The tree takes the one copy of the text over, and lets go of what it does not keep of it;
    // that goes back before the document is built.
    if (read.wasOk())
        read = RinDocumentReader::parseRoot (std::move (text), document, version);

    returnFreedMemory (documentSize);

    auto decoder = read.wasOk() ? createRinDecoder (version, std::move (document)) : nullptr;

    if (decoder == nullptr)
    {
        result.error = read.failed() ? read.getErrorMessage() : juce::String ("The RIN document can't be read");
        return result;
    }

    result.rin = decoder->decode();
    result.loaded = true;
    result.notKept = decoder->getContentNotKept();
    const auto createdByUs = decoder->isCreatedByUs();

    // The model holds copies of its texts, so the text and the tree go now.
    decoder.reset();
    returnFreedMemory (documentSize);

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

    if (! createdByUs)
        result.warnings |= RinLoadResult::originUnknown;

    if (RinMigration::hasWithdrawnRoles (participantList))
        result.warnings |= RinLoadResult::rolesWithdrawn;

    return result;
}

juce::Result saveRinFile (const Rin& rin, const juce::File& target)
{
    rin1p1::XmlEncoder encoder (rin, {});
    return encoder.encode (target);
}
} // namespace zarn
