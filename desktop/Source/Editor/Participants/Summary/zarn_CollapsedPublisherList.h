#pragma once

#include "zarn_CollapsedReferenceList.h"

/** The "Publishers" block of a writer's summary: the names of its publisher references. */
class CollapsedPublisherList : public CollapsedReferenceList
{
public:
    /** Follows the participant's PUBLISHER_REF_LIST tree (shared). */
    explicit CollapsedPublisherList (const juce::ValueTree& publisherRefList);

    /** The lines a block over this PUBLISHER_REF_LIST shows. */
    static juce::StringArray itemsIn (const juce::ValueTree& publisherRefList);

protected:
    /** Every non-empty reference name once, in list order (exact comparison). */
    juce::StringArray getItems() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CollapsedPublisherList)
};
