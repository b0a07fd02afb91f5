#include "zarn_ParticipantListOperations.h"

#include <map>
#include <optional>

namespace ParticipantListOperations
{
namespace
{
namespace IDs = zarn::IDs;

juce::Array<zarn::Participant> participantsOf (const juce::ValueTree& list)
{
    juce::Array<zarn::Participant> participants;

    for (auto child : list)
        if (child.hasType (IDs::PARTICIPANT))
            participants.add (zarn::Participant (child, nullptr));

    return participants;
}

// One past the list's highest order index (and never below its length), so that a participant
// appended with it takes no number already in use.
juce::int64 nextOrderIndex (const juce::Array<zarn::Participant>& participants)
{
    auto highest = (juce::int64) participants.size();

    for (const auto& participant : participants)
        highest = juce::jmax (highest, zarn::Participant::orderIndexValue (participant.order_index.get()));

    return highest + 1;
}

// The new order index of a referenced participant, or none when the reference has to go.
using Resolver = std::function<std::optional<juce::String> (const juce::String& orderIndex, const juce::String& name)>;

// Points the participant's studio and publisher references through resolve. A studio
// reference that resolves to nothing is emptied and a publisher reference removed, as reading a
// file does with references it cannot link; references that name nobody stay as they are.
void relinkReferences (zarn::Participant& participant, const Resolver& resolveStudio, const Resolver& resolvePublisher)
{
    const auto isEmpty = [] (const juce::ValueTree& reference) {
        return reference[IDs::order_index].toString().isEmpty() && reference[IDs::name].toString().isEmpty();
    };

    for (auto role : participant.roleList.tree)
    {
        auto studioRef = role.getChildWithName (IDs::STUDIO_REF);

        if (! studioRef.isValid() || isEmpty (studioRef))
            continue;

        if (const auto orderIndex = resolveStudio (studioRef[IDs::order_index], studioRef[IDs::name]))
            studioRef.setProperty (IDs::order_index, *orderIndex, nullptr);
        else
            zarn::ValueTreeHelpers::clearPropertyValues (studioRef);
    }

    auto& publisherRefs = participant.publisherRefList.tree;

    for (int i = publisherRefs.getNumChildren(); --i >= 0;)
    {
        auto reference = publisherRefs.getChild (i);

        if (isEmpty (reference))
            continue;

        if (const auto orderIndex = resolvePublisher (reference[IDs::order_index], reference[IDs::name]))
            reference.setProperty (IDs::order_index, *orderIndex, nullptr);
        else
            publisherRefs.removeChild (i, nullptr);
    }
}

// The new numbers of the imported participants by their old ones. Where several imported
// participants shared an old number, the reference's name decides between them.
class Renumbering
{
public:
    void add (const juce::String& oldIndex, const juce::String& name, const juce::String& newIndex)
    {
        if (oldIndex.isNotEmpty())
            byOldIndex[oldIndex].push_back ({ name, newIndex });
    }

    std::optional<juce::String> find (const juce::String& oldIndex, const juce::String& name) const
    {
        const auto found = byOldIndex.find (oldIndex);

        if (found == byOldIndex.end())
            return std::nullopt;

        if (found->second.size() == 1)
            return found->second.front().second;

        for (const auto& [candidateName, newIndex] : found->second)
            if (candidateName == name)
                return newIndex;

        return std::nullopt;
    }

