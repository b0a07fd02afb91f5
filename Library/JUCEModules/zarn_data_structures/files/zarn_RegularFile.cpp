/*
 * Reads whole files through a descriptor and creates missing folder chains. read() opens first and
 * then judges type and size on the open descriptor, so the file it checked is the one it reads
 * even if the path is replaced meanwhile. Its loop fills a buffer of the measured size, which
 * readText() converts. createPrivateFolders() works separately, calling itself for a missing
 * parent before making the folder.
 */
namespace zarn
{
namespace
{
juce::Result readFailure (const juce::String& what, const juce::File& file)
{
    return juce::Result::fail (what + ": " + file.getFullPathName());
}
} // namespace

juce::Result RegularFile::read (const juce::File& file, juce::int64 maxBytes, juce::MemoryBlock& data)
{
    data.reset();
    const auto fd = ::open (file.getFullPathName().toRawUTF8(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);

    if (fd < 0)
        return readFailure ("The file could not be opened", file);

    struct stat info
    {};
    auto result = juce::Result::ok();

    if (::fstat (fd, &info) != 0 || ! S_ISREG (info.st_mode))
        result = readFailure ("Not a regular file", file);
    else if (info.st_size > maxBytes)
        result = readFailure ("The file is too large", file);
    else
    {
        data.setSize ((size_t) info.st_size);
        size_t done = 0;

        // One byte more than the size asks, so a file that grew meanwhile is noticed.
        for (;;)
        {
            // For a 10-byte file, done reaches 10 and one more byte is asked for: 0 means the end,
            // 1 means growth, and an error other than EINTR fails too. An empty file comes here at
            // once.
            if (done == data.getSize())
            {
                char extra = 0;
                const auto n = ::read (fd, &extra, 1);

                if (n < 0 && errno == EINTR)
                    continue;

                if (n != 0)
                    result = readFailure ("The file changed while it was read", file);

                break;
            }

            const auto n = ::read (fd, static_cast<char*> (data.getData()) + done, data.getSize() - done);

            if (n < 0 && errno == EINTR)
                continue;

            // Zero here means the file ended before its measured size, so one that shrank fails
            // instead of leaving a partly filled block.
            if (n <= 0)
            {
                result = readFailure ("The file could not be read", file);
                break;
            }

            done += (size_t) n;
        }
    }

    ::close (fd);

    if (result.failed())
        data.reset();

    return result;
}

juce::Result RegularFile::readText (const juce::File& file, juce::int64 maxBytes, juce::String& text)
{
    juce::MemoryBlock data;
    const auto result = read (file, maxBytes, data);
    text = result.wasOk() ? juce::String::fromUTF8 (static_cast<const char*> (data.getData()), (int) data.getSize()) : juce::String();
    return result;
}

bool RegularFile::isRegular (const juce::File& file)
{
    struct stat info
    {};
    return ::stat (file.getFullPathName().toRawUTF8(), &info) == 0 && S_ISREG (info.st_mode);
}
} // namespace zarn

namespace zarn
{
bool createPrivateFolders (const juce::File& folder)
{
    if (folder.getFullPathName().isEmpty())
        return false;

    if (! folder.isDirectory())
    {
        const auto parent = folder.getParentDirectory();

        // The root is its own parent in JUCE, so comparing parent with folder ends the recursion
        // there.
        if (parent != folder && ! parent.isDirectory() && ! createPrivateFolders (parent))
            return false;

        // mkdir applies the umask, which never widens 0700; chmod makes it exact.
        if (::mkdir (folder.getFullPathName().toRawUTF8(), 0700) == 0)
            ::chmod (folder.getFullPathName().toRawUTF8(), 0700);
        else if (errno != EEXIST)
            return false;
    }

    // EEXIST does not prove a folder, since a file of that name gives it too, so this last check
    // decides.
    return folder.isDirectory();
}
} // namespace zarn
