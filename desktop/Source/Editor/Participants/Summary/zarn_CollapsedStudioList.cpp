/*
 * Turns the studio references of a role list tree into distinct text lines, through a static
 * function that also works without a block.
 */
#include "zarn_CollapsedStudioList.h"

CollapsedStudioList::CollapsedStudioList (const juce::ValueTree& roleList)
    : CollapsedReferenceList ("Studios", roleList)
{
    // Called here because the base constructor cannot reach this class's getItems().
    refresh();
}

juce::StringArray CollapsedStudioList::getItems()
{
    return itemsIn (getWatchedTree());
}

juce::StringArray CollapsedStudioList::itemsIn (const juce::ValueTree& roleList)
{
    juce::StringArray studios;

    // Read from the trees as they are (a role without a studio reference shows none).
    for (const auto& role : roleList)
    {
        const auto studioRef = role.getChildWithName (zarn::IDs::STUDIO_REF);
        const auto name = studioRef[zarn::IDs::name].toString();

        if (name.isEmpty())
            continue;

        // Name "A" with role "Mix" gives "A (Mix)".
        const auto text = name + " (" + studioRef[zarn::IDs::role].toString() + ")";

        if (! studios.contains (text))
            studios.add (text);
    }

    return studios;
}
