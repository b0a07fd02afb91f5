#pragma once

#include "UnionReports/Shared/zarn_ParticipantRowBase.h"
#include "zarn_SagProfessional.h"

namespace zarn
{
/** One professional of the SAG-AFTRA report: name, home address and SSN cells, and the trash
    icon, on one 30-pixel line (60 while the address is edited), higher when the address needs
    more lines at the width. */
class SagParticipantTableRow : public ParticipantRowBase
{
public:
    explicit SagParticipantTableRow (const SagProfessional& professional);

    /** Where the cells go in a row (and their column names in the table) of the width. */
    struct Columns
    {
        juce::Range<int> name, address, ssn, remove;
    };

    static Columns columnsFor (int width);

    const SagProfessional& getProfessional() const noexcept { return professional; }

    void paint (juce::Graphics& g) override;
    void resized() override;
    int getContentHeight() override;

private:
    SagProfessional professional;
};
} // namespace zarn
