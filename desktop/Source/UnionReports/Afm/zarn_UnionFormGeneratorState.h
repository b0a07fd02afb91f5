#pragma once

#include "UnionReports/Shared/zarn_SessionTimeInfo.h"
#include "zarn_UnionProfessional.h"
#include "zarn_UnionRecording.h"

namespace zarn
{
/**
    The whole AFM B4/B9 union form (UNION_FORM): twenty-five text properties and four lists
    (loaded RIN files, recordings, session times, musicians). Editors bind to the tree; the
    request body is makeUnionFormJson. A new form holds one empty session time.
*/
class UnionFormGeneratorState : public ValueTreeBackedObject
{
public:
    /** A new default form, no undo manager, report kind -1. */
    UnionFormGeneratorState();
    ~UnionFormGeneratorState() override;

    /** A new UNION_FORM tree: the twenty-five properties empty and the four empty lists. */
    static juce::ValueTree createDefaultTree();

    /** Takes the artist (as name of artist or group), the album title and the record label (as
        record company) of the recording. */
    void fillFromRecording (const Recording& recording);

    /** Puts every property back to empty, empties the four lists and adds one empty session
        time. The report kind stays. */
    void resetToDefaults();

    /** The musicians whose name, home address, city and state are all filled, in list order. */
    juce::Array<UnionProfessional> getProfessionalsWithAddress() const;

    /** The musicians whose social_security_number has at least four characters, in list order. */
    juce::Array<UnionProfessional> getProfessionalsWithSsn() const;

    /** Reads the twenty-five texts again from the tree, so a reader sees changes made through
        the tree before the cached values heard of them. */
    void forceUpdateOfCachedValues();

    /** The report kind of the page: 18 for B4, 19 for B9, -1 until the page sets it. */
    int reportTypeId = -1;

    juce::CachedValue<juce::String> form_type;
    juce::CachedValue<juce::String> release_name;
    juce::CachedValue<juce::String> rpno;
    juce::CachedValue<juce::String> afm_local_no;
    juce::CachedValue<juce::String> date;
    juce::CachedValue<juce::String> record_co;
    juce::CachedValue<juce::String> label;
    juce::CachedValue<juce::String> record_co_label_rep;
    juce::CachedValue<juce::String> record_co_address_1;
    juce::CachedValue<juce::String> record_co_address_2;
    juce::CachedValue<juce::String> record_co_rep_phone;
    juce::CachedValue<juce::String> recording_date;
    juce::CachedValue<juce::String> recording_studio;
    juce::CachedValue<juce::String> city;
    juce::CachedValue<juce::String> state;
    juce::CachedValue<juce::String> music_prod_co_name;
    juce::CachedValue<juce::String> production_type;
    juce::CachedValue<juce::String> payment_type;
    juce::CachedValue<juce::String> original_report_form_no;
    juce::CachedValue<juce::String> original_recording_date;
    juce::CachedValue<juce::String> name_of_artist_or_group;
    juce::CachedValue<juce::String> producer_name;
    juce::CachedValue<juce::String> producer_address;
    juce::CachedValue<juce::String> industry_project_no;
    juce::CachedValue<juce::String> memo;

    ValueTreeObjectArray<RinFile> rinFiles;
    ValueTreeObjectArray<UnionRecording> recordings;
    ValueTreeObjectArray<SessionTimeInfo> sessionTimes;
    ValueTreeObjectArray<UnionProfessional> professionals;

private:
    JUCE_DECLARE_NON_COPYABLE (UnionFormGeneratorState)
};
} // namespace zarn
