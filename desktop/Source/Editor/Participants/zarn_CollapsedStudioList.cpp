/*
 * Builds distinct studio lines from the participant's role objects, skipping roles whose studio
 * has no name.
 */
#include "zarn_CollapsedStudioList.h"

CollapsedStudioList::CollapsedStudioList (const zarn::Participant& p)
    : CollapsedReferenceList ("Studios", p.roleList.tree), participant (p)
{
    // Must run here, once participant is set, since getItems() reads it.
    refresh();
}

juce::StringArray CollapsedStudioList::getItems()
{
    juce::StringArray studios;

    for (const auto& role : participant.getRoles())
    {
        const auto name = role.studioRef.name.get();

        if (name.isEmpty())
            continue;

        const auto text = name + " (" + role.studioRef.role.get() + ")";

        if (! studios.contains (text))
            studios.add (text);
    }

    return studios;
}
