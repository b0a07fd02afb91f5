#pragma once

#include <zarn_rin/zarn_rin.h>

namespace zarn
{
/** address1 and address2, joined with ", " when both are filled. */
juce::String joinStreetAddress (const Participant& participant);

/** True when a role of the participant has the category "Production" (exact). */
bool hasProductionRole (const Participant& participant);

/** True when a role of the participant has one of the performer categories (the instrument
    categories and "Voice"; exact). */
bool hasPerformerRole (const Participant& participant);

/** True when both texts are filled and differ: two rows of one name are then two people. */
bool areConflicting (const juce::String& a, const juce::String& b);

/** The minutes of a duration text: its second ":"-separated part unchanged ("0:03:25" gives
    "03"), or an empty text when there are fewer than two parts. */
juce::String minutesOfDuration (const juce::String& duration);
} // namespace zarn
