/*
 * Turns documents and ids into values for report requests, and reads the replies back as text.
 * parseReply gives void when parsing fails and replyText reads a void as empty text, so the two
 * can be chained without a check between them.
 */
#include "zarn_ReportBodies.h"

#include <zarn_cloud/zarn_cloud.h>

namespace ReportBodies
{
juce::var entryJson (const zarn::Rin& rin)
{
    return zarn::RinJson::rinToEntryJson (rin, false, false, {});
}

juce::var entryJsonOf (const juce::File& rinFile)
{
    return entryJson (zarn::loadRinFile (rinFile).rin);
}

int adminIdNumber (const juce::String& adminId)
{
    const auto value = zarn::CloudJson::leadingInteger (adminId);
    // Clamped while still 64-bit, since the cast alone could change the value: 3000000000 becomes
    // 2147483647.
    return (int) juce::jlimit ((juce::int64) std::numeric_limits<int>::min(), (juce::int64) std::numeric_limits<int>::max(), value);
}

int splitSheetKind (int reportId)
{
    return reportId == 101 ? 1 : (reportId == 102 ? 2 : -1);
}

juce::String replyText (const juce::var& reply, const juce::Identifier& key)
{
    const auto value = reply.getProperty (key, {});

    if (value.isString() || value.isInt() || value.isInt64() || value.isDouble())
        return value.toString();

    return {};
}

juce::var parseReply (const juce::String& body)
{
    juce::var json;

    if (zarn::JsonText::parse (body, json).failed())
        return {};

    return json;
}
} // namespace ReportBodies
