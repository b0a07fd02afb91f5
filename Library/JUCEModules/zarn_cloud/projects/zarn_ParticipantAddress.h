#pragma once

namespace zarn
{
/** The participant's address on one line: address1, then " - " address2, ", " city, ", " state
    and " " post code, each separator only before a part that is not empty. The country is left
    out. When address1 is empty the line begins with the separator of the first part present.
*/
juce::String formatParticipantAddress (const Participant& participant);
} // namespace zarn
