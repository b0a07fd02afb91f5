/*
 * Keeps the whole form in one tree. The constructor builds the default tree, opens an array on
 * each of its four lists and binds a cached value to each property, so editors bound to the tree
 * and this object see the same data. Filling and resetting work on that tree, and toJson extends
 * the stored properties with the lists, the recording type's key and the hours.
 */
#include "zarn_SagFormGeneratorState.h"

#include "UnionReports/Shared/zarn_FormValueTables.h"
#include "UnionReports/Shared/zarn_UnionFormIds.h"
#include "UnionReports/Shared/zarn_UnionFormLists.h"

namespace zarn
{
namespace
{
// Names the properties that start as empty text; recording_type is a number and is set separately.
// A new text property needs an entry here and a referTo in the constructor. The array is built on
// first use, so it does not depend on the initialisation order of identifiers defined elsewhere.
const juce::Array<juce::Identifier>& textProperties()
{
    static const juce::Array<juce::Identifier> names {
        IDs::artist_name, UnionIds::release_name, UnionIds::job_number, IDs::record_label,
        UnionIds::record_co, UnionIds::record_co_address, UnionIds::record_co_city,
        UnionIds::record_co_state, UnionIds::record_co_post_code, UnionIds::recording_studio,
        IDs::recording_date, UnionIds::producer, UnionIds::producer_address, UnionIds::producer_phone
    };
    return names;
}
} // namespace

// The base is initialised first, so the tree and its empty lists already exist when the arrays
// look them up.
SagFormGeneratorState::SagFormGeneratorState()
    : ValueTreeBackedObject (createDefaultTree(), nullptr),
      rinFiles (UnionFormLists::getList (tree, IDs::RIN_FILE_LIST), nullptr),
      recordings (UnionFormLists::getList (tree, UnionIds::RECORDING_LIST), nullptr),
      sessionTimes (UnionFormLists::getList (tree, UnionIds::SESSION_TIME_LIST), nullptr),
      professionals (UnionFormLists::getList (tree, UnionIds::PROFESSIONAL_LIST), nullptr)
{
    artist_name.referTo (tree, IDs::artist_name, undoManager);
    release_name.referTo (tree, UnionIds::release_name, undoManager);
    job_number.referTo (tree, UnionIds::job_number, undoManager);
    record_label.referTo (tree, IDs::record_label, undoManager);
    record_co.referTo (tree, UnionIds::record_co, undoManager);
    record_co_address.referTo (tree, UnionIds::record_co_address, undoManager);
    record_co_city.referTo (tree, UnionIds::record_co_city, undoManager);
    record_co_state.referTo (tree, UnionIds::record_co_state, undoManager);
    record_co_post_code.referTo (tree, UnionIds::record_co_post_code, undoManager);
    recording_studio.referTo (tree, UnionIds::recording_studio, undoManager);
    recording_date.referTo (tree, IDs::recording_date, undoManager);
    producer.referTo (tree, UnionIds::producer, undoManager);
    producer_address.referTo (tree, UnionIds::producer_address, undoManager);
    producer_phone.referTo (tree, UnionIds::producer_phone, undoManager);
    // The default of 0 stands for no type chosen, which toJson tests for.
    recording_type.referTo (tree, UnionIds::recording_type, undoManager, 0);

    sessionTimes.addDefaultIfEmpty();
}

SagFormGeneratorState::~SagFormGeneratorState() = default;

juce::ValueTree SagFormGeneratorState::createDefaultTree()
{
    juce::ValueTree newTree (UnionIds::SAG_FORM);

    for (const auto& name : textProperties())
        newTree.setProperty (name, juce::String(), nullptr);

    newTree.setProperty (UnionIds::recording_type, 0, nullptr);
    UnionFormLists::appendEmptyLists (newTree);
    return newTree;
}

void SagFormGeneratorState::fillFromRecording (const Recording& recording)
{
    // Each assignment writes through to the tree and so reaches its listeners. The label of the
    // recording goes into record_co; the form's own record_label is left untouched.
    artist_name = recording.artist_name.get();
    release_name = recording.albumRef.album.album_title.get();
    record_co = recording.record_label.get();
}

void SagFormGeneratorState::resetToDefaults()
{
    UnionFormLists::resetForm (tree, createDefaultTree(), undoManager);
    // The default tree has only empty lists, so the one empty session time has to be added after
    // the reset, as in the constructor.
    sessionTimes.addDefaultIfEmpty();
}

juce::Array<SagProfessional> SagFormGeneratorState::getProfessionalsWithAddress() const
{
    juce::Array<SagProfessional> result;

    // The post code is not required here, so a professional without one is still included.
    for (const auto& professional : professionals.getAll())
        if (professional.name.get().isNotEmpty() && professional.address.get().isNotEmpty()
            && professional.city.get().isNotEmpty() && professional.state.get().isNotEmpty())
            result.add (professional);

    return result;
}

juce::Array<SagProfessional> SagFormGeneratorState::getProfessionalsWithSsn() const
{
    juce::Array<SagProfessional> result;

    for (const auto& professional : professionals.getAll())
        if (professional.ssn.get().length() > 3)
            result.add (professional);

    return result;
}

juce::var SagFormGeneratorState::toJson() const
{
    auto json = ValueTreeBackedObject::toJson();
    auto* object = json.getDynamicObject();

    object->setProperty (UnionIds::recordings, UnionFormLists::toJsonArray (recordings.getAll()));
    object->setProperty (UnionIds::session_times, sessionTimesToJson (sessionTimes));
    object->setProperty (UnionIds::professionals, UnionFormLists::toJsonArray (professionals.getAll()));

    const int typeId = recording_type.get();
    // The entry is looked up only for a chosen type; otherwise the number 0 is sent instead of a
    // key.
    object->setProperty (UnionIds::recording_type, typeId != 0 ? juce::var (sagRecordingTypeEntry (typeId).key) : juce::var (0));

    // The property is left out altogether when there is no text for the hours.
    if (const auto hours = hoursOfEmploymentText (sessionTimes); hours.isNotEmpty())
        object->setProperty (UnionIds::hours_of_employment, hours);

    // Runs last, once everything has been added, so that void values are replaced in the finished
    // object.
    JsonHelpers::setLeafProperties (json, juce::String());
    return json;
}
} // namespace zarn
