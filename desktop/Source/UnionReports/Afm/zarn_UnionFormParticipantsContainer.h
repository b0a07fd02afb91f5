#pragma once

#include "zarn_UnionFormGeneratorState.h"

#include <zarn_widgets/zarn_widgets.h>

namespace zarn
{
/**
    GAP: the AFM page's "Participants" section. Its rows come from the participant tables shared
    with the SAG-AFTRA page, which are not on this branch yet; until they are, the section only
    shows its hint and answers the page's check from the form's musicians.
*/
class UnionFormParticipantsContainer : public ViewportChild
{
public:
    explicit UnionFormParticipantsContainer (UnionFormGeneratorState& formState) : state (formState) { setOpaque (true); }

    /** True when a musician lacks a name, an address or the SSN digits, or no musician leads
        the session; false without musicians. */
    bool highlightMissing (bool)
    {
        const auto all = state.professionals.getAll();

        if (all.isEmpty())
            return false;

        const bool hasLeader = std::any_of (all.begin(), all.end(), [] (const UnionProfessional& p) { return p.is_leader.get(); });
        return ! hasLeader || state.getProfessionalsWithAddress().size() != all.size()
            || state.getProfessionalsWithSsn().size() != all.size();
    }

    void setFilesLoaded (bool loaded)
    {
        helpText = loaded ? "Select studio for professionals to appear" : "Select files and studio for professionals to appear";
        repaint();
    }

    int getContentHeight() override { return 175 + 100; }

    void paint (juce::Graphics& g) override
    {
        g.fillAll (Palette::lightGrey);
        g.setColour (Palette::white);
        g.fillRect (50, 25, getWidth() - 100, getHeight() - 50);

        if (state.professionals.size() == 0)
        {
            g.setColour (Palette::black);
            g.setFont (Fonts::getMontserratItalic().withHeight (16.0f));
            g.drawText (helpText, getLocalBounds(), juce::Justification::centred, false);
        }
    }

    juce::String helpText { "Select files and studio for professionals to appear" };

private:
    UnionFormGeneratorState& state;
};
} // namespace zarn
