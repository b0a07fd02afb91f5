/*
 * Declares a plain component that owns its four buttons by value and does nothing but place them.
 */
#pragma once

#include <zarn_widgets/zarn_widgets.h>

/** The buttons under the expanded participant editor; the owner connects them. */
class ParticipantOperationsMenu : public juce::Component
{
public:
    ParticipantOperationsMenu();
    ~ParticipantOperationsMenu() override;

    /* The buttons are public so that click handlers can be set on them directly; this class sets
       none. */
    zarn::PrimaryActionButton doneButton { "Done" };
    zarn::SecondaryActionButton deleteButton { "Delete" };
    zarn::SecondaryActionButton loadFromUrlButton { "Load from URL" };
    zarn::SecondaryActionButton addToAllButton { "Add to All Loaded RINs" };

    void resized() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ParticipantOperationsMenu)
};
