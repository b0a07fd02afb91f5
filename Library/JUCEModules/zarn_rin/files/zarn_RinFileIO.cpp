namespace zarn
{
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

namespace
{
// The parties of the document's party list, counting no further than the bound allows.
int countParties (const XmlTree& document, int bound)
{
    const auto* partyList = document.getRoot() != nullptr ? document.getRoot()->getChildByName ("PartyList") : nullptr;
    int parties = 0;

    if (partyList != nullptr)
        for (const auto* child : partyList->getChildIterator())
            if (child->hasTagName ("Party") && ++parties > bound)
                break;

    return parties;
}
} // namespace

RinLoadResult loadRinFile (const juce::File& file, juce::int64 maxFileSize, int maxParties, int maxParticipants)
{
    RinLoadResult result;
    juce::String version;
    XmlTree document;
    LargeBuffer text;

    auto read = RinDocumentReader::readDocument (file, text, maxFileSize);

    // The JSON texts embedded in the document together make no more values than its size allows.
    const JsonText::ScopedValueBudget embeddedValues (text.size());

    // The tree takes the one copy of the text over, and lets go of what it does not keep of it.
    if (read.wasOk())
        read = RinDocumentReader::parseRoot (std::move (text), document, version);

    if (read.wasOk() && countParties (document, maxParties) > maxParties)
        read = juce::Result::fail ("The file holds more than " + juce::String (maxParties) + " parties; at most "
                                   + juce::String (maxParties) + " can be opened here.");

    auto decoder = read.wasOk() ? createRinDecoder (version, std::move (document)) : nullptr;

    if (decoder == nullptr)
    {
        result.error = read.failed() ? read.getErrorMessage() : juce::String ("The RIN document can't be read");
        return result;
    }

    decoder->setMaxParticipants ((size_t) juce::jmax (0, maxParticipants));
    result.rin = decoder->decode();

    if (decoder->isOverMaxParticipants())
    {
        result.error = "The file holds more than " + juce::String (maxParticipants) + " participants; at most "
            + juce::String (maxParticipants) + " can be opened here.";
        return result;
    }

    result.loaded = true;
    result.notKept = decoder->getContentNotKept();
    const auto createdByUs = decoder->isCreatedByUs();
    const auto withdrawnRolesSeen = decoder->hasWithdrawnRoles();

    // The model holds copies of its texts, so the text and the tree go now; the tree's pages go
    // straight back to the system.
    decoder.reset();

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

    // A decoder that looked while decoding saves a walk over every role (the 1.0 decoder does
    // not look: the migrations above change its roles).
    const auto hasWithdrawnRoles = withdrawnRolesSeen.has_value() ? *withdrawnRolesSeen : RinMigration::hasWithdrawnRoles (participantList);

    if (hasWithdrawnRoles)
        result.warnings |= RinLoadResult::rolesWithdrawn;

    return result;
}

juce::Result saveRinFile (const Rin& rin, const juce::File& target, juce::int64 maxFileSize)
{
    rin1p1::XmlEncoder encoder (rin, {});
    return encoder.encode (target, maxFileSize);
}
} // namespace zarn
