#pragma once

#include "UnionReports/Shared/zarn_StudioPanelParts.h"
#include "zarn_AfmLocalNumberEditor.h"
#include "zarn_SessionEditorComponentBase.h"
#include "zarn_UnionFormGeneratorState.h"

namespace zarn
{
/** The "Select Studio" panel: AFM local, studio, city, state and date of recording, each bound
    to the form. The studio is the only required choice. */
class SessionStudioEditor : public SessionEditorComponentBase
{
public:
    explicit SessionStudioEditor (UnionFormGeneratorState& state);
    ~SessionStudioEditor() override;

    /** Appends one item per participant with a name (nothing is de-duplicated) and sets the hint
        for the list given. */
    void addStudios (const juce::Array<Participant>& studios);

    /** Empties the local, the studio choices, city, state and date. */
    void reset();

    bool highlightMissingFields (bool onlyClear) override;
    int getContentHeight() override { return contentHeight; }

    void resized() override;

    static constexpr int contentHeight = 270;

    Labeled<AfmLocalNumberEditor> localNumber { "AFM Local Number" };
    Labeled<Highlightable<ComboBox>> studio { "Studio" };
    Labeled<OrvaneTextEditor> city { "City" };
    Labeled<OrvaneTextEditor> stateField { "State" };
    DateField date { "Date of Recording:", 225, false };

private:
    StudioPanelTexts texts;
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SessionStudioEditor)
};
} // namespace zarn
