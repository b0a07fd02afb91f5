namespace zarn
{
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
    const auto version = detectRinSchemaVersion (file);
    auto decoder = createRinDecoder (version, file);

    if (decoder == nullptr || decoder->getRoot() == nullptr
        || decoder->getRoot()->getTagName() != "rin:RecordingInformationNotification")
        return result;

    result.rin = decoder->decode();
    result.loaded = true;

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

    return result;
}

bool saveRinFile (const Rin& rin, const juce::File& target)
{
    rin1p1::XmlEncoder encoder (rin, {});
    return encoder.encode (target);
}
} // namespace zarn
