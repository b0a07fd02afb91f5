// Unpacks arbitrary bytes as a downloaded zip archive in a folder of its own, then checks that
// nothing landed outside that folder: the folder holds the archive or the one folder it was
// unpacked into, nothing in that is a link, and the home and working folders stay empty.
#include <zarn_cloud/zarn_cloud.h>

#include "zarn_FuzzSupport.h"
#include "Exports/Files/zarn_ArchiveExtractor.h"

#include <cstdlib>

namespace
{
struct Sandbox
{
    Sandbox()
    {
        root.deleteRecursively();

        for (auto* folder : { &home, &work, &downloads })
            folder->createDirectory();

        // "~" resolves into the home folder, where the check sees it.
        ::setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);
    }

    const juce::File root = zarn::fuzz::fuzzFile ("zarn-fuzz-archive-", "");
    const juce::File home = root.getChildFile ("home"), work = root.getChildFile ("work"),
                     downloads = root.getChildFile ("downloads");
};

bool holdsLinks (const juce::File& folder)
{
    for (const auto& entry : juce::RangedDirectoryIterator (folder, true, "*", juce::File::findFilesAndDirectories, juce::File::FollowSymlinks::no))
        if (entry.getFile().isSymbolicLink())
            return true;

    return false;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    static zarn::fuzz::SilentLogger logger;
    static const Sandbox sandbox;
    juce::Logger::setCurrentLogger (&logger);

    const auto archive = sandbox.downloads.getChildFile ("report.zip");
    // JUCE's replaceWithData deletes the file when given no bytes; an empty download is a file.
    if (size == 0)
    {
        archive.deleteFile();
        archive.create();
    }
    else
    {
        archive.replaceWithData (data, size);
    }

    // Relative names resolve into the work folder while the archive is unpacked, and only then:
    // libFuzzer reads its corpus files later by the names it was given, relative ones included.
    const auto previousFolder = juce::File::getCurrentWorkingDirectory();
    sandbox.work.setAsCurrentWorkingDirectory();
    const auto result = ArchiveExtractor::extract (archive, { 64, 16 * 1024 * 1024 });
    previousFolder.setAsCurrentWorkingDirectory();
    const auto left = sandbox.downloads.findChildFiles (juce::File::findFilesAndDirectories, false);
    const bool unpacked = result != archive;

    if (left.size() != 1 || left[0] != result || result.getParentDirectory() != sandbox.downloads
        || (unpacked && (archive.exists() || ! result.isDirectory() || holdsLinks (result))))
        __builtin_trap();

    for (const auto& outside : { sandbox.home, sandbox.work, sandbox.root })
        if (outside.getNumberOfChildFiles (juce::File::findFilesAndDirectories) != (outside == sandbox.root ? 3 : 0))
            __builtin_trap();

    result.deleteRecursively();
    return 0;
}
