#pragma once

#include "UnionReports/Shared/zarn_ParticipantTableBase.h"
#include "zarn_UnionFormParticipantEditor.h"

namespace zarn
{
/** The AFM participant table: one row per musician, and the rule of one session leader. */
class UnionFormParticipantTable : public ParticipantTableBase<UnionFormParticipantEditor>
{
public:
    /** Adds a row showing the professional (sharing its tree). */
    UnionFormParticipantEditor* addRow (const UnionProfessional& professional);
    UnionFormParticipantEditor* addRowForTree (const juce::ValueTree& tree) { return addRow (UnionProfessional (tree, nullptr)); }

    /** The rows' checks, then the leader rule when there are rows. */
    bool highlightMissing (bool checkOnly) override;

    /** True when rows exist and none leads; unless checkOnly every leader tick is framed. A row
        that leads clears the frames. */
    bool checkLeader (bool checkOnly);

    void setLeaderHighlighted (bool shouldBeHighlighted);
    bool hasLeader() const;

    /** Switches every other row's leader tick off (with its click, so its musician follows). */
    void clearOtherLeaders (UnionFormParticipantEditor* leader);

    void paint (juce::Graphics& g) override;
    void resized() override;
    int getContentHeight() override;
};

using UnionFormParticipantHelpComponent = ParticipantHelpRow;
} // namespace zarn
