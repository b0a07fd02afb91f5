// The writer's calls to rename and fsync, seen through wrappers of the two system calls that
// this test program defines: the modules are linked into it statically, so their calls land
// here first and are passed on to the C library's.
#include <gtest/gtest.h>

#include <zarn_data_structures/zarn_data_structures.h>
#include <zarn_TestSupport.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <mutex>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
// Off except around the call under test, so renames and syncs made by the setup are not collected.
// The list itself is guarded by eventsLock while wrappers append to it.
std::atomic<bool> recording { false };
std::mutex eventsLock;
std::vector<std::string> events;

// Asks Linux's /proc for the path behind an open descriptor. readlink adds no terminator, so the
// string is built from the returned length; a failure gives an empty string.
std::string pathOfDescriptor (int fd)
{
    char path[PATH_MAX] {};
    const auto link = "/proc/self/fd/" + std::to_string (fd);
    const auto length = ::readlink (link.c_str(), path, sizeof (path) - 1);
    return length > 0 ? std::string (path, (size_t) length) : std::string();
}

// Resolves symbolic links so that the test's paths compare equal to those from /proc. A path that
// cannot be resolved is returned unchanged.
std::string realPathOf (const char* path)
{
    char resolved[PATH_MAX] {};
    return ::realpath (path, resolved) != nullptr ? std::string (resolved) : std::string (path);
}

void record (std::string event)
{
    if (! recording)
        return;

    const std::lock_guard<std::mutex> lock (eventsLock);
    events.push_back (std::move (event));
}

template <typename Function>
Function realFunction (const char* name)
{
    // RTLD_NEXT looks past this program's own definition; calling the function by name would enter
    // the wrapper again without end.
    return reinterpret_cast<Function> (::dlsym (RTLD_NEXT, name));
}
} // namespace

extern "C" int fsync (int fd)
{
    static const auto real = realFunction<int (*) (int)> ("fsync");
    record ("fsync " + pathOfDescriptor (fd));
    return real (fd);
}

extern "C" int rename (const char* from, const char* to) noexcept
{
    static const auto real = realFunction<int (*) (const char*, const char*)> ("rename");
    // The rename runs first, because only then does the target's name resolve to the new file and
    // only a successful move is an event.
    const auto result = real (from, to);

    if (result == 0)
        record ("rename " + realPathOf (to));

    return result;
}

TEST (AtomicFileWriter, TheFolderIsSyncedAfterTheRename)
{
    zarn::test::TemporaryFolder folder;
    const auto target = folder.getChildFile ("document.rin");
    ASSERT_TRUE (target.replaceWithText ("old"));
    const auto folderPath = realPathOf (folder.getFolder().getFullPathName().toRawUTF8());
    const auto targetPath = realPathOf (target.getFullPathName().toRawUTF8());

    events.clear();
    recording = true;
    const juce::String text ("new");
    const auto result = zarn::AtomicFileWriter::replace (target, text.toRawUTF8(), text.getNumBytesAsUTF8(), 0600);
    recording = false;

    ASSERT_TRUE (result.wasOk()) << result.getErrorMessage();
    EXPECT_EQ (target.loadFileAsString(), "new");

    const auto renamed = std::find (events.begin(), events.end(), "rename " + targetPath);
    ASSERT_NE (renamed, events.end()) << "the new file is moved over the target";
    // The search starts at the rename, so a sync of the folder made earlier would not satisfy it.
    EXPECT_NE (std::find (renamed, events.end(), "fsync " + folderPath), events.end()) << "the folder is synced after the rename";
}
