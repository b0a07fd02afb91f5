#pragma once

#include "zarn_ReportPromptComponent.h"

/** A spreadsheet must be finished by hand: "I Understand" is enabled while the acknowledgement
    is ticked. */
class AdditionalEntryRequiredPrompt final : public ReportPromptComponent
{
public:
    AdditionalEntryRequiredPrompt();

    juce::ToggleButton acknowledgement {
        "I acknowledge that I must open the Excel spreadsheet and complete the mandatory fields before it is submitted to its destination."
    };

    void paint (juce::Graphics&) override;
    void resized() override;
};
