#pragma once

#include "zarn_TestSupport.h"

#include <cstdlib>

namespace zarn::test
{
/** Puts a recording xdg-open first on PATH for its lifetime: every address "opened" in the
    browser is appended to a file, one argument a line. */
class RecordingBrowser
{
public:
    RecordingBrowser()
        : oldPath (juce::SystemStats::getEnvironmentVariable ("PATH", {}))
    {
        auto script = folder.getChildFile ("xdg-open");
        script.replaceWithText ("#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" + record().getFullPathName() + "'\n", false, false, "\n");
        script.setExecutePermission (true);
        ::setenv ("PATH", (folder.getFolder().getFullPathName() + ":" + oldPath).toRawUTF8(), 1);
    }

    ~RecordingBrowser() { ::setenv ("PATH", oldPath.toRawUTF8(), 1); }

    /** The addresses opened so far. */
    juce::StringArray opened() const
    {
        return juce::StringArray::fromLines (record().loadFileAsString().trim());
    }

    /** Waits until an address has been opened; returns it (empty after the timeout). */
    juce::String waitForAddress() const
    {
        pumpMessagesUntil ([this] { return record().loadFileAsString().contains ("\n"); });
        return opened()[0];
    }

private:
    juce::File record() const { return folder.getChildFile ("opened.txt"); }

    TemporaryFolder folder;
    juce::String oldPath;
};
} // namespace zarn::test
