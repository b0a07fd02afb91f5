// Reads arbitrary bytes as a received cloud project; a project read is written back and read
// once more.
#include "zarn_ServiceReplyFuzzing.h"

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    const auto project = zarn::fuzz::parseReply (data, size);
    const auto rin = zarn::CloudJson::projectFromJson (project);
    const auto written = zarn::CloudJson::projectToJson (rin);
    zarn::CloudJson::projectFromJson (juce::JSON::parse (juce::JSON::toString (written)));
    return 0;
}
