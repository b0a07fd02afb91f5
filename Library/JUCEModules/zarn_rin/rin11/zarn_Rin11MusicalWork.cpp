/*
 * Writes the musical work of a recording with its writer credits and reads it back. The writer
 * lists the parties that have a writer role as contributors; the reader finds the participant by
 * its reference and puts each role into a slot of its role list. Slots that are still empty are
 * filled before new roles are added, and the slots used up are remembered per participant for the
 * whole read.
 */
namespace zarn::rin1p1
{
using namespace ValueTreeHelpers;

namespace
{
// Writer roles rarely have a studio: they take the free slots without a studio reference
// first, so that the performer roles read later find the slots that carry their studios.
// The free slots of a participant are listed once; each writer role takes the next.
class WriterRoleSlots
{
public:
    // A slot is the position of a role whose detail and category are both empty. The positions are
    // listed once, so the list describes the roles as they were before the first one was placed.
    explicit WriterRoleSlots (const juce::ValueTree& participant)
    {
        const auto roles = participant.getChildWithName (IDs::ROLE_LIST);

        for (int i = 0; i < roles.getNumChildren(); ++i)
        {
            const auto role = roles.getChild (i);

            if (role[IDs::detail].toString().isEmpty() && role[IDs::category].toString().isEmpty())
                (role.getChildWithName (IDs::STUDIO_REF)[IDs::name].toString().isEmpty() ? withoutStudio : withStudio)
                    .push_back (i);
        }
    }

    // The slot for the next writer role: a free one, or past the end (a new role).
    int next (int numRoles)
    {
        // The comparison with &withStudio gives 0 or 1 and so picks the counter that belongs to
        // the list. With a free slot 0 that has a studio and a free slot 1 that has none, the
        // calls give 1, then 0, then numRoles.
        for (auto* slots : { &withoutStudio, &withStudio })
            if (slots->size() > taken[slots == &withStudio])
                return (*slots)[taken[slots == &withStudio]++];

        return numRoles;
    }

private:
    std::vector<int> withoutStudio, withStudio;
    size_t taken[2] = { 0, 0 };
};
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

    const auto isWriterRole = [] (const WrittenParticipants::Role& role) { return role.detail.isNotEmpty() && isMusicalWorkRole (*role.record); };

    int sequenceNumber = 0;

    for (const auto& participant : participants.getAll())
    {
        const auto roles = participants.getRoles (participant);

        // Skipped before the counter goes up, which keeps the sequence numbers without gaps.
        if (! participant.isParty || std::none_of (roles.begin(), roles.end(), isWriterRole))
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

void readMusicalWork (const XmlNode& musicalWorkList, Recording& recording, const ParticipantsByReference& participants)
{
    auto* musicalWork = getChildByPath (&musicalWorkList, "MusicalWork");

    if (musicalWork == nullptr)
        return;

    recording.iswc = getTextByPath (musicalWork, "MusicalWorkId/ISWC");
    recording.albumRef.album.catalog_id = getTextByPath (musicalWork, "MusicalWorkId/ComposerCatalogNumber");
    recording.lyrics = getChildText (musicalWork, "Lyrics");
    readMusicalWorkContributors (*musicalWork, participants);
}

void readMusicalWorkContributors (const XmlNode& musicalWork, const ParticipantsByReference& participants)
{
    // Kept across contributors: a second Contributor naming the same participant goes on with the
    // next free slot and does not start again at the first.
    std::unordered_map<juce::ValueTree*, WriterRoleSlots> slotsOf;

    for (auto* contributor : musicalWork.getChildIterator())
    {
        if (! contributor->hasTagName ("Contributor"))
            continue;

        auto* participant = participants.find (getChildText (contributor, "MusicalWorkContributorReference"));

        // A role list with this marker keeps the roles it has; adding the contributor's roles
        // would repeat or displace them.
        if (participant == nullptr || participant->getChildWithName (IDs::ROLE_LIST).hasProperty (rolesFromExtrasMarker()))
            continue;

        auto& slots = slotsOf.try_emplace (participant, *participant).first->second;
        const auto roleList = participant->getChildWithName (IDs::ROLE_LIST);

        // The number of roles is asked again for each role, since a role placed past the end makes
        // the list longer.
        for (auto* role : contributor->getChildIterator())
            if (role->hasTagName ("Role"))
                placeRole (*participant, slots.next (roleList.getNumChildren()), roleForValue (readRoleText (*role)));
    }
}
} // namespace zarn::rin1p1
