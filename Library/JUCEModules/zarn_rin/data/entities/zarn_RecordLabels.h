#pragma once

namespace zarn
{
/**
    The list of registered record labels, one label per line of "RecordLabels.txt".

    The text is UTF-8 (a UTF-8 byte-order mark is skipped) or UTF-16 with a byte-order mark;
    lines end in LF, CRLF or CR. Every line is one entry exactly as it stands (no trimming, no
    case change, duplicates and empty lines kept); a line break at the very end adds one last,
    empty entry.

    A list is filled, under a lock, on the first call that finds its source holding text; while
    the source is missing or empty, every call looks again. Once filled it never changes.
*/
class RecordLabels
{
public:
    /** The process-wide list, read from the copy of "RecordLabels.txt" built into the module. */
    static juce::StringArray getAll();

    /** A list read from a file on disk. */
    explicit RecordLabels (const juce::File& sourceFile);

    /** A list read from bytes in memory. */
    RecordLabels (const void* data, size_t numBytes);

    /** The labels, filling the list from its source first when it is still empty. */
    juce::StringArray getLabels();

    /** Decodes the bytes of a label file: UTF-8, or UTF-16 after a byte-order mark. */
    static juce::String decode (const void* data, size_t numBytes);

    /** Splits decoded text into labels as the file format says. Empty text gives no labels. */
    static juce::StringArray splitLines (const juce::String& text);

private:
    juce::String readSource() const;

    juce::File file;
    const void* memoryData = nullptr;
    size_t memorySize = 0;

    juce::CriticalSection lock;
    juce::StringArray labels;

    JUCE_DECLARE_NON_COPYABLE (RecordLabels)
};
} // namespace zarn
