namespace zarn::rin1p1
{
using namespace ValueTreeHelpers;

namespace
{
    // Writer roles rarely have a studio: they take the free slots without a studio reference
    // first, so that the performer roles read later find the slots that carry their studios.
    int slotForWriterRole (const juce::ValueTree& participant)
    {
        const auto roles = participant.getChildWithName (IDs::ROLE_LIST);
        int firstFree = -1;

        for (int i = 0; i < roles.getNumChildren(); ++i)
        {
            const auto role = roles.getChild (i);

            if (role[IDs::detail].toString().isEmpty() && role[IDs::category].toString().isEmpty())
            {
                if (role.getChildWithName (IDs::STUDIO_REF)[IDs::name].toString().isEmpty())
                    return i;

                if (firstFree < 0)
                    firstFree = i;
            }
        }

        return firstFree >= 0 ? firstFree : roles.getNumChildren();
    }
} // namespace

void writeMusicalWorkList (XmlStreamWriter& xml, const Recording& recording, const WrittenParticipants& participants)
{
    xml.openElement ("MusicalWorkList");
    xml.openElement ("MusicalWork");

    const auto iswc = recording.iswc.get();
    const auto catalogId = recording.albumRef.album.catalog_id.get();

    if (iswc.isNotEmpty() || catalogId.isNotEmpty())
    {
        xml.openElement ("MusicalWorkId");

        if (iswc.isNotEmpty())
            xml.textElement ("ISWC", iswc);

        if (catalogId.isNotEmpty())
            xml.textElement ("ComposerCatalogNumber", catalogId);

        xml.closeElement();
    }

    xml.textElement ("MusicalWorkReference", "W1");
    xml.textElement ("Lyrics", recording.lyrics.get());

    const auto isWriterRole = [] (const WrittenParticipants::Role& role)
    { return role.detail.isNotEmpty() && isMusicalWorkRole (*role.record); };

    int sequenceNumber = 0;

    for (const auto& participant : participants.getAll())
    {
        const auto roles = participants.getRoles (participant);

        if (participant.isStudio || std::none_of (roles.begin(), roles.end(), isWriterRole))
            continue;

        xml.openElement ("Contributor");
        xml.attribute ("SequenceNumber", ++sequenceNumber);
        xml.textElement ("MusicalWorkContributorReference", participant.reference);

        for (const auto& role : roles)
            if (isWriterRole (role))
                writeRoleElement (xml, "Role", *role.record, role.detail);

        xml.closeElement();
    }

    xml.closeElement();
    xml.closeElement();
}

void readMusicalWork (const XmlNode& musicalWorkList, Recording& recording, std::vector<juce::ValueTree>& participants)
{
    auto* musicalWork = getChildByPath (&musicalWorkList, "MusicalWork");

    if (musicalWork == nullptr)
        return;

    recording.iswc = getTextByPath (musicalWork, "MusicalWorkId/ISWC");
    recording.albumRef.album.catalog_id = getTextByPath (musicalWork, "MusicalWorkId/ComposerCatalogNumber");
    recording.lyrics = getChildText (musicalWork, "Lyrics");
    readMusicalWorkContributors (*musicalWork, participants);
}

void readMusicalWorkContributors (const XmlNode& musicalWork, std::vector<juce::ValueTree>& participants)
{
    ParticipantsByReference byReference (participants);

    for (auto* contributor : musicalWork.getChildIterator())
    {
        if (! contributor->hasTagName ("Contributor"))
            continue;

        auto* participant = byReference.find (getChildText (contributor, "MusicalWorkContributorReference"));

        if (participant == nullptr || participant->getChildWithName (IDs::ROLE_LIST).hasProperty (rolesFromExtrasMarker()))
            continue;

        for (auto* role : contributor->getChildIterator())
            if (role->hasTagName ("Role"))
                placeRole (*participant, slotForWriterRole (*participant), roleForValue (readRoleText (*role)));
    }
}
} // namespace zarn::rin1p1
