/*
 * Turns a label source, either bytes in memory or a file, into an array of lines on demand.
 * getLabels reads, decodes and splits the source under the lock, keeps the result and returns it
 * by value; getAll does this through one shared instance.
 */
namespace zarn
{
namespace detail
{
    extern const unsigned char recordLabelsFile[];
    extern const size_t recordLabelsFileSize;
} // namespace detail

juce::StringArray RecordLabels::getAll()
{
    // Built into the module, so an installed program finds the list wherever it runs.
    static RecordLabels builtIn (detail::recordLabelsFile, detail::recordLabelsFileSize);
    return builtIn.getLabels();
}

RecordLabels::RecordLabels (const juce::File& sourceFile)
    : file (sourceFile)
{
}

// Only the pointer is kept, so the bytes must outlive this object.
RecordLabels::RecordLabels (const void* data, size_t numBytes)
    : memoryData (data), memorySize (numBytes)
{
}

juce::StringArray RecordLabels::getLabels()
{
    const juce::ScopedLock sl (lock);

    if (labels.isEmpty())
        labels = splitLines (readSource());

    return labels;
}

juce::String RecordLabels::decode (const void* data, size_t numBytes)
{
    if (data == nullptr || numBytes == 0)
        return {};

    return juce::String::createStringFromData (data, (int) numBytes);
}

juce::StringArray RecordLabels::splitLines (const juce::String& text)
{
    juce::StringArray lines;
    lines.addLines (text);
    return lines;
}

juce::String RecordLabels::readSource() const
{
    // Bytes in memory win; with a null pointer the file is read.
    if (memoryData != nullptr)
        return decode (memoryData, memorySize);

    return file.loadFileAsString();
}
} // namespace zarn
