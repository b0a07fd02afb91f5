#pragma once

#include "zarn_ReportPromptComponent.h"

/** A spreadsheet must be finished by hand: "I Understand" is enabled while the acknowledgement
    is ticked. */
class AdditionalEntryRequiredPrompt final : public ReportPromptComponent
{
public:
    AdditionalEntryRequiredPrompt();

    /** A tick box whose text is a label beside the tick, wrapping over the lines the box's
        height holds; a click on the text ticks it too. */
    class Acknowledgement final : public juce::ToggleButton
    {
    public:
        explicit Acknowledgement (const juce::String& text);

        /** The height the text needs beside the tick at the width; one row at least. */
        int getHeightFor (int width) const;

        zarn::OwnFontLabel caption;
        void resized() override;
    };

    zarn::OwnFontLabel warning;
    Acknowledgement acknowledgement {
        "I acknowledge that I must open the Excel spreadsheet and complete the mandatory fields before it is submitted to its destination."
    };

    void resized() override;

protected:
    int getPartsHeight (int width) override;
    int getLeastPartsTop() const override;
};