    // Renumbers a reference of an imported participant; one without a number is left alone.
    Resolver resolver() const
    {
        return [this] (const juce::String& oldIndex, const juce::String& name) -> std::optional<juce::String> {
            if (oldIndex.isEmpty())
                return oldIndex;

            return find (oldIndex, name);
        };
    }

private:
    std::map<juce::String, std::vector<std::pair<juce::String, juce::String>>> byOldIndex;
};

// Links a reference of a participant copied into another document to the first participant of
// that name there: a studio for a studio reference, any other for a publisher reference.
Resolver resolveByNameIn (const juce::Array<zarn::Participant>& targets, bool studios)
{
    return [&targets, studios] (const juce::String&, const juce::String& name) -> std::optional<juce::String> {
        for (const auto& target : targets)
            if (target.name.get() == name && target.isStudio() == studios && target.order_index.get().isNotEmpty())
                return target.order_index.get();

        return std::nullopt;
    };
}
} // namespace

int findMatchingParticipant (const juce::Array<zarn::Participant>& existing, const zarn::Participant& participant)
{
    const auto name = participant.name.get();

    // Nobody is recognised by a missing name: two unnamed entries are not known to be one person.
    if (name.isEmpty())
        return -1;

    const auto conflicts = [] (const juce::String& a, const juce::String& b) { return a.isNotEmpty() && b.isNotEmpty() && a != b; };

    for (int i = 0; i < existing.size(); ++i)
    {
        const auto& candidate = existing.getReference (i);

        if (candidate.name.get() == name && ! conflicts (candidate.legal_name.get(), participant.legal_name.get())
            && ! conflicts (candidate.isni.get(), participant.isni.get())
            && ! conflicts (candidate.ipn.get(), participant.ipn.get()))
            return i;
    }

    return -1;
}

void mergeParticipants (juce::ValueTree importedList, juce::ValueTree targetList)
{
    if (! importedList.isValid() || ! targetList.isValid() || importedList == targetList)
        return;

    const auto existing = participantsOf (targetList);
    auto imported = participantsOf (importedList);

    for (auto& participant : imported)
        importedList.removeChild (participant.tree, nullptr);

    // Every imported participant gets its final number first (a match's, or the next free one
    // in the target), so that the references between them can follow.
    auto next = nextOrderIndex (existing);
    std::vector<int> matches;
    Renumbering renumbering;

    for (auto& participant : imported)
    {
        const auto match = findMatchingParticipant (existing, participant);
        const auto newIndex = match >= 0 ? existing.getReference (match).order_index.get() : juce::String (next++);
        matches.push_back (match);
        renumbering.add (participant.order_index.get(), participant.name.get(), newIndex);
        participant.order_index = newIndex;
    }

    for (auto& participant : imported)
        relinkReferences (participant, renumbering.resolver(), renumbering.resolver());

    for (size_t i = 0; i < matches.size(); ++i)
    {
        auto& participant = imported.getReference ((int) i);

        if (matches[i] >= 0)
            existing[matches[i]].copyFrom (participant);
        else
            targetList.appendChild (participant.tree, nullptr);
    }
}

bool importParticipantsFromRinFile (const juce::File& file, juce::ValueTree targetList)
{
    auto loaded = zarn::loadRinFile (file);

    if (! loaded.loaded)
        return false;

    mergeParticipants (loaded.rin.participantList.tree, targetList);
    return true;
}

juce::Result addToAllLoadedRins (const juce::ValueTree& participant, const juce::ValueTree& rinFileList, const ListedFileWrite& writeFile)
{
    const zarn::Participant original (participant, nullptr);

    for (auto entry : rinFileList)
    {
        const auto path = entry[IDs::path].toString();

        // A file that does not load is never written: the copy would replace what it holds.
        if (! juce::File::isAbsolutePath (path))
            continue;

        const auto addCopy = [&participant, &original, file = juce::File (path)] {
            auto loaded = zarn::loadRinFile (file);

            if (! loaded.loaded)
                return juce::Result::ok();

            const auto targets = loaded.rin.getParticipants();

            if (findMatchingParticipant (targets, original) >= 0)
                return juce::Result::ok();

            zarn::Participant copy (participant.createCopy(), nullptr);
            copy.order_index = juce::String (nextOrderIndex (targets));
            relinkReferences (copy, resolveByNameIn (targets, true), resolveByNameIn (targets, false));
            loaded.rin.addParticipant (copy);
            return zarn::saveRinFile (loaded.rin, file);
        };

        const auto saved = writeFile != nullptr ? writeFile (path, addCopy) : addCopy();

        if (saved.failed())
            return saved;
    }

    return juce::Result::ok();
}
} // namespace ParticipantListOperations
