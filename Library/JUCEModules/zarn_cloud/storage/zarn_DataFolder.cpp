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
    if (folder.getFullPathName().isEmpty())
        return false;

    if (! folder.isDirectory())
    {
        const auto parent = folder.getParentDirectory();

        if (parent != folder && ! parent.isDirectory() && ! createPrivateFolder (parent))
            return false;

        // mkdir applies the umask, which never widens 0700; chmod makes it exact.
        if (::mkdir (folder.getFullPathName().toRawUTF8(), 0700) == 0)
            ::chmod (folder.getFullPathName().toRawUTF8(), 0700);
        else if (errno != EEXIST)
            return false;
    }

    return folder.isDirectory();
}

bool DataFolder::replaceFilePrivately (const juce::File& target, const void* data, size_t numBytes)
{
    if (target.getFullPathName().isEmpty() || target.isDirectory() || ! createPrivateFolder (target.getParentDirectory()))
        return false;

    return AtomicFileWriter::replace (target, data, numBytes, 0600);
}

bool DataFolder::replaceFilePrivately (const juce::File& target, const juce::String& text)
{
    return replaceFilePrivately (target, text.toRawUTF8(), text.getNumBytesAsUTF8());
}

} // namespace zarn
