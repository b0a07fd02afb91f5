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
    std::vector<juce::ValueTree> participants;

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
        if (! isCreatedByUs())
            readSessionContributors (*sessionList, participants);
        for (auto& studio : readSession (*sessionList))
            participants.push_back (std::move (studio));
    }

    if (auto* equipmentList = firstSection (*root, "EquipmentList"))
        rin.setEquipment (readEquipmentList (*equipmentList));

    if (auto* fileList = firstSection (*root, "FileList"))
        readFileList (*fileList, recording);

    for (auto& participant : participants)
        participant.getChildWithName (IDs::ROLE_LIST).removeProperty (rolesFromExtrasMarker(), nullptr);

    // Parties of other tools carry no order index; in our files only the artist's and the
    // label's, when they are participants too.
    giveOrderIndexes (participants, ! ours);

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

void XmlDecoder::noteUnknownContent()
{
    static const std::set<juce::String> known { "fileheader", "comment", "partylist", "musicalworklist", "resourcelist",
                                                "projectlist", "sessionlist", "equipmentlist", "filelist" };
    std::set<juce::String> seen;

    for (auto* section : root->getChildIterator())
    {
        if (section->isTextElement())
            continue;

        const auto name = section->getTagNameWithoutNamespace();

        // Sections are found ignoring case, as the readers find them.
        const auto key = name.toLowerCase();

        if (known.count (key) == 0)
            noteContentNotKept ("The element " + name + " is not read");
        else if (! seen.insert (key).second)
            noteContentNotKept ("Only the first " + name + " is read");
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
    std::unordered_map<juce::String, const juce::ValueTree*, TextHash> byReference;

    for (auto& participant : participants)
    {
        byName[participant[IDs::name].toString()].push_back (&participant);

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
