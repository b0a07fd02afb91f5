// Shared by the fuzz targets.
#pragma once

#include <juce_core/juce_core.h>

#include <unistd.h>

namespace zarn::fuzz
{
/** A file of this process in the temporary folder, named by the prefix and the suffix. */
inline juce::File fuzzFile (const char* prefix, const char* suffix)
{
    return juce::File::getSpecialLocation (juce::File::tempDirectory)
        .getChildFile (juce::String (prefix) + juce::String ((int) ::getpid()) + suffix);
}

/** Keeps the log quiet: unknown territory codes are logged on every run. */
struct SilentLogger final : juce::Logger
{
    void logMessage (const juce::String&) override {}
};
} // namespace zarn::fuzz
