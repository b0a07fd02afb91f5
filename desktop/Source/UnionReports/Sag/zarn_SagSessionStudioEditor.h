#pragma once

#include "UnionReports/Shared/zarn_StudioPanelParts.h"
#include "zarn_SagFormGeneratorState.h"
#include "zarn_SagSessionEditorComponentBase.h"

namespace zarn
{
/** "Select Studio": the studio of the session (from the loaded files), its city and state, and
    the date of recording. */
class SagSessionStudioEditor : public SagSessionEditorComponentBase
{
public:
    explicit SagSessionStudioEditor (SagFormGeneratorState& form);
    ~SagSessionStudioEditor() override;

    /** Offers the named studios in order (ids 1, 2, ...); an unnamed one is left out. */
    void setStudios (const juce::Array<Participant>& studios);

    /** No studios, empty city, state and date. */
    void reset();

    bool highlightIfMissing (bool checkOnly) override { return markChoiceIfMissing (studio.control, checkOnly); }
    int getContentHeight() override { return 230; }

    void resized() override;

    ChoiceField studio { "Studio" };
    Labeled<OrvaneTextEditor> city { "City" };
    Labeled<OrvaneTextEditor> state { "State" };
    DateField date { "Date of Recording:", 225, false };

private:
    StudioPanelTexts texts;
    void setHint (const juce::String& hint);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SagSessionStudioEditor)
};
} // namespace zarn
