#pragma once

#include "zarn_CollapsedReferenceList.h"

/** The "Publishers" block of a writer's summary: the names of its publisher references. */
class CollapsedPublisherList : public CollapsedReferenceList
{
public:
    /** Follows the participant's publisher reference list. */
    explicit CollapsedPublisherList (const zarn::Participant& participant);

protected:
    /** Every non-empty reference name once, in list order (exact comparison). */
    juce::StringArray getItems() override;

private:
    const zarn::Participant& participant;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CollapsedPublisherList)
};
