#pragma once

#include "UnionReports/Shared/zarn_SessionTimeInfo.h"
#include "zarn_SagProfessional.h"
#include "zarn_SagRecording.h"

namespace zarn
{
/**
    The whole SAG-AFTRA session report (SAG_FORM): fifteen header properties and four lists
    (loaded RIN files, recordings, session times, professionals). Editors bind to the tree; the
    request body is toJson. A new form holds one empty session time.
*/
class SagFormGeneratorState : public ValueTreeBackedObject
{
public:
    /** A new default form, no undo manager. */
    SagFormGeneratorState();
    ~SagFormGeneratorState() override;

    /** A new SAG_FORM tree: the fifteen properties at their defaults and the four empty lists. */
    static juce::ValueTree createDefaultTree();

    /** Takes the artist, the album title and the record label (as record company) of the
        recording. */
    void fillFromRecording (const Recording& recording);

    /** Puts every property back to its default, empties the four lists and adds one empty
        session time. */
    void resetToDefaults();

    /** The professionals whose name, address, city and state are all filled. */
    juce::Array<SagProfessional> getProfessionalsWithAddress() const;

    /** The professionals whose ssn has more than three characters. */
    juce::Array<SagProfessional> getProfessionalsWithSsn() const;

    /** The "sag_form" object of the report request: the properties as stored ("recording_type"
        as its key once chosen), then "recordings", "session_times", "professionals" and, when
        some session time is complete, "hours_of_employment". Void values become "". */
    juce::var toJson() const override;

    juce::CachedValue<juce::String> artist_name;
    juce::CachedValue<juce::String> release_name;
    juce::CachedValue<juce::String> job_number;
    juce::CachedValue<juce::String> record_label;
    juce::CachedValue<juce::String> record_co;
    juce::CachedValue<juce::String> record_co_address;
    juce::CachedValue<juce::String> record_co_city;
    juce::CachedValue<juce::String> record_co_state;
    juce::CachedValue<juce::String> record_co_post_code;
    juce::CachedValue<juce::String> recording_studio;
    juce::CachedValue<juce::String> recording_date;
    juce::CachedValue<juce::String> producer;
    juce::CachedValue<juce::String> producer_address;
    juce::CachedValue<juce::String> producer_phone;
    juce::CachedValue<int> recording_type;

    ValueTreeObjectArray<RinFile> rinFiles;
    ValueTreeObjectArray<SagRecording> recordings;
    ValueTreeObjectArray<SessionTimeInfo> sessionTimes;
    ValueTreeObjectArray<SagProfessional> professionals;

private:
    JUCE_DECLARE_NON_COPYABLE (SagFormGeneratorState)
};
} // namespace zarn
