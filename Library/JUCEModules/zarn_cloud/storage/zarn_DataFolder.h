#pragma once

namespace zarn
{

/**
    The program's folders in the user's application-data folder, and private writes into them.

    Folders made here are readable by the user only (0700); files that hold sessions, tokens,
    profiles or keys are written 0600, through a temporary file that replaces the target in
    one step, so a reader sees either the old or the new content and a failed write leaves the
    old file whole.
*/
struct DataFolder
{
    /** The user's application-data folder + "Orvane". */
    static juce::File getOrvaneFolder();

    /** The program's data folder: the user's application-data folder + "Orvane/Trellisk". */
    static juce::File getProgramFolder();

    /** Creates the folder and any missing parent folders, each new one with mode 0700; folders
        that exist already keep their mode. Returns true when the folder exists afterwards. */
    static bool createPrivateFolder (const juce::File& folder);

    /** Writes the data to a new 0600 file beside the target and moves it over the target.
        Missing parent folders are created 0700. Returns false when nothing was replaced. */
    static bool replaceFilePrivately (const juce::File& target, const void* data, size_t numBytes);

    /** The same for a text, written as UTF-8 without a byte-order mark. */
    static bool replaceFilePrivately (const juce::File& target, const juce::String& text);
};

} // namespace zarn
