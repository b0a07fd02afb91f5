#pragma once

namespace zarn
{
/**
    One RIN document in memory: the recording (with its album reference, album and union
    sessions), the participant list and the equipment list.

    Copies are further views of the same document, never separate documents.
*/
class Rin : public ValueTreeBackedObject
{
public:
    /** A new default tree, no undo manager. */
    Rin();

    /** Views the given tree (shared) with the undo manager; missing children are created. */
    Rin (juce::ValueTree tree, juce::UndoManager* undoManager);

    /** Shares the other's tree and undo manager. */
    Rin (const Rin& other);

    /** Takes the other's tree over; the other is left with an invalid tree. */
    Rin (Rin&& other);

    /** Refers to the other's tree and undo manager; assigning an object to itself changes nothing. */
    Rin& operator= (const Rin& other);

    /** Takes the other's tree over. */
    Rin& operator= (Rin&& other);

    ~Rin() override;

    /** A new RIN tree holding every property at its default, in the fixed order, and the default children. */
    static juce::ValueTree createDefaultTree();

    /** One view per child of PARTICIPANT_LIST, in child order, sharing the trees. */
    juce::Array<Participant> getParticipants() const;

    /** Replaces the children of PARTICIPANT_LIST by the participants' trees, in array order,
        through the list's undo manager. */
    void setParticipants (const juce::Array<Participant>& participants);

    /** Appends the participant's tree (shared) as the last child of PARTICIPANT_LIST. */
    void addParticipant (const Participant& participant);

    /** One view per child of EQUIPMENT_LIST, in child order. */
    juce::Array<Equipment> getEquipment() const;

    /** Replaces the children of EQUIPMENT_LIST by the items' trees, in array order. */
    void setEquipment (const juce::Array<Equipment>& equipment);

    /** A view of the first participant, in list order, that the filter accepts and whose name
        equals the given name exactly; when none does, a new participant without list items that
        is not part of the document. */
    Participant findParticipant (const juce::String& name, const std::function<bool (const Participant&)>& filter) const;

    Recording recording;

    EntityList<Participant> participantList;
    EntityList<Equipment> equipmentList;

private:
    void bind();
};
} // namespace zarn
