// Loads arbitrary bytes as a RIN file; a file that loads is saved and loaded once more.
#include <zarn_rin/zarn_rin.h>

#include <unistd.h>

namespace
{
juce::File fuzzFile (const char* suffix)
{
    return juce::File::getSpecialLocation (juce::File::tempDirectory)
        .getChildFile ("zarn-fuzz-" + juce::String ((int) ::getpid()) + suffix);
}

// Keeps the log quiet: unknown territory codes are logged on every run.
struct SilentLogger final : juce::Logger
{
    void logMessage (const juce::String&) override {}
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    static SilentLogger logger;
    static const auto input = fuzzFile (".rin");
    static const auto output = fuzzFile ("-saved.rin");
    juce::Logger::setCurrentLogger (&logger);

    input.replaceWithData (data, size);
    auto result = zarn::loadRinFile (input);

    if (result.loaded && zarn::saveRinFile (result.rin, output))
    {
        auto again = zarn::loadRinFile (output);

        if (! again.loaded)
            __builtin_trap();
    }

    return 0;
}
