namespace zarn::rin1p1
{
namespace
{
    const juce::XmlElement* firstSection (const juce::XmlElement& root, const char* tag)
    {
        return ValueTreeHelpers::getChildByPath (&root, tag);
    }

    // The participants by name, each list in array order.
    using ParticipantsByName = std::map<juce::String, juce::Array<const Participant*>>;

    const Participant* findReferencedParticipant (const ParticipantsByName& byName, const juce::String& name,
                                                  const juce::String& role)
    {
        auto found = byName.find (name);

        if (found != byName.end())
            for (auto* participant : found->second)
                if (role.isEmpty() || participant->hasRoleWithDetail (role))
                    return participant;

        return nullptr;
    }
} // namespace

XmlDecoder::XmlDecoder (const juce::File& file) : RinXmlDecoderBase (file) {}

XmlDecoder::XmlDecoder (std::unique_ptr<juce::XmlElement> parsedRoot) : RinXmlDecoderBase (std::move (parsedRoot)) {}

Rin XmlDecoder::decode()
{
    Rin rin;

    if (root == nullptr)
        return rin;

    auto& recording = rin.recording;
    juce::Array<Participant> participants;

    if (auto* comment = firstSection (*root, "Comment"))
        readComment (*comment, recording);

    noteUnknownContent();

    const auto labelReference = ValueTreeHelpers::getTextByPath (root.get(), "ProjectList/Project/ProjectLabelReference");

    if (auto* partyList = firstSection (*root, "PartyList"))
        participants = readParty (*partyList, recording, labelReference,
                                  ValueTreeHelpers::getTextByPath (root.get(), "ResourceList/SoundRecording/DisplayArtist/PartyReference"));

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
        participants.addArray (readSession (*sessionList));
    }

    if (auto* equipmentList = firstSection (*root, "EquipmentList"))
        rin.setEquipment (readEquipmentList (*equipmentList));

    if (auto* fileList = firstSection (*root, "FileList"))
        readFileList (*fileList, recording);

    for (auto& participant : participants)
        participant.roleList.tree.removeProperty (rolesFromExtrasMarker(), nullptr);

    if (! isCreatedByUs())
        giveOrderIndexes (participants);

    linkReferences (participants);

    // The participants join the document in order-index order; only their trees move.
    auto& list = rin.participantList;
    list.tree.removeAllChildren (list.undoManager);

    for (auto index : orderByOrderIndex (participants))
        list.add (participants.getReference (index));

    return rin;
}

void XmlDecoder::giveOrderIndexes (juce::Array<Participant>& participants)
{
    // Parties of other tools carry no order index; they follow the others in document order,
    // so that references to them can be linked.
    juce::int64 highest = 0;

    for (auto& participant : participants)
        if (participant.order_index.get().isNotEmpty())
            highest = juce::jmax (highest, Participant::orderIndexValue (participant.order_index.get()));

    for (auto& participant : participants)
        if (participant.order_index.get().isEmpty())
            participant.order_index = juce::String (++highest);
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

        if (auto* parent = ValueTreeHelpers::getChildByPath (root.get(), path))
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

void XmlDecoder::linkReferences (juce::Array<Participant>& participants)
{
    ParticipantsByName byName;

    for (auto& participant : participants)
        byName[participant.name.get()].add (&participant);

    for (auto& participant : participants)
    {
        for (const auto& role : participant.roleList.tree)
        {
            auto studioRef = role.getChildWithName (IDs::STUDIO_REF);
            const auto studioName = studioRef[IDs::name].toString();

            if (studioName.isEmpty())
                continue;

            auto* studio = findReferencedParticipant (byName, studioName, studioRef[IDs::role].toString());

            if (studio != nullptr && studio->order_index.get().isNotEmpty())
                studioRef.setProperty (IDs::order_index, studio->order_index.get(), participant.undoManager);
            else
                ValueTreeHelpers::clearPropertyValues (studioRef);
        }

        for (auto& reference : participant.getPublisherRefs())
        {
            auto* publisher = findReferencedParticipant (byName, reference.name.get(), reference.role.get());

            if (publisher != nullptr && publisher->order_index.get().isNotEmpty())
                reference.order_index = publisher->order_index.get();
            else
                reference.tree.getParent().removeChild (reference.tree, nullptr);
        }
    }
}
} // namespace zarn::rin1p1
