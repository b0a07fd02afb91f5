#pragma once

namespace zarn
{
/** What loading a RIN file gave: whether it was decoded, the warnings for the user and the
    decoded document.
*/
struct RinLoadResult
{
    /** Warning bits, OR-ed into warnings. */
    enum Warning
    {
        originUnknown = 1, ///< the file was not written by this system
        rolesRenamed = 2, ///< role names of an older vocabulary were replaced by their current names
        rolesWithdrawn = 4, ///< withdrawn role names were found
        contentNotKept = 8 ///< the file held content the document can't hold (listed in notKept)
    };

    bool loaded = false;
    int warnings = 0;
    Rin rin;

    /** Why the file was not loaded, for the user; empty when it was. */
    juce::String error;

    /** What the file held that the document could not take over, one line each. */
    juce::StringArray notKept;
};
} // namespace zarn
