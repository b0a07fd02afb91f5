// Reads arbitrary bytes as an entry reply of the service; a document read is written back as an
// entry and read once more.
#include "zarn_ServiceReplyFuzzing.h"

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    const auto entry = zarn::fuzz::parseReply (data, size);
    const auto rin = zarn::RinJson::rinFromEntryJson (entry);
    const auto written = zarn::RinJson::rinToEntryJson (rin, false, true, "fuzz");
    zarn::RinJson::rinFromEntryJson (juce::JSON::parse (juce::JSON::toString (written)));
    return 0;
}
