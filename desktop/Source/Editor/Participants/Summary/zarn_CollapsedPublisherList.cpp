#include "zarn_CollapsedPublisherList.h"

CollapsedPublisherList::CollapsedPublisherList (const juce::ValueTree& publisherRefList)
    : CollapsedReferenceList ("Publishers", publisherRefList)
{
    refresh();
}

juce::StringArray CollapsedPublisherList::getItems()
{
    return itemsIn (getWatchedTree());
}

juce::StringArray CollapsedPublisherList::itemsIn (const juce::ValueTree& publisherRefList)
{
    juce::StringArray names;

    // Read from the reference trees as they are: a row is built for every participant.
    for (const auto& reference : publisherRefList)
    {
        const auto name = reference[zarn::IDs::name].toString();

        if (name.isNotEmpty() && ! names.contains (name))
            names.add (name);
    }

    return names;
}
