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

    if (auto* partyList = firstSection (*root, "PartyList"))
        participants = readParty (*partyList, recording);

    if (auto* musicalWorkList = firstSection (*root, "MusicalWorkList"))
        readMusicalWork (*musicalWorkList, recording, participants);

    if (auto* resourceList = firstSection (*root, "ResourceList"))
        readSoundRecording (*resourceList, recording, participants);

    if (auto* projectList = firstSection (*root, "ProjectList"))
        readProject (*projectList, recording.albumRef.album);

    if (auto* sessionList = firstSection (*root, "SessionList"))
        participants.addArray (readSession (*sessionList));

    if (auto* equipmentList = firstSection (*root, "EquipmentList"))
        rin.setEquipment (readEquipmentList (*equipmentList));

    if (auto* fileList = firstSection (*root, "FileList"))
        readFileList (*fileList, recording);

    linkReferences (participants);
    sortByOrderIndex (participants);
    rin.setParticipants (participants);
    return rin;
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
