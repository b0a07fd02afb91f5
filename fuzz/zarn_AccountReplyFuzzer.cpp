// Reads arbitrary bytes as the reply to a sign-in, session check or sign-out.
#include "zarn_ServiceReplyFuzzing.h"

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    static zarn::fuzz::SilentLogger logger;
    juce::Logger::setCurrentLogger (&logger);

    const auto reply = zarn::AccountReply::read (zarn::Utf8Text::fromBytes (reinterpret_cast<const char*> (data), size));

    // Only a successful reply names an account.
    if (reply.code != 200 && reply.user != zarn::UserRecord())
        __builtin_trap();

    return 0;
}
