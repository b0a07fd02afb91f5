// Loads arbitrary bytes as a RIN file; a file that loads is saved and loaded once more.
#include <zarn_rin/zarn_rin.h>

#include "zarn_FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    static zarn::fuzz::SilentLogger logger;
    static const auto input = zarn::fuzz::fuzzFile ("zarn-fuzz-", ".rin");
    static const auto output = zarn::fuzz::fuzzFile ("zarn-fuzz-", "-saved.rin");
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
