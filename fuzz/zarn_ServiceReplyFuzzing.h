// What the fuzz targets for the service's JSON replies share.
#pragma once

#include <zarn_cloud/zarn_cloud.h>

namespace zarn::fuzz
{
// Keeps the log quiet: readers log what they skip on every run.
struct SilentLogger final : juce::Logger
{
    void logMessage (const juce::String&) override {}
};

// The reply bytes as the program reads them: text made from the bytes, through the bounded JSON parse.
inline juce::var parseReply (const uint8_t* data, size_t size)
{
    static SilentLogger logger;
    juce::Logger::setCurrentLogger (&logger);

    juce::var reply;
    JsonText::parse (Utf8Text::fromBytes (reinterpret_cast<const char*> (data), size), reply);
    return reply;
}
} // namespace zarn::fuzz
