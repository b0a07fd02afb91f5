namespace zarn::rin1p1
{
namespace
{
const XmlNode* firstSection (const XmlNode& root, const char* tag)
{
    return getChildByPath (&root, tag);
}

struct ReadRule;
const ReadRule& partyRule();

using NoteNotKept = std::function<void (const juce::String&)>;
using AlreadyWalked = std::function<bool (const XmlNode&)>;
void noteUnreadElements (const XmlNode& element, const ReadRule& rule, bool isRoot, const NoteNotKept& note,
                         const AlreadyWalked* alreadyWalked = nullptr);

bool isStudioParticipant (const juce::ValueTree& participant)
{
    return Participant::isStudioRoleList (participant.getChildWithName (IDs::ROLE_LIST));
}

// The party a MusicPublisher affiliation names is a publisher, also when nothing else of
// the file says so: the detail of the role it is given, or empty when it needs none.
juce::String makePublisher (const juce::ValueTree& participant)
{
    auto roles = participant.getChildWithName (IDs::ROLE_LIST);

    for (const auto& role : roles)
        if (getPublisherRoleNames().contains (role[IDs::detail].toString()))
            return {};

    if (! roles.isValid())
        return {};

    static const juce::String detail ("Publishing Company");
    auto role = newRoleTree();
    role.setProperty (IDs::category, "Organization", nullptr);
    role.setProperty (IDs::detail, detail, nullptr);
    roles.appendChild (role, nullptr);
    return detail;
}

/* The participants by name, in array order; for a name looked up with a role, the first of
       them with a role of each detail. A name of one participant with few roles is looked up in
       its role list; otherwise a table of the details is made at the first such look-up. Each
       look-up then costs the same however many participants share the name or roles a
       participant has. */
class ParticipantsByName
{
public:
    explicit ParticipantsByName (const std::vector<juce::ValueTree>& participantsToUse) : participants (participantsToUse)
    {
        names.reserve (participants.size());
        byName.reserve (participants.size());

        for (size_t i = 0; i < participants.size(); ++i)
        {
            names.push_back (participants[i][IDs::name].toString());

            if (const auto [entry, added] = byName.try_emplace (names.back(), Entry { i }); ! added)
                entry->second.others.push_back (i);
        }
    }

    // The name of the participant at the position, as it was at the start.
    const juce::String& nameAt (size_t position) const { return names[position]; }

    // The order index of the first participant of the name that has the role (any role when
    // none is given); empty when there is none.
    juce::String findOrderIndex (const juce::String& name, const juce::String& role)
    {
        const auto found = byName.find (name);

        if (found == byName.end())
            return {};

        auto& entry = found->second;

        if (role.isEmpty())
            return orderIndexAt (entry.first);

        if (! entry.firstWithRole.has_value())
        {
            const auto roles = rolesAt (entry.first);

            if (entry.others.empty() && roles.getNumChildren() <= rolesLookedUpInPlace)
            {
                for (const auto& each : roles)
                    if (each[IDs::detail].toString() == role)
                        return orderIndexAt (entry.first);

                return {};
            }

            entry.firstWithRole.emplace();
            addRoles (*entry.firstWithRole, entry.first);

            for (auto position : entry.others)
                addRoles (*entry.firstWithRole, position);
        }

        const auto match = entry.firstWithRole->find (role);
        return match != entry.firstWithRole->end() ? orderIndexAt (match->second) : juce::String();
    }

    // Takes in a role the participant at the position was given after the start.
    void addRole (size_t position, const juce::String& detail)
    {
        const auto found = byName.find (names[position]);

        if (found == byName.end() || ! found->second.firstWithRole.has_value())
            return;

        const auto [entry, added] = found->second.firstWithRole->try_emplace (detail, position);

        if (! added)
            entry->second = std::min (entry->second, position);
    }

private:
    using Details = std::unordered_map<juce::String, size_t, TextHash>;

    // Up to this many roles a look-up reads the role list itself.
    static constexpr int rolesLookedUpInPlace = 8;

    juce::String orderIndexAt (size_t position) const { return participants[position][IDs::order_index].toString(); }
    juce::ValueTree rolesAt (size_t position) const { return participants[position].getChildWithName (IDs::ROLE_LIST); }

    void addRoles (Details& details, size_t position) const
    {
        for (const auto& each : rolesAt (position))
            details.try_emplace (each[IDs::detail].toString(), position);
    }

    struct Entry
    {
        size_t first;
        std::vector<size_t> others {};
        std::optional<Details> firstWithRole {};
    };

    const std::vector<juce::ValueTree>& participants;
    std::vector<juce::String> names;
    std::unordered_map<juce::String, Entry, TextHash> byName;
};

// Links the studio and publisher references of the participants of one file. The publisher
// references of all of them come first (linking one can give a party a publisher role); then
// those of the studios, participant by participant, in any order.
class ReferenceLinker
{
public:
    explicit ReferenceLinker (std::vector<juce::ValueTree>& participantsToUse)
        : participants (participantsToUse), byName (participants), studioAt (participants.size(), -1)
    {
        byOrderIndex.reserve (participants.size());

        for (size_t i = 0; i < participants.size(); ++i)
            if (const auto orderIndex = participants[i][IDs::order_index].toString(); orderIndex.isNotEmpty())
                byOrderIndex.emplace (orderIndex, i);
    }

    void linkPublisherReferences()
    {
        for (auto& participant : participants)
        {
            auto references = participant.getChildWithName (IDs::PUBLISHER_REF_LIST);

            for (int i = references.getNumChildren(); --i >= 0;)
            {
                auto reference = references.getChild (i);
                auto orderIndex = byName.findOrderIndex (reference[IDs::name].toString(), reference[IDs::role].toString());

                // A reference to a party of the file is linked to that party.
                if (reference.hasProperty (linkedPartyReference()))
                {
                    const auto party = findReference (reference[linkedPartyReference()].toString());
                    orderIndex = party.has_value() ? participants[*party][IDs::order_index].toString() : juce::String();
                    reference.removeProperty (linkedPartyReference(), nullptr);

                    if (orderIndex.isNotEmpty())
                        if (const auto detail = makePublisher (participants[*party]); detail.isNotEmpty())
                            byName.addRole (*party, detail);
                }

                if (orderIndex.isNotEmpty())
                    reference.setProperty (IDs::order_index, orderIndex, nullptr);
                else
                    references.removeChild (i, nullptr);
            }
        }
    }

    void linkStudioReferences (juce::ValueTree& participant)
    {
        auto roles = participant.getChildWithName (IDs::ROLE_LIST);

        // The readers are done with the mark of roles taken from the extras.
        roles.removeProperty (rolesFromExtrasMarker(), nullptr);

        for (const auto& role : roles)
        {
            auto studioRef = role.getChildWithName (IDs::STUDIO_REF);
            const auto studioName = studioRef[IDs::name].toString();

            if (studioName.isEmpty())
                continue;

            // A reference our files give by identity stays with that studio of the name.
            if (const auto given = byOrderIndex.find (studioRef[IDs::order_index].toString()); given != byOrderIndex.end()
                && byName.nameAt (given->second) == studioName && isStudioAt (given->second))
                continue;

            const auto orderIndex = byName.findOrderIndex (studioName, studioRef[IDs::role].toString());

            if (orderIndex.isNotEmpty())
                studioRef.setProperty (IDs::order_index, orderIndex, nullptr);
            else
                ValueTreeHelpers::clearPropertyValues (studioRef);
        }
    }

private:
    // Whether the participant at a position is a studio, looked at once: the studios are
    // named by the roles of many participants, and linking only ever adds publisher roles.
    bool isStudioAt (size_t position)
    {
        auto& known = studioAt[position];

        if (known < 0)
            known = isStudioParticipant (participants[position]) ? 1 : 0;

        return known == 1;
    }

    // The parties by reference, made when the first reference to a party is linked: most
    // documents have none.
    std::optional<size_t> findReference (const juce::String& reference)
    {
        if (! byReference.has_value())
        {
            byReference.emplace();
            byReference->reserve (participants.size());

            for (size_t i = 0; i < participants.size(); ++i)
                if (const auto text = participants[i][IDs::reference_id].toString(); text.isNotEmpty())
                    byReference->emplace (text, i);
        }

        const auto found = byReference->find (reference);
        return found != byReference->end() ? std::optional<size_t> (found->second) : std::nullopt;
    }

    std::vector<juce::ValueTree>& participants;
    ParticipantsByName byName;
    std::unordered_map<juce::String, size_t, TextHash> byOrderIndex;
    std::optional<std::unordered_map<juce::String, size_t, TextHash>> byReference;
    std::vector<signed char> studioAt;
};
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

    // The fixed references stand for the artist and the label only in files of ours.
    const bool ours = isCreatedByUs();
    auto labelReference = getTextByPath (root, "ProjectList/Project/ProjectLabelReference");
    auto artistReference = getTextByPath (root, "ResourceList/SoundRecording/DisplayArtist/PartyReference");

    if (labelReference.isEmpty() && ours)
        labelReference = "P-00002";

    if (artistReference.isEmpty() && ours)
        artistReference = "P-00001";

    ParticipantsByReference::Positions positionByReference;

    // Each party is looked at for what the reader leaves out as it is read, while its elements
    // are at hand; the rest of the document after. Nothing before the parties notes anything.
    WalkedParties walked;

    if (auto* partyList = firstSection (*root, "PartyList"))
    {
        // A list of too many parties is refused before its participants are built, or as soon
        // as one more than the bound is.
        if (exceedsMaxParticipants (countSureParticipants (*partyList, labelReference, artistReference)))
            return {};

        const auto credited = findCreditedAmong ({ labelReference, artistReference });
        const NoteNotKept addNote = [&walked] (const juce::String& what) { walked.add (what); };
        const std::function<void (const XmlNode&)> walkParty = [&] (const XmlNode& party) {
            walked.parties.push_back (&party);
            noteUnreadElements (party, partyRule(), false, addNote);
        };

        participants = readParty (*partyList, recording, labelReference, artistReference, &credited, &positionByReference, &walkParty,
                                  getMaxParticipants());

        if (exceedsMaxParticipants (participants.size()))
            return {};
    }

    noteUnknownContent (walked);

    // The contributor readers share one index of the parties; the studios of the sessions
    // join the participants only after them.
    const ParticipantsByReference byReference (participants, std::move (positionByReference));

    if (auto* musicalWorkList = firstSection (*root, "MusicalWorkList"))
        readMusicalWork (*musicalWorkList, recording, byReference);

    if (auto* resourceList = firstSection (*root, "ResourceList"))
        readSoundRecording (*resourceList, recording, byReference);

    if (auto* projectList = firstSection (*root, "ProjectList"))
        readProject (*projectList, recording.albumRef.album);

    if (auto* sessionList = firstSection (*root, "SessionList"))
    {
        // Our own files carry the studio work in the party extras; their sessions list every
        // contributor at a studio, whatever the session type.
        if (! ours)
            readSessionContributors (*sessionList, byReference);

        // A studio of ours that holds another role too is a party, with every role of it. Only
        // the parties with the order index of a session's studio are looked at for roles.
        const auto partiesBeforeSessions = participants.size();
        sessionStudios = readSession (*sessionList, &studioOfSession);
        std::unordered_set<juce::String, TextHash> studioParties;

        if (ours && ! sessionStudios.empty())
        {
            std::unordered_set<juce::String, TextHash> sessionStudioIndexes;

            for (const auto& studio : sessionStudios)
                if (const auto orderIndex = studio[IDs::order_index].toString(); orderIndex.isNotEmpty())
                    sessionStudioIndexes.insert (orderIndex);

            for (size_t i = 0; i < partiesBeforeSessions; ++i)
                if (const auto orderIndex = participants[i][IDs::order_index].toString();
                    sessionStudioIndexes.count (orderIndex) > 0 && isStudioParticipant (participants[i]))
                    studioParties.insert (orderIndex);
        }

        participants.reserve (participants.size() + sessionStudios.size());

        for (auto& studio : sessionStudios)
            if (studioParties.count (studio[IDs::order_index].toString()) == 0)
                participants.push_back (studio);
    }

    if (auto* equipmentList = firstSection (*root, "EquipmentList"))
        rin.setEquipment (readEquipmentList (*equipmentList));

    if (auto* fileList = firstSection (*root, "FileList"))
        readFileList (*fileList, recording, [this] (const juce::String& what) { noteContentNotKept (what); });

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

    // The publisher references first: linking them can give a party a publisher role.
    ReferenceLinker linker (participants);
    linker.linkPublisherReferences();

    // The participants join the document in order-index order, each with its studio references
    // linked just before: one walk over its tree does both.
    auto& list = rin.participantList;
    list.tree.removeAllChildren (list.undoManager);

    withdrawnRoles = false;

    for (auto index : orderByOrderIndex (participants))
    {
        auto& participant = participants[(size_t) index];
        linker.linkStudioReferences (participant);

        // Looked at here too, while the tree is at hand.
        for (const auto& role : participant.getChildWithName (IDs::ROLE_LIST))
            withdrawnRoles = withdrawnRoles || RinMigration::isWithdrawnRole (role[IDs::detail].toString());

        list.tree.appendChild (participant, list.undoManager);
    }

    return rin;
}

std::set<juce::String> XmlDecoder::findCreditedAmong (std::initializer_list<juce::String> wanted) const
{
    std::set<juce::String> credited;
    std::vector<std::string> wantedTexts;
    std::string text;

    for (const auto& reference : wanted)
        if (reference.isNotEmpty())
            wantedTexts.push_back (reference.toStdString());

    // The references are compared as the file's text, without making a string of each.
    const auto check = [&] (const XmlNode* reference) {
        if (reference == nullptr || wantedTexts.empty())
            return;

        text.clear();
        reference->appendAllSubText (text);

        for (const auto& candidate : wantedTexts)
            if (text == candidate)
                credited.insert (juce::String::fromUTF8 (text.data(), (int) text.size()));
    };

    const auto checkAll = [&] (const XmlNode* parent, juce::StringRef itemTag, std::string_view referenceTag) {
        if (parent != nullptr)
            for (auto* item : parent->getChildIterator())
                if (item->hasTagName (itemTag))
                    for (auto* contributor : item->getChildIterator())
                        if (contributor->hasTagName ("Contributor"))
                            check (contributor->findChildElement (referenceTag));
    };

    checkAll (getChildByPath (root, "ResourceList"), "SoundRecording", "ContributorPartyReference");
    checkAll (getChildByPath (root, "MusicalWorkList"), "MusicalWork", "MusicalWorkContributorReference");
    checkAll (getChildByPath (root, "SessionList"), "Session", "SessionContributorReference");

    if (auto* partyList = getChildByPath (root, "PartyList"))
        for (auto* party : partyList->getChildIterator())
            for (auto* affiliation : party->getChildIterator())
                if (affiliation->hasTagName ("Affiliation"))
                    check (getChildByPath (affiliation, "PartyAffiliateReference"));

    return credited;
}

void XmlDecoder::giveOrderIndexes (std::vector<juce::ValueTree>& participants, bool all)
{
    // Parties of other tools carry no order index; they follow the others in document order,
    // so that references to them can be linked. One pass finds the highest and those without.
    juce::int64 highest = 0;
    std::vector<size_t> without;

    for (size_t i = 0; i < participants.size(); ++i)
    {
        const auto& participant = participants[i];

        if (const auto orderIndex = participant[IDs::order_index].toString(); orderIndex.isNotEmpty())
        {
            highest = juce::jmax (highest, Participant::orderIndexValue (orderIndex));
        }
        else if (all)
        {
            without.push_back (i);
        }
        else if (const auto reference = participant[IDs::reference_id].toString(); reference == "P-00001" || reference == "P-00002")
        {
            without.push_back (i);
        }
    }

    for (auto i : without)
        participants[i].setProperty (IDs::order_index, juce::String (++highest), nullptr);
}

namespace
{
// The elements the reader takes over, as a tree of tag names: an element of a known parent
// whose tag is not among the parent's rules is dropped. A rule without children is read
// whole; a single one is read only the first time it comes.
struct ReadRule
{
    std::string_view tag;
    std::vector<ReadRule> children = {};
    bool single = false;
};

ReadRule single (ReadRule rule)
{
    rule.single = true;
    return rule;
}

const ReadRule& partyRule()
{
    static const ReadRule territory { "TerritoryCode" }, proprietaryId { "ProprietaryId" };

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

    return party;
}

const ReadRule& documentRule()
{
    static const ReadRule territory { "TerritoryCode" }, proprietaryId { "ProprietaryId" }, comment { "Comment" },
        role { "Role" }, instrument { "InstrumentType" };

    const auto& party = partyRule();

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

// True when the tag name is the rule's ignoring (ASCII) case; the lengths are compared first.
bool isRuleTag (std::string_view tagName, std::string_view ruleTag) noexcept
{
    const auto lower = [] (char c) { return c >= 'A' && c <= 'Z' ? (char) (c + 32) : c; };
    return tagName.size() == ruleTag.size()
        && std::equal (tagName.begin(), tagName.end(), ruleTag.begin(), [&] (char a, char b) { return lower (a) == lower (b); });
}

// Notes the children of the element that its rule does not read, and so on below; the rules
// nest a few levels deep, so the walk does too, whatever the document's depth.
void noteUnreadElements (const XmlNode& element, const ReadRule& rule, bool isRoot, const NoteNotKept& note,
                         const AlreadyWalked* alreadyWalked)
{
    // The rules of the children already met, by their position among the rule's children.
    uint64_t seen = 0;
    jassert (rule.children.size() <= 64);

    // The names are made only for the notes: most documents have none.
    const auto where = [&] (const XmlNode& child) {
        return child.getTagNameWithoutNamespace() + (isRoot ? juce::String() : " in " + element.getTagNameWithoutNamespace());
    };

    for (auto* child : element.getChildIterator())
    {
        if (child->isTextElement())
            continue;

        const ReadRule* childRule = nullptr;

        // The document's sections are found ignoring their prefix and case, as the readers find them.
        if (isRoot)
        {
            const auto name = child->getTagNameWithoutNamespace();

            for (const auto& candidate : rule.children)
                if (name.equalsIgnoreCase (juce::String (candidate.tag.data(), candidate.tag.size())))
                    childRule = &candidate;
        }
        else
        {
            const auto tagName = child->getRawTagName();

            for (const auto& candidate : rule.children)
            {
                if (isRuleTag (tagName, candidate.tag))
                {
                    childRule = &candidate;
                    break;
                }
            }
        }

        if (childRule == nullptr)
        {
            note ("The element " + where (*child) + " is not read");
            continue;
        }

        if (isRoot || childRule->single)
        {
            const auto bit = uint64_t { 1 } << (childRule - rule.children.data());

            if ((seen & bit) != 0)
            {
                note ("Only the first " + where (*child) + " is read");
                continue;
            }

            seen |= bit;
        }

        if (! childRule->children.empty() && (alreadyWalked == nullptr || ! (*alreadyWalked) (*child)))
            noteUnreadElements (*child, *childRule, false, note, alreadyWalked);
    }
}
} // namespace

void XmlDecoder::WalkedParties::add (const juce::String& text)
{
    const auto [entry, added] = textNumbers.try_emplace (text, (uint32_t) texts.size());

    if (added)
        texts.push_back (text);

    notes.emplace_back ((uint32_t) (parties.size() - 1), entry->second);
}

void XmlDecoder::noteUnknownContent (const WalkedParties& walked)
{
    const NoteNotKept note = [this] (const juce::String& what) { noteContentNotKept (what); };

    // The walk meets the parties in the order they were walked; one it does not go into (read
    // by the party reader, but not by this walk's rules) leaves the rest to be walked again.
    size_t next = 0, nextNote = 0;
    const AlreadyWalked alreadyWalked = [&] (const XmlNode& element) {
        if (next == walked.parties.size() || walked.parties[next] != &element)
            return false;

        for (; nextNote < walked.notes.size() && walked.notes[nextNote].first == next; ++nextNote)
            note (walked.texts[walked.notes[nextNote].second]);

        ++next;
        return true;
    };

    noteUnreadElements (*root, documentRule(), true, note, &alreadyWalked);

    if (auto* partyList = getChildByPath (root, "PartyList"))
        noteWhatPartiesLeaveOut (*partyList, note);

    // The sound recording's sub-genre is the album's genre; the project's then goes.
    const auto projectGenre = getTextByPath (root, "ProjectList/Project/Genre/GenreText");
    const auto subGenre = getTextByPath (root, "ResourceList/SoundRecording/Genre/SubGenre");

    if (subGenre.isNotEmpty() && projectGenre.isNotEmpty() && projectGenre != subGenre
        && projectGenre != getTextByPath (root, "ResourceList/SoundRecording/Genre/GenreText"))
        noteContentNotKept ("The GenreText of the Project is not read when the SoundRecording has a SubGenre");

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

    const auto countOf = [this] (const char* path, const char* tag) {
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
    ReferenceLinker linker (participants);
    linker.linkPublisherReferences();

    for (auto& participant : participants)
        linker.linkStudioReferences (participant);
}
} // namespace zarn::rin1p1
