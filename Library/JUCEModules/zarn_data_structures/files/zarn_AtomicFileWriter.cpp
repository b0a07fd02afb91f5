namespace zarn
{

bool AtomicFileWriter::replace (const juce::File& target, const void* data, size_t numBytes, int mode)
{
    const auto folder = target.getParentDirectory();

    if (target.getFullPathName().isEmpty() || target.isDirectory() || ! folder.isDirectory())
        return false;

    auto temporaryPath = folder.getChildFile ("." + target.getFileName() + ".XXXXXX").getFullPathName();
    juce::HeapBlock<char> pattern (temporaryPath.getNumBytesAsUTF8() + 1, true);
    temporaryPath.copyToUTF8 (pattern.get(), temporaryPath.getNumBytesAsUTF8() + 1);

    // mkstemp creates the file with mode 0600.
    const int fd = ::mkstemp (pattern.get());

    if (fd < 0)
        return false;

    bool written = true;
    auto* bytes = static_cast<const char*> (data);

    for (size_t done = 0; done < numBytes && written;)
    {
        const auto n = ::write (fd, bytes + done, numBytes - done);

        if (n < 0 && errno == EINTR)
            continue;

        written = n > 0;
        done += (size_t) juce::jmax ((ssize_t) 0, n);
    }

    written = written && ::fchmod (fd, (mode_t) mode) == 0 && ::fsync (fd) == 0;
    written = (::close (fd) == 0) && written;

    if (written && ::rename (pattern.get(), target.getFullPathName().toRawUTF8()) == 0)
        return true;

    ::unlink (pattern.get());
    return false;
}

} // namespace zarn
