namespace zarn
{
namespace
{
    juce::Result failure (const juce::String& what, const juce::File& file)
    {
        return juce::Result::fail (what + ": " + file.getFullPathName());
    }

    juce::Result failureWithErrno (const juce::String& what, const juce::File& file)
    {
        return juce::Result::fail (what + ": " + file.getFullPathName() + " (" + juce::String (std::strerror (errno)) + ")");
    }

    // Writes everything or reports failure; any write that takes fewer bytes than asked counts as failed.
    bool writeAll (int fd, const char* bytes, size_t numBytes)
    {
        for (size_t done = 0; done < numBytes;)
        {
            const auto n = ::write (fd, bytes + done, numBytes - done);

            if (n < 0 && errno == EINTR)
                continue;

            if (n < 0 || (size_t) n != numBytes - done)
                return false;

            done += (size_t) n;
        }

        return true;
    }
} // namespace

juce::Result AtomicFileWriter::resolveTarget (const juce::File& target, juce::File& resolved)
{
    resolved = target;

    // A bound on the chain, as the system itself has one.
    for (int links = 0; links < 40; ++links)
    {
        struct stat info {};

        if (::lstat (resolved.getFullPathName().toRawUTF8(), &info) != 0 || ! S_ISLNK (info.st_mode))
            return juce::Result::ok();

        std::vector<char> buffer (PATH_MAX + 1, 0);
        const auto length = ::readlink (resolved.getFullPathName().toRawUTF8(), buffer.data(), PATH_MAX);

        if (length <= 0)
            return failureWithErrno ("The link can't be read", resolved);

        const auto linkText = juce::String::fromUTF8 (buffer.data(), (int) length);
        resolved = resolved.getParentDirectory().getChildFile (linkText);
    }

    return failure ("The link goes round in a circle", target);
}

juce::Result AtomicFileWriter::replace (const juce::File& givenTarget, const void* data, size_t numBytes, int modeForNewFile)
{
    if (givenTarget.getFullPathName().isEmpty())
        return juce::Result::fail ("No file to write to");

    juce::File target;
    const auto resolved = resolveTarget (givenTarget, target);

    if (resolved.failed())
        return resolved;

    const auto folder = target.getParentDirectory();

    if (target.isDirectory())
        return failure ("A folder is in the way", target);

    if (! folder.isDirectory())
        return failure ("The folder does not exist", folder);

    auto mode = (mode_t) modeForNewFile;
    struct stat existing {};

    if (::stat (target.getFullPathName().toRawUTF8(), &existing) == 0)
    {
        if (! S_ISREG (existing.st_mode))
            return failure ("Not a regular file", target);

        // The permission bits decide even for a user whom the system would let write anyway.
        if ((existing.st_mode & 0222) == 0 || ::access (target.getFullPathName().toRawUTF8(), W_OK) != 0)
            return failure ("The file is read-only", target);

        mode = existing.st_mode & 07777;
    }
    else
    {
        const auto mask = ::umask (0);
        ::umask (mask);
        mode &= ~mask;
    }

    auto temporaryPath = folder.getChildFile ("." + target.getFileName() + ".XXXXXX" + temporarySuffix).getFullPathName();
    juce::HeapBlock<char> pattern (temporaryPath.getNumBytesAsUTF8() + 1, true);
    temporaryPath.copyToUTF8 (pattern.get(), temporaryPath.getNumBytesAsUTF8() + 1);

    // mkstemps creates the file with mode 0600.
    const int fd = ::mkstemps (pattern.get(), (int) std::strlen (temporarySuffix));

    if (fd < 0)
        return failureWithErrno ("The file can't be created", folder);

    auto result = juce::Result::ok();

    if (! writeAll (fd, static_cast<const char*> (data), numBytes))
        result = failure ("Not all of the file could be written (is the disk full?)", target);
    else if (::fchmod (fd, mode) != 0 || ::fsync (fd) != 0)
        result = failureWithErrno ("The file could not be written to disk", target);

    if (::close (fd) != 0 && result.wasOk())
        result = failureWithErrno ("The file could not be written to disk", target);

    if (result.wasOk() && ::rename (pattern.get(), target.getFullPathName().toRawUTF8()) == 0)
        return result;

    if (result.wasOk())
        result = failureWithErrno ("The file could not be replaced", target);

    ::unlink (pattern.get());
    return result;
}

} // namespace zarn
