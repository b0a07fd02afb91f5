/*
 * Locates the program's data folders and writes files there with access for the owner alone.
 * replaceFilePrivately() creates missing folders, writes a temporary file beside the target and
 * renames it over the target once all bytes are written and synced, so a failed write leaves the
 * old file as it was.
 */
#include "DataFolder.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

        // mkdir makes one level only, so parents come first; the comparison with the folder itself
        // ends the recursion at the root.
        if (parent != folder && ! parent.isDirectory() && ! createPrivateFolder (parent))
            return false;

        // mkdir applies the umask, which never widens 0700; chmod makes it exact.
        if (::mkdir (folder.getFullPathName().toRawUTF8(), 0700) == 0)
            ::chmod (folder.getFullPathName().toRawUTF8(), 0700);
        else if (errno != EEXIST)
            return false;
    }

    // After EEXIST the name may belong to a folder made meanwhile by another process or to a plain
    // file; this tells them apart.
    return folder.isDirectory();
}

bool DataFolder::replaceFilePrivately (const juce::File& target, const void* data, size_t numBytes)
{
    const auto folder = target.getParentDirectory();

    if (target.getFullPathName().isEmpty() || target.isDirectory() || ! createPrivateFolder (folder))
        return false;

    // The temporary file lies in the target's folder because rename() works only within one file
    // system.
    auto temporaryPath = folder.getChildFile ("." + target.getFileName() + ".XXXXXX").getFullPathName();
    // mkstemp() writes the chosen name into its argument, hence the writable copy.
    juce::HeapBlock<char> pattern (temporaryPath.getNumBytesAsUTF8() + 1, true);
    temporaryPath.copyToUTF8 (pattern.get(), temporaryPath.getNumBytesAsUTF8() + 1);

    // mkstemp creates the file with mode 0600.
    const int fd = ::mkstemp (pattern.get());

    if (fd < 0)
        return false;

    bool written = true;
    auto* bytes = static_cast<const char*> (data);

    // One write() may take only part: 4 of 10 bytes leave done at 4, and the next call offers the
    // other 6.
    for (size_t done = 0; done < numBytes && written;)
    {
        const auto n = ::write (fd, bytes + done, numBytes - done);

        if (n < 0 && errno == EINTR)
            continue;

        written = n > 0;
        done += (size_t) juce::jmax ((ssize_t) 0, n);
    }

    written = written && ::fchmod (fd, 0600) == 0 && ::fsync (fd) == 0;
    // close() stands first so that the descriptor is closed after a failure too.
    written = (::close (fd) == 0) && written;

    if (written && ::rename (pattern.get(), target.getFullPathName().toRawUTF8()) == 0)
        return true;

    ::unlink (pattern.get());
    return false;
}

bool DataFolder::replaceFilePrivately (const juce::File& target, const juce::String& text)
{
    return replaceFilePrivately (target, text.toRawUTF8(), text.getNumBytesAsUTF8());
}
