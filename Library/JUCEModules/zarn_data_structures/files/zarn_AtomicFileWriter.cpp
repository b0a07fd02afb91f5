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

// Copies what is left to read of one file to the other; the number of bytes, or -1.
juce::int64 copyAll (int from, int to)
{
    std::vector<char> buffer (1 << 16);
    juce::int64 total = 0;

    for (;;)
    {
        const auto n = ::read (from, buffer.data(), buffer.size());

        if (n < 0 && errno == EINTR)
            continue;

        if (n < 0)
            return -1;

        if (n == 0)
            return total;

        if (! writeAll (to, buffer.data(), (size_t) n))
            return -1;

        total += n;
    }
}

bool rewind (int fd)
{
    return ::lseek (fd, 0, SEEK_SET) == 0;
}

// Replaces the content of the file open for writing with what the other holds from its start.
bool overwriteWith (int target, int source)
{
    if (! rewind (target) || ! rewind (source))
        return false;

    const auto size = copyAll (source, target);
    return size >= 0 && ::ftruncate (target, (off_t) size) == 0 && ::fsync (target) == 0;
}

struct ScopedFd
{
    explicit ScopedFd (int f) : fd (f) {}
    ~ScopedFd()
    {
        if (fd >= 0)
            ::close (fd);
    }

    int fd;
    JUCE_DECLARE_NON_COPYABLE (ScopedFd)
};

// Writes the new file's content into the target itself (a file with several hard links, which
// a rename would split). The old content is copied aside first and put back on failure.
juce::Result writeInPlace (const char* newContentPath, const juce::File& target)
{
    const auto targetPath = target.getFullPathName();
    auto asidePath = target.getParentDirectory()
                         .getChildFile ("." + target.getFileName() + ".XXXXXX" + AtomicFileWriter::temporarySuffix)
                         .getFullPathName()
                         .toStdString();

    ScopedFd newContent (::open (newContentPath, O_RDONLY | O_CLOEXEC));
    ScopedFd targetFile (::open (targetPath.toRawUTF8(), O_RDWR | O_CLOEXEC));
    ScopedFd aside (::mkstemps (asidePath.data(), (int) std::strlen (AtomicFileWriter::temporarySuffix)));

    if (newContent.fd < 0 || targetFile.fd < 0 || aside.fd < 0)
    {
        if (aside.fd >= 0)
            ::unlink (asidePath.c_str());

        return failureWithErrno ("The file could not be written", target);
    }

    if (! overwriteWith (aside.fd, targetFile.fd))
    {
        ::unlink (asidePath.c_str());
        return failureWithErrno ("The file could not be written (its content could not be copied aside)", target);
    }

    if (overwriteWith (targetFile.fd, newContent.fd))
    {
        ::unlink (asidePath.c_str());
        return juce::Result::ok();
    }

    const auto reason = juce::String (std::strerror (errno));

    if (overwriteWith (targetFile.fd, aside.fd))
    {
        ::unlink (asidePath.c_str());
        return juce::Result::fail ("The file could not be written and is as it was: " + targetPath + " (" + reason + ")");
    }

    return juce::Result::fail ("The file could not be written: " + targetPath + " (" + reason
                               + "). Its previous content is kept in " + juce::String (asidePath));
}

// Syncs the folder, so that a rename in it is on disk.
bool syncFolder (const juce::File& folder)
{
    ScopedFd fd (::open (folder.getFullPathName().toRawUTF8(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return fd.fd >= 0 && ::fsync (fd.fd) == 0;
}

// Why the existing target must not be replaced; empty when it may be (or does not exist).
juce::String whyNotReplaceable (const juce::File& target, const struct stat& existing)
{
    if (! S_ISREG (existing.st_mode))
        return "Not a regular file";

    // The permission bits decide even for a user whom the system would let write anyway.
    if ((existing.st_mode & 0222) == 0 || ::access (target.getFullPathName().toRawUTF8(), W_OK) != 0)
        return "The file is read-only";

    return {};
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
        if (const auto why = whyNotReplaceable (target, existing); why.isNotEmpty())
        {
            status = failure (why, target);
            return;
        }

        mode = existing.st_mode & 07777;
        group = existing.st_gid;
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

    // The group stays where the user may give it; where not, the file gets the user's own.
    if (status.wasOk() && group != (gid_t) -1)
        [[maybe_unused]]
        const auto groupKept = ::fchown (fd, (uid_t) -1, group);

    // The mode after the group: a change of group can clear the set-id bits.
    if (status.wasOk() && (::fchmod (fd, mode) != 0 || ::fsync (fd) != 0))
        status = failureWithErrno ("The file could not be written to disk", target);

    const auto closed = ::close (fd);
    fd = -1;

    if (closed != 0 && status.wasOk())
        status = failureWithErrno ("The file could not be written to disk", target);

    // The target may have changed while the file was written: check it again.
    struct stat existing
    {};
    const bool exists = status.wasOk() && ::stat (target.getFullPathName().toRawUTF8(), &existing) == 0;

    if (exists)
        if (const auto why = whyNotReplaceable (target, existing); why.isNotEmpty())
            status = failure (why, target);

    if (status.wasOk() && exists && existing.st_nlink > 1)
    {
        status = writeInPlace (temporaryPath.get(), target);
        ::unlink (temporaryPath.get());
        return status;
    }

    if (status.wasOk() && ::rename (temporaryPath.get(), target.getFullPathName().toRawUTF8()) == 0)
    {
        if (! syncFolder (target.getParentDirectory()))
            status = failureWithErrno ("The file was replaced, but the folder could not be written to disk", target);

        return status;
    }

    if (status.wasOk())
        status = failureWithErrno ("The file could not be replaced", target);

    ::unlink (temporaryPath.get());
    return status;
}

} // namespace zarn
