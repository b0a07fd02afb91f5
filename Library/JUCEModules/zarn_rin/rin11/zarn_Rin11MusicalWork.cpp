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

std::unique_ptr<juce::XmlElement> writeMusicalWorkList (const Recording& recording, const juce::Array<Participant>& participants)
{
    auto list = std::make_unique<juce::XmlElement> ("MusicalWorkList");
    auto* musicalWork = list->createNewChildElement ("MusicalWork");

    if (recording.iswc.get().isNotEmpty())
        addTextByPath (musicalWork, "MusicalWorkId/ISWC", recording.iswc.get());

    const auto catalogId = recording.albumRef.album.catalog_id.get();

    if (catalogId.isNotEmpty())
        addTextByPath (musicalWork, "MusicalWorkId/ComposerCatalogNumber", catalogId);

    addChildWithText (*musicalWork, "MusicalWorkReference", "W1");
    addChildWithText (*musicalWork, "Lyrics", recording.lyrics.get());
    writeMusicalWorkContributors (*musicalWork, participants);
    return list;
}

void writeMusicalWorkContributors (juce::XmlElement& musicalWork, const juce::Array<Participant>& participants)
{
    std::vector<std::unique_ptr<juce::XmlElement>> contributors;

    for (auto& participant : participants)
    {
        if (participant.isStudio())
            continue;

        if (auto contributor = writeContributor (participant, (int) contributors.size() + 1))
            contributors.push_back (std::move (contributor));
    }

    appendChildren (musicalWork, std::move (contributors));
}

std::unique_ptr<juce::XmlElement> writeContributor (const Participant& participant, int sequenceNumber)
{
    auto contributor = std::make_unique<juce::XmlElement> ("Contributor");
    contributor->setAttribute ("SequenceNumber", sequenceNumber);
    addChildWithText (*contributor, "MusicalWorkContributorReference", participant.reference_id.get());
    bool hasRole = false;

    for (const auto& role : participant.roleList.tree)
    {
        const auto detail = role[IDs::detail].toString();

        if (detail.isEmpty())
            continue;

        auto record = findRecordForRole (role[IDs::category].toString(), detail);

        if (isMusicalWorkRole (record))
        {
            addRoleElement (*contributor, "Role", record, detail);
            hasRole = true;
        }
    }

    return hasRole ? std::move (contributor) : nullptr;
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
