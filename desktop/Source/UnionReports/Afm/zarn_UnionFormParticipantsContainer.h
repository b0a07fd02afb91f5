#pragma once

#include "UnionReports/Shared/zarn_ParticipantSection.h"
#include "zarn_UnionFormGeneratorState.h"
#include "zarn_UnionFormParticipantTable.h"

namespace zarn
{
/** The "Participants" section of the AFM page over the form's musicians. */
class UnionFormParticipantsContainer : public ParticipantSection<UnionFormParticipantTable>
{
public:
    UnionFormParticipantsContainer (Prompts& prompts, UnionFormGeneratorState& form)
        : ParticipantSection (prompts, form.professionals.getTree(), form.rinFiles.getTree(), 125)
    {
    }
};
} // namespace zarn
