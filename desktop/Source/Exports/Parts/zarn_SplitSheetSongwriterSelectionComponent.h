#pragma once

#include <zarn_rin/zarn_rin.h>
#include <zarn_widgets/zarn_widgets.h>

/** "Select controlling writer": a choice of the recording's songwriters. */
class SplitSheetSongwriterSelectionComponent final : public juce::Component
{
public:
    SplitSheetSongwriterSelectionComponent();

    std::function<void()> onControllingWriterChanged;

    /** Adds a named participant; the empty choice then reads "Select controlling songwriter". */
    void addSongwriter (const zarn::Participant& participant);

    /** No choices: back to "Select recording to populate". */
    void clearSongwriters();

    juce::String getSelectedText() const { return box.getText(); }
    juce::ComboBox& getComboBox() noexcept { return box; }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    juce::ComboBox box;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SplitSheetSongwriterSelectionComponent)
};
