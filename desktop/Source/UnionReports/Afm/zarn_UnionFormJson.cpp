/*
 * Turns the form's state into the JSON object that is sent. The stored properties are exported
 * first, then some of them are overwritten with the values the request wants, and the lists and
 * session texts are added from the state's own collections. A last pass fills the leaves that are
 * still void, so it has to follow every other step.
 */
#include "zarn_UnionFormJson.h"

#include "UnionReports/Shared/zarn_FormValueTables.h"
#include "UnionReports/Shared/zarn_UnionFormIds.h"
#include "UnionReports/Shared/zarn_UnionFormLists.h"

#include <zarn_widgets/zarn_widgets.h>

namespace zarn
{
juce::var unionProfessionalsToJson (const ValueTreeObjectArray<UnionProfessional>& professionals,
                                    const juce::String& formType)
{
    const bool producers = formType == "producer";
    juce::Array<UnionProfessional> taken;

    // The form type picks which flag counts, so a musician with both flags is taken for either
    // kind of form, and one with neither for none.
    for (const auto& professional : professionals.getAll())
        if (producers ? professional.is_producer.get() : professional.is_performer.get())
            taken.add (professional);

    return UnionFormLists::toJsonArray (taken);
}

juce::var makeUnionFormJson (const UnionFormGeneratorState& state, int reportTypeId)
{
    // The qualified call runs the base class's export even if the state class has a toJson() of
    // its own.
    auto json = state.ValueTreeBackedObject::toJson();
    auto* object = json.getDynamicObject();

    // An empty local number skips this and keeps what the export gave. Otherwise "47 West" is sent
    // as the string "47", not as a number.
    if (const auto localNumber = state.afm_local_no.get(); localNumber.isNotEmpty())
        object->setProperty (UnionIds::afm_local_no, juce::String (parseLeadingInteger (localNumber)));

    // Setting a name the export already holds replaces its value, so the stored text does not go
    // out beside the key.
    object->setProperty (UnionIds::payment_type, unionPaymentTypeKey (reportTypeId, state.payment_type.get()));
    object->setProperty (UnionIds::production_type, unionProductionTypeKey (state.production_type.get()));
    object->setProperty (IDs::recording_date, state.date.get());

    object->setProperty (UnionIds::recordings, UnionFormLists::toJsonArray (state.recordings.getAll()));
    object->setProperty (UnionIds::session_times, sessionTimesToJson (state.sessionTimes));
    object->setProperty (UnionIds::professionals, unionProfessionalsToJson (state.professionals, state.form_type.get()));
    object->setProperty (UnionIds::hours_of_employment, hoursOfEmploymentText (state.sessionTimes));

    JsonHelpers::setLeafProperties (json, juce::String());
    return json;
}
} // namespace zarn
