#pragma once

namespace zarn
{
/** The participant's address on one line: address1, then " - " address2, ", " city, ", " state
    and " " post code, each separator only between two parts that are not empty (a line without
    address1 begins with the first part present). The country is left out.
*/
juce::String formatParticipantAddress (const Participant& participant);
} // namespace zarn
