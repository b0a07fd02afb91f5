// Reads arbitrary bytes as the reply to a code generation request and checks that what a reply
// asks to be stored is a checked code in its normal form (an ISRC of 12 letters and digits, a
// GRid of 18, no separators), and that only a readable reply gives a response code or codes.
#include <zarn_cloud/zarn_cloud.h>

#include "Codes/zarn_CodeRequests.h"
#include "zarn_FuzzSupport.h"

namespace
{
bool isNormalCode (const juce::String& code, int length)
{
    return code.length() == length && code.containsOnly ("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    static zarn::fuzz::SilentLogger logger;
    juce::Logger::setCurrentLogger (&logger);

    CodeGenerationResult result;
    result.parse (zarn::Utf8Text::fromBytes (reinterpret_cast<const char*> (data), size));

    if (! result.readable && (result.responseCode != 0 || ! result.codes.isEmpty()))
        __builtin_trap();

    describeCodeResponseFlags (decodeCodeResponseFlags (result.responseCode));

    for (const auto& code : result.codes)
    {
        const auto toWrite = CodesToWrite::from (code);

        if ((toWrite.isrc.isNotEmpty() && ! (isNormalCode (toWrite.isrc, 12) && zarn::IsrcValidator::isValid (toWrite.isrc, false)))
            || (toWrite.grid.isNotEmpty() && ! (isNormalCode (toWrite.grid, 18) && zarn::GridValidator::isValid (toWrite.grid))))
            __builtin_trap();
    }

    return 0;
}
