/*
 * Builds the program's folder paths and funnels both private write forms into one atomic file
 * replacement.
 */
namespace zarn
{

juce::File DataFolder::getOrvaneFolder()
{
    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory).getChildFile ("Orvane");
}

juce::File DataFolder::getProgramFolder()
{
    return getOrvaneFolder().getChildFile ("Trellisk");
}

bool DataFolder::createPrivateFolder (const juce::File& folder)
{
    return createPrivateFolders (folder);
}

bool DataFolder::replaceFilePrivately (const juce::File& target, const void* data, size_t numBytes)
{
    // An empty path or an existing folder can't be a target. The parent folder comes first because
    // the new file is written beside the target.
    if (target.getFullPathName().isEmpty() || target.isDirectory() || ! createPrivateFolder (target.getParentDirectory()))
        return false;

    return AtomicFileWriter::replace (target, data, numBytes, 0600);
}

bool DataFolder::replaceFilePrivately (const juce::File& target, const juce::String& text)
{
    return replaceFilePrivately (target, text.toRawUTF8(), text.getNumBytesAsUTF8());
}

} // namespace zarn
