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
        struct stat info
        {};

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

juce::Result AtomicFileWriter::replace (const juce::File& target, const void* data, size_t numBytes, int modeForNewFile)
{
    Pending file (target, modeForNewFile);
    file.write (data, numBytes);
    return file.commit();
}

//==============================================================================
AtomicFileWriter::Pending::Pending (const juce::File& givenTarget, int modeForNewFile)
{
    if (givenTarget.getFullPathName().isEmpty())
    {
        status = juce::Result::fail ("No file to write to");
        return;
    }

    status = resolveTarget (givenTarget, target);

    if (status.failed())
        return;

    const auto folder = target.getParentDirectory();

    if (target.isDirectory())
    {
        status = failure ("A folder is in the way", target);
        return;
    }

    if (! folder.isDirectory())
    {
        status = failure ("The folder does not exist", folder);
        return;
    }

    mode = (mode_t) modeForNewFile;
    struct stat existing
    {};

    if (::stat (target.getFullPathName().toRawUTF8(), &existing) == 0)
    {
        if (! S_ISREG (existing.st_mode))
        {
            status = failure ("Not a regular file", target);
            return;
        }

        // The permission bits decide even for a user whom the system would let write anyway.
        if ((existing.st_mode & 0222) == 0 || ::access (target.getFullPathName().toRawUTF8(), W_OK) != 0)
        {
            status = failure ("The file is read-only", target);
            return;
        }

        mode = existing.st_mode & 07777;
    }
    else
    {
        const auto mask = ::umask (0);
        ::umask (mask);
        mode &= ~mask;
    }

    auto path = folder.getChildFile ("." + target.getFileName() + ".XXXXXX" + temporarySuffix).getFullPathName();
    temporaryPath.calloc (path.getNumBytesAsUTF8() + 1);
    path.copyToUTF8 (temporaryPath.get(), path.getNumBytesAsUTF8() + 1);

    // mkstemps creates the file with mode 0600.
    fd = ::mkstemps (temporaryPath.get(), (int) std::strlen (temporarySuffix));

    if (fd < 0)
        status = failureWithErrno ("The file can't be created", folder);
}

AtomicFileWriter::Pending::~Pending()
{
    discard();
}

void AtomicFileWriter::Pending::discard()
{
    if (fd < 0)
        return;

    ::close (fd);
    fd = -1;
    ::unlink (temporaryPath.get());
}

bool AtomicFileWriter::Pending::write (const void* data, size_t numBytes)
{
    if (status.failed() || fd < 0)
        return false;

    if (! writeAll (fd, static_cast<const char*> (data), numBytes))
        status = failure ("Not all of the file could be written (is the disk full?)", target);

    return status.wasOk();
}

juce::Result AtomicFileWriter::Pending::commit()
{
    if (fd < 0)
        return status.failed() ? status : juce::Result::fail ("The file was already written");

    if (status.wasOk() && (::fchmod (fd, mode) != 0 || ::fsync (fd) != 0))
        status = failureWithErrno ("The file could not be written to disk", target);

    const auto closed = ::close (fd);
    fd = -1;

    if (closed != 0 && status.wasOk())
        status = failureWithErrno ("The file could not be written to disk", target);

    if (status.wasOk() && ::rename (temporaryPath.get(), target.getFullPathName().toRawUTF8()) == 0)
        return status;

    if (status.wasOk())
        status = failureWithErrno ("The file could not be replaced", target);

    ::unlink (temporaryPath.get());
    return status;
}

} // namespace zarn
