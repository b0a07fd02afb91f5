/*
 * Holds one performer as a value tree and exposes its properties through cached values that read
 * and write that tree. The constructors end in a bound state, and assignment binds again, because
 * a cached value knows only the tree it was last referred to. Rows for the same person can then be
 * found with isSamePerson(), combined with mergeFrom() and exported with toJson(), which changes
 * only the exported copy.
 */
#include "zarn_SagProfessional.h"

#include "UnionReports/Shared/zarn_ParticipantRules.h"
#include "UnionReports/Shared/zarn_UnionFormIds.h"
#include "UnionReports/Shared/zarn_UnionJsonValues.h"

namespace zarn
{
SagProfessional::SagProfessional()
    : ValueTreeBackedObject (createDefaultTree(), nullptr)
{
    bind();
}

SagProfessional::SagProfessional (juce::ValueTree treeToUse, juce::UndoManager* undoManagerToUse)
    : ValueTreeBackedObject (std::move (treeToUse), undoManagerToUse)
{
    bind();
}

SagProfessional::SagProfessional (const Participant& participant)
    : SagProfessional()
{
    name = participant.legal_name.get().isNotEmpty() ? participant.legal_name.get() : participant.name.get();
    // The comparison is exact and case-sensitive: "yes" or an empty text gives false.
    is_featured = participant.is_featured.get() == "Yes";
    address = joinStreetAddress (participant);
    city = participant.city.get();
    state = participant.state.get();
    post_code = participant.post_code.get();
    ssn = participant.ssn.get();
}

SagProfessional::SagProfessional (const SagProfessional& other)
    : ValueTreeBackedObject (other)
{
    bind();
}

// The base is copied, not moved, since a named parameter is an lvalue; the source therefore keeps
// its tree.
SagProfessional::SagProfessional (SagProfessional&& other)
    : ValueTreeBackedObject (other)
{
    bind();
}

SagProfessional& SagProfessional::operator= (const SagProfessional& other)
{
    if (this != &other)
    {
        ValueTreeBackedObject::operator= (other);
        // After the base assignment the cached values still refer to the previous tree, so without
        // this they would read and write the old row.
        bind();
    }

    return *this;
}

SagProfessional::~SagProfessional() = default;

juce::ValueTree SagProfessional::createDefaultTree()
{
    juce::ValueTree newTree (UnionIds::SAG_PROFESSIONAL);
    newTree.setProperty (IDs::name, juce::String(), nullptr);
    newTree.setProperty (IDs::is_featured, false, nullptr);
    newTree.setProperty (UnionIds::address, juce::String(), nullptr);
    newTree.setProperty (IDs::city, juce::String(), nullptr);
    newTree.setProperty (IDs::state, juce::String(), nullptr);
    newTree.setProperty (IDs::post_code, juce::String(), nullptr);
    newTree.setProperty (IDs::ssn, juce::String(), nullptr);
    newTree.setProperty (UnionIds::recording_ids, juce::String(), nullptr);
    return newTree;
}

void SagProfessional::bind()
{
    name.referTo (tree, IDs::name, undoManager);
    is_featured.referTo (tree, IDs::is_featured, undoManager, false);
    address.referTo (tree, UnionIds::address, undoManager);
    city.referTo (tree, IDs::city, undoManager);
    state.referTo (tree, IDs::state, undoManager);
    post_code.referTo (tree, IDs::post_code, undoManager);
    ssn.referTo (tree, IDs::ssn, undoManager);
    recording_ids.referTo (tree, UnionIds::recording_ids, undoManager);
}

bool SagProfessional::isSamePerson (const SagProfessional& other) const
{
    return name.get() == other.name.get()
        && ! areConflicting (address.get(), other.address.get())
        && ! areConflicting (ssn.get(), other.ssn.get());
}

void SagProfessional::mergeFrom (const SagProfessional& other)
{
    // Both values must be read before the copy, which writes into this same tree. With "02" here
    // and "21" in the other row, the result is "021": the digit 2 is not repeated and the own
    // order comes first.
    const auto ownIds = recording_ids.get();
    const auto featured = is_featured.get();

    ValueTreeHelpers::copyNonEmptyProperties (other.tree, tree, undoManager);

    // A flag that reads false counts as unset to the copy; the row's own flag stays.
    is_featured = featured;
    recording_ids = UnionJsonValues::appendMissingCharacters (ownIds, other.recording_ids.get());
}

juce::var SagProfessional::toJson() const
{
    auto json = ValueTreeBackedObject::toJson();

    if (auto* object = json.getDynamicObject())
    {
        // The object is shared by reference with json, so replacing its properties here changes
        // the value returned below.
        object->setProperty (IDs::ssn, UnionJsonValues::maskSsn (ssn.get()));
        object->setProperty (UnionIds::recording_ids, UnionJsonValues::digitsToArray (recording_ids.get()));
    }

    return json;
}
} // namespace zarn
