namespace zarn::rin1p1
{
namespace
{
    const XmlNode* firstSection (const XmlNode& root, const char* tag)
    {
        return getChildByPath (&root, tag);
    }

    // The participants' trees by name, each list in array order.
    using ParticipantsByName = std::unordered_map<juce::String, std::vector<const juce::ValueTree*>, TextHash>;

    bool hasRoleWithDetail (const juce::ValueTree& participant, const juce::String& detail)
    {
        for (const auto& role : participant.getChildWithName (IDs::ROLE_LIST))
            if (role[IDs::detail].toString() == detail)
                return true;

        return false;
    }

bool isStudioParticipant (const juce::ValueTree& participant)
{
    return Participant::isStudioRoleList (participant.getChildWithName (IDs::ROLE_LIST));
}

// The party a MusicPublisher affiliation names is a publisher, also when nothing else of
// the file says so.
void makePublisher (const juce::ValueTree& participant)
{
    auto roles = participant.getChildWithName (IDs::ROLE_LIST);

    for (const auto& role : roles)
        if (getPublisherRoleNames().contains (role[IDs::detail].toString()))
            return;

    if (! roles.isValid())
        return;

    auto role = Role::createDefaultTree();
    role.setProperty (IDs::category, "Organization", nullptr);
    role.setProperty (IDs::detail, "Publishing Company", nullptr);
    roles.appendChild (role, nullptr);
}

