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
