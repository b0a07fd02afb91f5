#pragma once

#include "UnionReports/Shared/zarn_ParticipantTableBase.h"
#include "zarn_SagParticipantTableRow.h"

namespace zarn
{
/** The SAG-AFTRA participant table: the column headers "Employee Name", "Home Address" and
    "SSN Last 4", then one row per professional. */
class SagParticipantTable : public ParticipantTableBase<SagParticipantTableRow>
{
public:
    /** Adds a row showing the professional (sharing its tree). */
    SagParticipantTableRow* addRow (const SagProfessional& professional);
    SagParticipantTableRow* addRowForTree (const juce::ValueTree& tree) { return addRow (SagProfessional (tree, nullptr)); }

    void paint (juce::Graphics& g) override;
    void resized() override;
    int getContentHeight() override;
};

using SagParticipantHelpRow = ParticipantHelpRow;
} // namespace zarn
