/*
 * Ties a whole RIN document together: one root tree with a recording and two lists, each viewed
 * through a member object. bind() points those members at the root's children, and the participant
 * and equipment methods then pass through to the lists. The recording's union sessions live
 * outside the tree, so they are handed along with the recording object whenever a document is
 * copied, moved or rebound.
 */
namespace zarn
{
Rin::Rin()
    : ValueTreeBackedObject (createDefaultTree(), nullptr)
{
    bind();
}

Rin::Rin (juce::ValueTree treeToUse, juce::UndoManager* undoManagerToUse)
    : ValueTreeBackedObject (std::move (treeToUse), undoManagerToUse)
{
    bind();
}

// recording is copied here for the sake of its union sessions, since bind() rebuilds the rest from
// the shared tree. The two lists need no copying, as bind() attaches them to the same list
// children.
Rin::Rin (const Rin& other)
    : ValueTreeBackedObject (other), recording (other.recording)
{
    bind();
}

Rin::Rin (Rin&& other)
    : ValueTreeBackedObject (std::move (other)), recording (std::move (other.recording))
{
    bind();
}

Rin& Rin::operator= (const Rin& other)
{
    if (this != &other)
    {
        // This has to come before bind(), which keeps the sessions it finds in recording while
        // replacing the recording's tree view.
        recording = other.recording;
        ValueTreeBackedObject::operator= (other);
        bind();
    }

    return *this;
}

Rin& Rin::operator= (Rin&& other)
{
    if (this != &other)
    {
        recording = std::move (other.recording);
        ValueTreeBackedObject::operator= (other);
        bind();
    }

    return *this;
}

Rin::~Rin()
{
    // Dropping a tree tells every tree below each of its children that its parent changed, so
    // dropping the list with the document walks every participant's tree once more before
    // freeing it. A document nobody else can see gives its participants up one by one instead.
    if (tree.getReferenceCount() == 1 && participantList.tree.getReferenceCount() == 2)
        participantList.tree.removeAllChildren (nullptr);
}

juce::ValueTree Rin::createDefaultTree()
{
    juce::ValueTree newTree (IDs::RIN);
    newTree.appendChild (Recording::createDefaultTree(), nullptr);
    newTree.appendChild (juce::ValueTree (IDs::PARTICIPANT_LIST), nullptr);
    newTree.appendChild (juce::ValueTree (IDs::EQUIPMENT_LIST), nullptr);
    return newTree;
}

void Rin::bind()
{
    // A Recording built from a tree starts with no union sessions. With two sessions in the list,
    // the assignment below would leave none, so they are set aside first and put back afterwards.
    auto sessions = std::move (recording.unionSessions);
    recording = Recording (getOrCreateEntityChild<Recording> (tree, IDs::RECORDING, undoManager), undoManager);
    recording.unionSessions = std::move (sessions);
    participantList.bind (tree, IDs::PARTICIPANT_LIST, undoManager);
    equipmentList.bind (tree, IDs::EQUIPMENT_LIST, undoManager);
}

juce::Array<Participant> Rin::getParticipants() const
{
    return participantList.getItems();
}

void Rin::setParticipants (const juce::Array<Participant>& participants)
{
    participantList.setItems (participants);
}

void Rin::addParticipant (const Participant& participant)
{
    participantList.add (participant);
}

juce::Array<Equipment> Rin::getEquipment() const
{
    return equipmentList.getItems();
}

void Rin::setEquipment (const juce::Array<Equipment>& equipment)
{
    equipmentList.setItems (equipment);
}

Participant Rin::findParticipant (const juce::String& nameToFind, const std::function<bool (const Participant&)>& filter) const
{
    // The filter runs before the name test, so it is called for each participant up to the match,
    // whatever the name. If two share a name and the filter rejects the first, the second is
    // returned.
    for (const auto& participant : getParticipants())
        if ((filter == nullptr || filter (participant)) && participant.name.get() == nameToFind)
            return participant;

    return Participant();
}

} // namespace zarn
