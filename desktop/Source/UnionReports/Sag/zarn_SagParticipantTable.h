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

    SagParticipantTable();

    void paint (juce::Graphics& g) override;
    void resized() override;
    int getContentHeight() override;

    OwnFontLabel nameHeader { "Employee Name", headerFont(), headerColour };
    OwnFontLabel addressHeader { "Home Address", headerFont(), headerColour, juce::Justification::centred };
    OwnFontLabel ssnHeader { "SSN Last 4", headerFont(), headerColour, juce::Justification::centred };

private:
    static juce::Font headerFont() { return Fonts::getMontserratBold().withHeight (16.0f); }
    static inline const juce::Colour headerColour = zarn::Palette::darkText;
};

using SagParticipantHelpRow = ParticipantHelpRow;
} // namespace zarn
