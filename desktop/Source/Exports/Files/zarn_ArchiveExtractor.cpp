#include "zarn_ArchiveExtractor.h"

#include "zarn_ReportFileNames.h"

#include <zarn_data_structures/zarn_data_structures.h>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace ArchiveExtractor
{
namespace
{
int makeFolder (const juce::File& folder)
{
    return ::mkdir (folder.getFullPathName().toRawUTF8(), 0777) == 0 ? 0 : errno;
}

/** Creates the folders of a relative path inside the root, each checked to be directly inside
    the one before before it is made, refusing to pass through anything that is not a plain
    folder. The last folder, or a null file. */
juce::File makeFolders (const juce::File& root, const juce::StringArray& segments)
{
    auto folder = root;

    for (const auto& segment : segments)
    {
        folder = zarn::SafeFileName::childOf (folder, segment);

        if (folder == juce::File())
            return {};

        const auto result = makeFolder (folder);

        struct stat info;

        if (result != 0 && (result != EEXIST || ::lstat (folder.getFullPathName().toRawUTF8(), &info) != 0 || ! S_ISDIR (info.st_mode)))
            return {};
    }

    return folder;
}

/** Writes one entry's content to a new file; false when it can't, when the content is not as
    long as the archive says, or when the total would pass the cap. */
bool writeEntry (juce::InputStream& in, const juce::File& target, juce::int64 expectedSize, juce::int64& total,
                 juce::int64 maxTotal)
{
    const auto descriptor = ReportFileNames::createExclusively (target);

    if (descriptor < 0)
        return false;

    bool ok = true;
    juce::int64 written = 0;
    char buffer[65536];

    for (int numRead; ok && (numRead = in.read (buffer, (int) sizeof (buffer))) != 0;)
    {
        total += numRead;
        written += numRead;
        ok = numRead > 0 && total <= maxTotal && ReportFileNames::writeAll (descriptor, buffer, (size_t) numRead);
    }

    return ::close (descriptor) == 0 && ok && written == expectedSize;
}

juce::uint32 readLittleEndian (const juce::MemoryBlock& data, size_t at, size_t bytes)
{
    juce::uint32 value = 0;

    for (size_t i = bytes; i-- > 0;)
        value = (value << 8) | (juce::uint8) data[at + i];

    return value;
}

/** Where JUCE's zip reader finds the central directory: the last end record within 1 MiB of
    the end, its offset moved back by 4 where the directory's signature stands just before it.
    -1 for none; -2 for an end record cut off by the end of the file. */
juce::int64 findCentralDirectory (juce::FileInputStream& in, int& numEntries)
{
    const auto length = in.getTotalLength();
    const auto start = juce::jmax ((juce::int64) 0, length - 1048576 - 22);
    juce::MemoryBlock tail;

    if (! in.setPosition (start) || in.readIntoMemoryBlock (tail, (ssize_t) (length - start)) != (size_t) (length - start))
        return -2;

    const auto size = (juce::int64) tail.getSize();
    const auto lowest = juce::jmax ((juce::int64) 0, length - 1048576 - start);

    const auto signatureAt = [&] (juce::int64 position, juce::uint32 signature) {
        juce::MemoryBlock word;
        return in.setPosition (position) && in.readIntoMemoryBlock (word, 4) == 4 && readLittleEndian (word, 0, 4) == signature;
    };

    for (auto end = size; end > lowest;)
    {
        const auto begin = juce::jmax ((juce::int64) 0, end - 22);

        for (auto i = begin; i < begin + 22 && i + 4 <= size; ++i)
        {
            if (readLittleEndian (tail, (size_t) i, 4) != 0x06054b50)
                continue;

            if (i + 20 > size)
                return -2;

            numEntries = (int) readLittleEndian (tail, (size_t) i + 10, 2);
            auto offset = (juce::int64) readLittleEndian (tail, (size_t) i + 16, 4);

            if (offset >= 4 && ! signatureAt (offset, 0x02014b50) && signatureAt (offset - 4, 0x02014b50))
                offset -= 4;

            return offset;
        }

        end = begin;
    }

    return -1;
}

/** JUCE's zip reader takes every entry's name as UTF-8 and asserts on one that is not: the
    names are read here first, as that reader reads them, and an archive with such a name is
    refused before it gets there. */
bool entryNamesAreUtf8 (const juce::File& archive)
{
    juce::FileInputStream in (archive);

    if (! in.openedOk())
        return false;

    int numEntries = 0;
    const auto directory = findCentralDirectory (in, numEntries);

    if (directory == -2)
        return false;

    if (directory < 0 || directory >= in.getTotalLength())
        return true;

    juce::MemoryBlock data;
    const auto size = (size_t) (in.getTotalLength() - directory);

    if (! in.setPosition (directory) || in.readIntoMemoryBlock (data, (ssize_t) size) != size)
        return true;

    for (size_t pos = 0, i = 0; i < (size_t) numEntries && pos + 46 <= size; ++i)
    {
        const auto nameLength = readLittleEndian (data, pos + 28, 2);

        if (pos + 46 + nameLength > size)
            break;

        if (! juce::CharPointer_UTF8::isValidString (static_cast<const char*> (data.getData()) + pos + 46, (int) nameLength))
            return false;

        pos += 46 + nameLength + readLittleEndian (data, pos + 30, 2) + readLittleEndian (data, pos + 32, 2);
    }

    return true;
}

bool extractEntries (juce::ZipFile& zip, const juce::File& folder, const Limits& limits)
{
    if (zip.getNumEntries() > limits.maxEntries)
        return false;

    juce::int64 total = 0;

    for (int i = 0; i < zip.getNumEntries(); ++i)
    {
        const auto* entry = zip.getEntry (i);

        if (entry == nullptr || entry->isSymbolicLink)
            return false;

        const auto relative = safeRelativePath (entry->filename);

        if (relative.isEmpty())
            return false;

        auto segments = juce::StringArray::fromTokens (relative, "/", {});
        const bool isFolder = entry->filename.endsWithChar ('/') || entry->filename.endsWithChar ('\\');
        const auto name = isFolder ? juce::String() : segments[segments.size() - 1];

        if (! isFolder)
            segments.remove (segments.size() - 1);

        const auto parent = makeFolders (folder, segments);

        if (parent == juce::File())
            return false;

        if (isFolder)
            continue;

        const auto target = zarn::SafeFileName::childOf (parent, name);

        if (target == juce::File())
            return false;

        std::unique_ptr<juce::InputStream> in (zip.createStreamForEntry (i));

        if (in == nullptr || ! writeEntry (*in, target, entry->uncompressedSize, total, limits.maxTotalBytes))
            return false;
    }

    return true;
}
} // namespace

juce::String safeRelativePath (const juce::String& entryName)
{
    // JUCE's string functions misread text that is not UTF-8 (tokenising it can read outside it).
    const auto* raw = entryName.toRawUTF8();

    if (! juce::CharPointer_UTF8::isValidString (raw, (int) std::strlen (raw)))
        return {};

    const auto path = entryName.replaceCharacter ('\\', '/');

    if (path.startsWithChar ('/'))
        return {};

    juce::StringArray kept;

    for (const auto& segment : juce::StringArray::fromTokens (path, "/", {}))
    {
        if (segment.isEmpty() || segment == ".")
            continue;

        if (segment == "..")
            return {};

        for (auto p = segment.getCharPointer(); ! p.isEmpty(); ++p)
            if (*p < 32 || *p == 127)
                return {};

        // Named as every downloaded file is; a name of which nothing is left ("~") is refused.
        const auto name = zarn::SafeFileName::make (segment);

        if (name.isEmpty())
            return {};

        kept.add (name);
    }

    return kept.joinIntoString ("/");
}

juce::File extract (const juce::File& archive, const Limits& limits)
{
    const auto parent = archive.getParentDirectory();
    const auto folder = ReportFileNames::makeUnderFreeName (parent, archive.getFileNameWithoutExtension(), makeFolder);

    if (folder == juce::File())
        return archive;

    bool ok = false;

    if (entryNamesAreUtf8 (archive))
    {
        juce::ZipFile zip (archive);
        ok = extractEntries (zip, folder, limits);
    }

    if (! ok)
    {
        folder.deleteRecursively (false);
        zarn::AppLogger::write (zarn::AppLogger::warn, "Archive not extracted", archive.getFullPathName());
        return archive;
    }

    archive.deleteFile();
    return folder;
}
} // namespace ArchiveExtractor