    // The order index of the first participant of the name that has the role (any role when
    // none is given); empty when there is none.
    juce::String findReferencedOrderIndex (const ParticipantsByName& byName, const juce::String& name,
                                           const juce::String& role)
    {
        auto found = byName.find (name);

        if (found != byName.end())
            for (auto* participant : found->second)
                if (role.isEmpty() || hasRoleWithDetail (*participant, role))
                    return (*participant)[IDs::order_index].toString();

        return {};
    }
} // namespace

XmlDecoder::XmlDecoder (const juce::File& file) : RinXmlDecoderBase (file) {}

XmlDecoder::XmlDecoder (XmlTree parsedDocument) : RinXmlDecoderBase (std::move (parsedDocument)) {}

Rin XmlDecoder::decode()
{
    Rin rin;

    if (root == nullptr)
        return rin;

    auto& recording = rin.recording;
    std::vector<juce::ValueTree> participants, sessionStudios;
    std::vector<size_t> studioOfSession;

    if (auto* comment = firstSection (*root, "Comment"))
        readComment (*comment, recording);

    noteUnknownContent();

    // The fixed references stand for the artist and the label only in files of ours.
    const bool ours = isCreatedByUs();
    auto labelReference = getTextByPath (root, "ProjectList/Project/ProjectLabelReference");
    auto artistReference = getTextByPath (root, "ResourceList/SoundRecording/DisplayArtist/PartyReference");

    if (labelReference.isEmpty() && ours)
        labelReference = "P-00002";

    if (artistReference.isEmpty() && ours)
        artistReference = "P-00001";

    if (auto* partyList = firstSection (*root, "PartyList"))
    {
        const auto credited = collectCreditedReferences();
        participants = readParty (*partyList, recording, labelReference, artistReference, &credited);
    }

    if (auto* musicalWorkList = firstSection (*root, "MusicalWorkList"))
        readMusicalWork (*musicalWorkList, recording, participants);

    if (auto* resourceList = firstSection (*root, "ResourceList"))
        readSoundRecording (*resourceList, recording, participants);

    if (auto* projectList = firstSection (*root, "ProjectList"))
        readProject (*projectList, recording.albumRef.album);

    if (auto* sessionList = firstSection (*root, "SessionList"))
    {
        // Our own files carry the studio work in the party extras; their sessions list every
        // contributor at a studio, whatever the session type.
        if (! ours)
            readSessionContributors (*sessionList, participants);

        // A studio of ours that holds another role too is a party, with every role of it.
        std::unordered_set<juce::String, TextHash> studioParties;

        if (ours)
            for (const auto& participant : participants)
                if (isStudioParticipant (participant) && participant[IDs::order_index].toString().isNotEmpty())
                    studioParties.insert (participant[IDs::order_index].toString());

        sessionStudios = readSession (*sessionList, &studioOfSession);

        for (auto& studio : sessionStudios)
            if (studioParties.count (studio[IDs::order_index].toString()) == 0)
                participants.push_back (studio);
    }

    if (auto* equipmentList = firstSection (*root, "EquipmentList"))
        rin.setEquipment (readEquipmentList (*equipmentList));

    if (auto* fileList = firstSection (*root, "FileList"))
        readFileList (*fileList, recording, [this] (const juce::String& what) { noteContentNotKept (what); });

    for (auto& participant : participants)
        participant.getChildWithName (IDs::ROLE_LIST).removeProperty (rolesFromExtrasMarker(), nullptr);

    // Parties of other tools carry no order index; in our files only the artist's and the
    // label's, when they are participants too.
    giveOrderIndexes (participants, ! ours);

    // Other tools give the union sessions in the sessions; ours in the recording's comment.
    if (auto* sessionList = firstSection (*root, "SessionList"); sessionList != nullptr && recording.unionSessions.isEmpty())
    {
        recording.unionSessions = readUnionSessions (*sessionList, sessionStudios, studioOfSession);

        if (! recording.unionSessions.isEmpty())
            recording.has_union_sessions = true;
    }

    linkReferences (participants);

    // The participants join the document in order-index order.
    auto& list = rin.participantList;
    list.tree.removeAllChildren (list.undoManager);

    for (auto index : orderByOrderIndex (participants))
        list.tree.appendChild (participants[(size_t) index], list.undoManager);

    return rin;
}

std::set<juce::String> XmlDecoder::collectCreditedReferences() const
{
    std::set<juce::String> references;

    const auto addAll = [&references] (const XmlNode* parent, const char* itemTag, const char* referenceTag) {
        if (parent != nullptr)
            for (auto* item : parent->getChildIterator())
                if (item->hasTagName (itemTag))
                    for (auto* contributor : item->getChildIterator())
                        if (contributor->hasTagName ("Contributor"))
                            references.insert (getChildText (contributor, referenceTag));
    };

    addAll (getChildByPath (root, "ResourceList"), "SoundRecording", "ContributorPartyReference");
    addAll (getChildByPath (root, "MusicalWorkList"), "MusicalWork", "MusicalWorkContributorReference");
    addAll (getChildByPath (root, "SessionList"), "Session", "SessionContributorReference");

    if (auto* partyList = getChildByPath (root, "PartyList"))
        for (auto* party : partyList->getChildIterator())
            for (auto* affiliation : party->getChildIterator())
                if (affiliation->hasTagName ("Affiliation"))
                    if (auto* affiliate = getChildByPath (affiliation, "PartyAffiliateReference"))
                        references.insert (affiliate->getAllSubText());

    references.erase (juce::String());
    return references;
}

void XmlDecoder::giveOrderIndexes (std::vector<juce::ValueTree>& participants, bool all)
{
    const auto needsOne = [all] (const juce::ValueTree& participant) {
        if (participant[IDs::order_index].toString().isNotEmpty())
            return false;

        const auto reference = participant[IDs::reference_id].toString();
        return all || reference == "P-00001" || reference == "P-00002";
    };

    // Parties of other tools carry no order index; they follow the others in document order,
    // so that references to them can be linked.
    juce::int64 highest = 0;

    for (auto& participant : participants)
        if (const auto orderIndex = participant[IDs::order_index].toString(); orderIndex.isNotEmpty())
            highest = juce::jmax (highest, Participant::orderIndexValue (orderIndex));

    for (auto& participant : participants)
        if (needsOne (participant))
            participant.setProperty (IDs::order_index, juce::String (++highest), nullptr);
}

namespace
{
// The elements the reader takes over, as a tree of tag names: an element of a known parent
// whose tag is not among the parent's rules is dropped. A rule without children is read
// whole; a single one is read only the first time it comes.
struct ReadRule
{
    const char* tag;
    std::vector<ReadRule> children = {};
    bool single = false;
};

ReadRule single (ReadRule rule)
{
    rule.single = true;
    return rule;
}

const ReadRule& documentRule()
{
    static const ReadRule territory { "TerritoryCode" }, proprietaryId { "ProprietaryId" }, comment { "Comment" },
        role { "Role" }, instrument { "InstrumentType" };

    static const ReadRule party {
        "Party",
        { single ({ "PartyId", { { "ISNI" }, { "IpiNameNumber" }, { "IPN" }, proprietaryId } }),
          { "PartyReference" },
          { "PartyName", { { "FullName" } } },
          { "Affiliation", { { "PartyAffiliateReference" }, { "CompanyName" }, { "Type" }, territory, { "PercentageOfRightsAssignment" } } },
          { "IsOrganization" },
          single ({ "PostalAddress", { { "PostalAddressLine" }, { "CityName" }, { "DistrictName" }, { "PostCode" }, territory } }),
          single ({ "PhoneNumber" }),
          single ({ "EmailAddress" }),
          single ({ "DateAndPlaceOfBirth" }) }
    };

    static const ReadRule musicalWork {
        "MusicalWork",
        { single ({ "MusicalWorkId", { { "ISWC" }, { "ComposerCatalogNumber" } } }),
          { "MusicalWorkReference" },
          single ({ "Lyrics" }),
          { "Contributor", { { "MusicalWorkContributorReference" }, role } } }
    };

    static const ReadRule soundRecording {
        "SoundRecording",
        { single ({ "DisplayArtistName" }),
          single ({ "DisplayArtist", { { "PartyReference" }, { "ArtisticRole" } } }),
          single ({ "SoundRecordingId", { { "ISRC" } } }),
          { "ResourceReference" },
          single ({ "Title", { { "TitleText" }, { "SubTitle" } } }),
          { "SequenceNumber" },
          { "KeySignature" },
          { "TimeSignature" },
          { "Tempo" },
          { "Duration" },
          { "ParentalWarningType" },
          single ({ "Genre", { { "GenreText" }, { "SubGenre" } } }),
          comment,
          { "SoundRecordingMusicalWorkReference" },
          { "Contributor",
            { { "ContributorPartyReference" }, role, instrument, { "HasMadeFeaturedContribution" }, { "IsCreditedArtist" } } },
          { "SoundRecordingProjectReference" },
          { "SoundRecordingSessionReference" },
          { "ContainsSamples" },
          { "MasteredDate" },
          { "SampledSoundRecording" },
          single ({ "VersionType" }),
          { "CreationDate" },
          { "FirstPublicationDate" } }
    };

    static const ReadRule project {
        "Project",
        { single ({ "ProjectId", { proprietaryId } }),
          { "ProjectReference" },
          single ({ "ProjectArtist" }),
          single ({ "ProjectName" }),
          single ({ "Genre", { { "GenreText" } } }),
          comment,
          { "ProjectLabelReference" } }
    };

    static const ReadRule session {
        "Session",
        { single ({ "SessionId", { proprietaryId } }),
          { "SessionReference" },
          { "SessionType" },
          { "StartDateTime" },
          { "EndDateTime" },
          single ({ "Venue", { { "VenueName" }, { "VenueAddress" }, territory } }),
          { "IsUnionSession" },
          comment,
          { "Contributor", { { "SessionContributorReference" }, role, instrument } },
          // The one recording and project: the writer links them the other way round.
          { "SessionProjectReference" },
          { "SessionSoundRecordingReference" } }
    };

    static const ReadRule document {
        "RecordingInformationNotification",
        { { "FileHeader" },
          comment,
          { "PartyList", { party } },
          { "MusicalWorkList", { musicalWork } },
          { "ResourceList", { soundRecording } },
          { "ProjectList", { project } },
          { "SessionList", { session } },
          { "EquipmentList", { { "Equipment", { { "EquipmentReference" }, { "EquipmentType" }, { "EquipmentName" } } } } },
          { "FileList", { { "File", { { "FileReference" }, { "FileType" }, { "BitDepth" }, { "SamplingRate" }, comment } } } } }
    };

    return document;
}

using NoteNotKept = std::function<void (const juce::String&)>;

// Notes the children of the element that its rule does not read, and so on below; the rules
// nest a few levels deep, so the walk does too, whatever the document's depth.
void noteUnreadElements (const XmlNode& element, const ReadRule& rule, bool isRoot, const NoteNotKept& note)
{
    const auto parentName = element.getTagNameWithoutNamespace();
    std::vector<const ReadRule*> seen;

    for (auto* child : element.getChildIterator())
    {
        if (child->isTextElement())
            continue;

        const auto name = child->getTagNameWithoutNamespace();
        const ReadRule* childRule = nullptr;

        // The document's sections are found ignoring their prefix and case, as the readers find them.
        for (const auto& candidate : rule.children)
            if (isRoot ? name.equalsIgnoreCase (candidate.tag) : child->hasTagName (candidate.tag))
                childRule = &candidate;

        if (childRule == nullptr)
        {
            note ("The element " + name + (isRoot ? juce::String() : " in " + parentName) + " is not read");
            continue;
        }

        if (isRoot || childRule->single)
        {
            if (std::find (seen.begin(), seen.end(), childRule) != seen.end())
            {
                note ("Only the first " + name + (isRoot ? juce::String() : " in " + parentName) + " is read");
                continue;
            }

            seen.push_back (childRule);
        }

        if (! childRule->children.empty())
            noteUnreadElements (*child, *childRule, false, note);
    }
}
} // namespace

void XmlDecoder::noteUnknownContent()
{
    noteUnreadElements (*root, documentRule(), true, [this] (const juce::String& what) { noteContentNotKept (what); });

    // A session's times are kept only for a union session.
    if (auto* sessionList = getChildByPath (root, "SessionList"))
    {
        for (auto* session : sessionList->getChildIterator())
        {
            const auto flag = getChildText (session, "IsUnionSession").trim();

            if (session->hasTagName ("Session") && flag != "true" && flag != "1"
                && (getChildByPath (session, "StartDateTime") != nullptr || getChildByPath (session, "EndDateTime") != nullptr))
                noteContentNotKept ("The start and end of a session that is no union session are not read");
        }
    }

    const auto countOf = [this] (const char* path, const char* tag)
    {
        int count = 0;

        if (auto* parent = getChildByPath (root, path))
            for (auto* child : parent->getChildIterator())
                count += child->hasTagName (tag) ? 1 : 0;

        return count;
    };

    if (countOf ("ResourceList", "SoundRecording") > 1)
        noteContentNotKept ("Only the first sound recording is read");

    if (countOf ("MusicalWorkList", "MusicalWork") > 1)
        noteContentNotKept ("Only the first musical work is read");

    if (countOf ("ProjectList", "Project") > 1)
        noteContentNotKept ("Only the first project is read");
}

void XmlDecoder::linkReferences (std::vector<juce::ValueTree>& participants)
{
    ParticipantsByName byName;
    std::unordered_map<juce::String, const juce::ValueTree*, TextHash> byReference, byOrderIndex;

    for (auto& participant : participants)
    {
        byName[participant[IDs::name].toString()].push_back (&participant);

        if (const auto orderIndex = participant[IDs::order_index].toString(); orderIndex.isNotEmpty())
            byOrderIndex.emplace (orderIndex, &participant);

        if (const auto reference = participant[IDs::reference_id].toString(); reference.isNotEmpty())
            byReference.emplace (reference, &participant);
    }

    for (auto& participant : participants)
    {
        for (const auto& role : participant.getChildWithName (IDs::ROLE_LIST))
        {
            auto studioRef = role.getChildWithName (IDs::STUDIO_REF);
            const auto studioName = studioRef[IDs::name].toString();

            if (studioName.isEmpty())
                continue;

            // A reference our files give by identity stays with that studio of the name.
            if (const auto given = byOrderIndex.find (studioRef[IDs::order_index].toString()); given != byOrderIndex.end()
                && (*given->second)[IDs::name].toString() == studioName && isStudioParticipant (*given->second))
                continue;

            const auto orderIndex = findReferencedOrderIndex (byName, studioName, studioRef[IDs::role].toString());

            if (orderIndex.isNotEmpty())
                studioRef.setProperty (IDs::order_index, orderIndex, nullptr);
            else
                ValueTreeHelpers::clearPropertyValues (studioRef);
        }

        auto references = participant.getChildWithName (IDs::PUBLISHER_REF_LIST);

        for (int i = references.getNumChildren(); --i >= 0;)
        {
            auto reference = references.getChild (i);
            auto orderIndex = findReferencedOrderIndex (byName, reference[IDs::name].toString(), reference[IDs::role].toString());

            // A reference to a party of the file is linked to that party.
            if (reference.hasProperty (linkedPartyReference()))
            {
                const auto party = byReference.find (reference[linkedPartyReference()].toString());
                orderIndex = party != byReference.end() ? (*party->second)[IDs::order_index].toString() : juce::String();
                reference.removeProperty (linkedPartyReference(), nullptr);

                if (orderIndex.isNotEmpty())
                    makePublisher (*party->second);
            }

            if (orderIndex.isNotEmpty())
                reference.setProperty (IDs::order_index, orderIndex, nullptr);
            else
                references.removeChild (i, nullptr);
        }
    }
}
} // namespace zarn::rin1p1
