#include "zarn_CollapsedPublisherList.h"

CollapsedPublisherList::CollapsedPublisherList (const zarn::Participant& p)
    : CollapsedReferenceList ("Publishers", p.publisherRefList.tree), participant (p)
{
    refresh();
}

juce::StringArray CollapsedPublisherList::getItems()
{
    juce::StringArray names;

    for (const auto& reference : participant.getPublisherRefs())
    {
        const auto name = reference.name.get();

        if (name.isNotEmpty() && ! names.contains (name))
            names.add (name);
    }

    return names;
}
