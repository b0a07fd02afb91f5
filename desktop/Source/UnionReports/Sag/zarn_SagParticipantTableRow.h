#pragma once

#include "UnionReports/Shared/zarn_ParticipantRowBase.h"
#include "zarn_SagProfessional.h"

namespace zarn
{
/** One professional of the SAG-AFTRA report: name, home address and SSN cells, and the trash
    icon, on one 30-pixel line (60 while the address is edited). */
class SagParticipantTableRow : public ParticipantRowBase
{
public:
    explicit SagParticipantTableRow (const SagProfessional& professional);

    const SagProfessional& getProfessional() const noexcept { return professional; }

    void paint (juce::Graphics& g) override;
    void resized() override;
    int getContentHeight() override { return isAddressEditorOpen() ? 60 : 30; }

private:
    SagProfessional professional;
};
} // namespace zarn
