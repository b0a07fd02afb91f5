#pragma once

#include "zarn_CodeChecks.h"

#include <zarn_widgets/zarn_widgets.h>

/** "Notices and Warnings": the lines of the last evaluation, stacked in the order added. */
class CodeGenerationStatusComponent final : public zarn::ViewportChild
{
public:
    CodeGenerationStatusComponent();

    /** Takes the line, shows it at the end and lays the lines out again. */
    void addLine (std::unique_ptr<StatusLine> line);

    /** Deletes every line. */
    void clear();

    const juce::OwnedArray<StatusLine>& getLines() const noexcept { return lines; }
    juce::StringArray getTexts() const;

    /** 25 per line plus 70; 50 with no line. */
    int getContentHeight() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    juce::OwnedArray<StatusLine> lines;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CodeGenerationStatusComponent)
};
