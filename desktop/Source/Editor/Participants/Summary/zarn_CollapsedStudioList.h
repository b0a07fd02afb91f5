#pragma once

#include "zarn_CollapsedReferenceList.h"

/** The "Studios" block of an engineer's summary: each studio reference of its roles as
    name (session type). */
class CollapsedStudioList : public CollapsedReferenceList
{
public:
    /** Follows the participant's ROLE_LIST tree (shared). */
    explicit CollapsedStudioList (const juce::ValueTree& roleList);

    /** The lines a block over this ROLE_LIST shows. */
    static juce::StringArray itemsIn (const juce::ValueTree& roleList);

protected:
    /** name + " (" + role + ")" of every role whose studio reference has a name, each once. */
    juce::StringArray getItems() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CollapsedStudioList)
};
