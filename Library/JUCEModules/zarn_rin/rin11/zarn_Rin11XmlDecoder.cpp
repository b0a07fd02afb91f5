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

    const auto labelReference = getTextByPath (root, "ProjectList/Project/ProjectLabelReference");

    if (auto* partyList = firstSection (*root, "PartyList"))
        participants = readParty (*partyList, recording, labelReference,
                                  getTextByPath (root, "ResourceList/SoundRecording/DisplayArtist/PartyReference"));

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

    if (! isCreatedByUs())
        giveOrderIndexes (participants);

    linkReferences (participants);

    // The participants join the document in order-index order.
    auto& list = rin.participantList;
    list.tree.removeAllChildren (list.undoManager);

    for (auto index : orderByOrderIndex (participants))
        list.tree.appendChild (participants[(size_t) index], list.undoManager);

    return rin;
}

void XmlDecoder::giveOrderIndexes (std::vector<juce::ValueTree>& participants)
{
    // Parties of other tools carry no order index; they follow the others in document order,
    // so that references to them can be linked.
    juce::int64 highest = 0;

    for (auto& participant : participants)
        if (const auto orderIndex = participant[IDs::order_index].toString(); orderIndex.isNotEmpty())
            highest = juce::jmax (highest, Participant::orderIndexValue (orderIndex));

    for (auto& participant : participants)
        if (participant[IDs::order_index].toString().isEmpty())
            participant.setProperty (IDs::order_index, juce::String (++highest), nullptr);
}

void XmlDecoder::noteUnknownContent()
{
    static const juce::StringArray known { "FileHeader", "Comment", "PartyList", "MusicalWorkList", "ResourceList",
                                           "ProjectList", "SessionList", "EquipmentList", "FileList" };
    juce::StringArray seen;

    for (auto* section : root->getChildIterator())
    {
        if (section->isTextElement())
            continue;

        const auto name = section->getTagNameWithoutNamespace();

        // Sections are found ignoring case, as the readers find them.
        if (! known.contains (name, true))
            noteContentNotKept ("The element " + name + " is not read");
        else if (seen.contains (name, true))
            noteContentNotKept ("Only the first " + name + " is read");

        seen.add (name);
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

    for (auto& participant : participants)
        byName[participant[IDs::name].toString()].push_back (&participant);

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
            const auto orderIndex = findReferencedOrderIndex (byName, reference[IDs::name].toString(), reference[IDs::role].toString());

            if (orderIndex.isNotEmpty())
                reference.setProperty (IDs::order_index, orderIndex, nullptr);
            else
                references.removeChild (i, nullptr);
        }
    }
}
} // namespace zarn::rin1p1
