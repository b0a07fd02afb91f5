#pragma once

#include "UnionReports/Shared/zarn_ParticipantSection.h"
#include "zarn_SagFormGeneratorState.h"
#include "zarn_SagParticipantTable.h"

namespace zarn
{
/** The "Participants" section of the SAG-AFTRA page over the form's professionals. */
class SagParticipantEditor : public ParticipantSection<SagParticipantTable>
{
public:
    SagParticipantEditor (Prompts& prompts, SagFormGeneratorState& form)
        : ParticipantSection (prompts, form.professionals.getTree(), form.rinFiles.getTree(), 100)
    {
    }
};
} // namespace zarn
