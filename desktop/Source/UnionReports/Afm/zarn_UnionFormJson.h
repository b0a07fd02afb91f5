#pragma once

#include "zarn_UnionFormGeneratorState.h"

namespace zarn
{
/** The musicians to send, as an array of their JSON in list order: those with is_producer when
    the form type is "producer", else those with is_performer. Empty when none is taken. */
juce::var unionProfessionalsToJson (const ValueTreeObjectArray<UnionProfessional>& professionals,
                                    const juce::String& formType);

/**
    The "union_form" object of the report request for the report kind (18 is B4, any other id is
    taken as B9): the properties as stored in tree order, with "afm_local_no" reduced to its
    leading number, "payment_type" and "production_type" turned into their keys and
    "recording_date" holding "date"; then "recordings", "session_times", "professionals" and
    "hours_of_employment". Void values become "".
*/
juce::var makeUnionFormJson (const UnionFormGeneratorState& state, int reportTypeId);
} // namespace zarn
