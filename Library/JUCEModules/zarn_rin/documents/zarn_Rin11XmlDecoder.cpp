/*
 * Fills a Rin from the parsed XML one section at a time, skipping absent sections. The
 * participants read from the party list are handed to the musical work and sound recording
 * readers, and the session entries join them later. Once the array is complete, linkReferences
 * resolves the names in studio and publisher references to order indexes, and the sorted array is
 * stored in the Rin.
 */
namespace zarn::rin1p1
{
namespace
{
    const juce::XmlElement* firstSection (const juce::XmlElement& root, const char* tag)
    {
        return ValueTreeHelpers::getChildByPath (&root, tag);
    }

    const Participant* findReferencedParticipant (const juce::Array<Participant>& participants,
                                                  const juce::String& name, const juce::String& role)
    {
        // An empty role matches on the name alone; the first match in array order wins.
        for (auto& participant : participants)
            if (participant.name.get() == name && (role.isEmpty() || participant.hasRoleWithDetail (role)))
                return &participant;

        return nullptr;
    }
} // namespace

XmlDecoder::XmlDecoder (const juce::File& file) : RinXmlDecoderBase (file) {}

Rin XmlDecoder::decode()
{
    Rin rin;

    // The base leaves root null when the file is missing or does not parse, so the caller then
    // gets a default Rin rather than an error.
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

    // Linking waits until the session entries are in the array, and comes before the sort because
    // the first match wins: sorting earlier could select the other of two participants with the
    // same name.
    linkReferences (participants);
    sortParticipantsByOrderIndex (participants);
    rin.setParticipants (participants);
    return rin;
}

void XmlDecoder::linkReferences (juce::Array<Participant>& participants)
{
    for (auto& participant : participants)
    {
        for (auto& role : participant.getRoles())
        {
            // This is a further view of the role's studio reference, so the index set below lands
            // in the participant's tree.
            auto studioRef = role.studioRef;

            if (studioRef.name.get().isEmpty())
                continue;

            auto* studio = findReferencedParticipant (participants, studioRef.name.get(), studioRef.role.get());

            if (studio != nullptr && studio->order_index.get().isNotEmpty())
                studioRef.order_index = studio->order_index.get();
            else
                ValueTreeHelpers::clearPropertyValues (studioRef.tree);
        }

        // The loop walks a separate array of views, so removing a reference's tree below does not
        // shift it. An unmatched publisher reference leaves the list, whereas an unmatched studio
        // reference stays with its values cleared.
        for (auto& reference : participant.getPublisherRefs())
        {
            auto* publisher = findReferencedParticipant (participants, reference.name.get(), reference.role.get());

            if (publisher != nullptr && publisher->order_index.get().isNotEmpty())
                reference.order_index = publisher->order_index.get();
            else
                reference.tree.getParent().removeChild (reference.tree, nullptr);
        }
    }
}
} // namespace zarn::rin1p1
