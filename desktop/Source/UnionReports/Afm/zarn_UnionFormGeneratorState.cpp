/*
 * Keeps the form's texts and lists in one tree and binds the members to it, so that editors and
 * listeners see the same values. A single table pairs each property name with its member; the
 * constructor, the default tree and the forced re-read all go through it. Lists are bound to child
 * trees that must exist beforehand, which is why the default tree is created first.
 */
#include "zarn_UnionFormGeneratorState.h"

#include "UnionReports/Shared/zarn_UnionFormIds.h"
#include "UnionReports/Shared/zarn_UnionFormLists.h"

namespace zarn
{
namespace
{
// The properties in tree order, each with the member bound to it.
using TextMember = juce::CachedValue<juce::String> UnionFormGeneratorState::*;

// A new text needs a row here besides its member. Without the row the member would be bound to no
// property, and the default tree would lack it. The table is built on the first call and then
// shared by all states.
const std::vector<std::pair<const juce::Identifier*, TextMember>>& textProperties()
{
    using S = UnionFormGeneratorState;
    static const std::vector<std::pair<const juce::Identifier*, TextMember>> properties {
        { &UnionIds::form_type, &S::form_type },
        { &UnionIds::release_name, &S::release_name },
        { &UnionIds::rpno, &S::rpno },
        { &UnionIds::afm_local_no, &S::afm_local_no },
        { &UnionIds::date, &S::date },
        { &UnionIds::record_co, &S::record_co },
        { &UnionIds::label, &S::label },
        { &UnionIds::record_co_label_rep, &S::record_co_label_rep },
        { &UnionIds::record_co_address_1, &S::record_co_address_1 },
        { &UnionIds::record_co_address_2, &S::record_co_address_2 },
        { &UnionIds::record_co_rep_phone, &S::record_co_rep_phone },
        { &IDs::recording_date, &S::recording_date },
        { &UnionIds::recording_studio, &S::recording_studio },
        { &IDs::city, &S::city },
        { &IDs::state, &S::state },
        { &UnionIds::music_prod_co_name, &S::music_prod_co_name },
        { &UnionIds::production_type, &S::production_type },
        { &UnionIds::payment_type, &S::payment_type },
        { &UnionIds::original_report_form_no, &S::original_report_form_no },
        { &UnionIds::original_recording_date, &S::original_recording_date },
        { &UnionIds::name_of_artist_or_group, &S::name_of_artist_or_group },
        { &UnionIds::producer_name, &S::producer_name },
        { &UnionIds::producer_address, &S::producer_address },
        { &UnionIds::industry_project_no, &S::industry_project_no },
        { &UnionIds::memo, &S::memo },
    };
    return properties;
}
} // namespace

UnionFormGeneratorState::UnionFormGeneratorState()
    : ValueTreeBackedObject (createDefaultTree(), nullptr),
      rinFiles (UnionFormLists::getList (tree, IDs::RIN_FILE_LIST), nullptr),
      recordings (UnionFormLists::getList (tree, UnionIds::RECORDING_LIST), nullptr),
      sessionTimes (UnionFormLists::getList (tree, UnionIds::SESSION_TIME_LIST), nullptr),
      professionals (UnionFormLists::getList (tree, UnionIds::PROFESSIONAL_LIST), nullptr)
{
    for (const auto& [name, member] : textProperties())
        (this->*member).referTo (tree, *name, undoManager);

    sessionTimes.addDefaultIfEmpty();
}

UnionFormGeneratorState::~UnionFormGeneratorState() = default;

juce::ValueTree UnionFormGeneratorState::createDefaultTree()
{
    juce::ValueTree newTree (UnionIds::UNION_FORM);

    // Each property is written even though it is empty, so a new tree has them all present and in
    // table order.
    for (const auto& property : textProperties())
        newTree.setProperty (*property.first, juce::String(), nullptr);

    UnionFormLists::appendEmptyLists (newTree);
    return newTree;
}

void UnionFormGeneratorState::fillFromRecording (const Recording& recording)
{
    // These assignments go through the bound members into the tree, so its listeners hear of each
    // change. Empty values in the recording overwrite what was there.
    name_of_artist_or_group = recording.artist_name.get();
    release_name = recording.albumRef.album.album_title.get();
    record_co = recording.record_label.get();
}

void UnionFormGeneratorState::resetToDefaults()
{
    UnionFormLists::resetForm (tree, createDefaultTree(), undoManager);
    // The default tree has empty lists, so the one empty session time has to be added again after
    // each reset.
    sessionTimes.addDefaultIfEmpty();
}

void UnionFormGeneratorState::forceUpdateOfCachedValues()
{
    for (const auto& property : textProperties())
        (this->*property.second).forceUpdateOfCachedValue();
}

juce::Array<UnionProfessional> UnionFormGeneratorState::getProfessionalsWithAddress() const
{
    juce::Array<UnionProfessional> result;

    // One empty field leaves the musician out. Only the length is tested, so a field holding a
    // single space counts as filled.
    for (const auto& professional : professionals.getAll())
        if (professional.employees_name.get().isNotEmpty() && professional.home_address.get().isNotEmpty()
            && professional.city.get().isNotEmpty() && professional.state.get().isNotEmpty())
            result.add (professional);

    return result;
}

juce::Array<UnionProfessional> UnionFormGeneratorState::getProfessionalsWithSsn() const
{
    juce::Array<UnionProfessional> result;

    for (const auto& professional : professionals.getAll())
        if (professional.social_security_number.get().length() >= 4)
            result.add (professional);

    return result;
}
} // namespace zarn
