// Reads arbitrary bytes as a profile look-up reply: the reply itself and each element of an
// array reply as a profile.
#include "zarn_ServiceReplyFuzzing.h"

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    const auto reply = zarn::fuzz::parseReply (data, size);
    zarn::CloudJson::cloudProfileFromJson (reply);

    if (const auto* profiles = reply.getArray())
        for (const auto& profile : *profiles)
            zarn::CloudJson::cloudProfileFromJson (profile);

    return 0;
}
