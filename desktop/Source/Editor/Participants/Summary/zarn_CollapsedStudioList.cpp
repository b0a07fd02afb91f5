#include "zarn_CollapsedStudioList.h"

CollapsedStudioList::CollapsedStudioList (const juce::ValueTree& roleList)
    : CollapsedReferenceList ("Studios", roleList)
{
    refresh();
}

juce::StringArray CollapsedStudioList::getItems()
{
    juce::StringArray studios;

    // Read from the trees as they are (a role without a studio reference shows none).
    for (const auto& role : getWatchedTree())
    {
        const auto studioRef = role.getChildWithName (zarn::IDs::STUDIO_REF);
        const auto name = studioRef[zarn::IDs::name].toString();

        if (name.isEmpty())
            continue;

        const auto text = name + " (" + studioRef[zarn::IDs::role].toString() + ")";

        if (! studios.contains (text))
            studios.add (text);
    }

    return studios;
}
