#pragma once

// Peak memory of a piece of work, measured in a child process.

#include <array>
#include <fstream>
#include <functional>
#include <malloc.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace zarn::bench
{
/** A field of /proc/self/status in KiB, or -1. */
inline long statusKiB (const std::string& field)
{
    std::ifstream status ("/proc/self/status");
    std::string line;

    while (std::getline (status, line))
        if (line.rfind (field + ":", 0) == 0)
            return std::stol (line.substr (field.size() + 1));

    return -1;
}

/** Runs the work in a child process with the heap trimmed and the high-water mark reset; gives
    the peak resident memory above the start, what is resident right after the work (the work
    returns the resident KiB then) and once it is done, in KiB. */
inline std::array<long, 3> measureInChild (const std::function<long()>& work)
{
    std::array<long, 3> figures { -1, -1, -1 };
    int fds[2];

    if (pipe (fds) != 0)
        return figures;

    const auto child = fork();

    if (child == 0)
    {
        malloc_trim (0);
        long result[3] = { -1, -1, -1 };
        std::ofstream ("/proc/self/clear_refs") << "5";
        const auto before = statusKiB ("VmRSS");
        result[1] = work() - before;
        result[0] = statusKiB ("VmHWM") - before;
        result[2] = statusKiB ("VmRSS") - before;
        [[maybe_unused]] auto written = write (fds[1], result, sizeof (result));
        _exit (0);
    }

    close (fds[1]);
    [[maybe_unused]] auto got = read (fds[0], figures.data(), sizeof (long) * figures.size());
    close (fds[0]);
    waitpid (child, nullptr, 0);
    return figures;
}
} // namespace zarn::bench
