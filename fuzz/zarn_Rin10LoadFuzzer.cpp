// Feeds arbitrary bytes to the RIN 1.0 reader directly, whatever version the root names, then
// runs the 1.0 migration, saves what it decoded and loads the saved file once more.
#include <zarn_rin/zarn_rin.h>

#include "zarn_FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    static zarn::fuzz::SilentLogger logger;
    static const auto output = zarn::fuzz::fuzzFile ("zarn-fuzz10-", "-saved.rin");
    juce::Logger::setCurrentLogger (&logger);

    juce::String text;

    if (zarn::RinDocumentReader::decodeBytes (data, size, text).failed())
        return 0;

    zarn::rin1p0::XmlDecoder decoder (zarn::RinXmlDecoderBase::parseText (text));

    if (decoder.getRoot() == nullptr)
        return 0;

    auto rin = decoder.decode();
    auto participants = rin.participantList.tree;
    zarn::RinMigration::renameLegacyRoles (participants);
    zarn::RinMigration::markFeaturedParticipants (participants);
    zarn::RinMigration::clearWithdrawnRoles (participants);

    if (zarn::saveRinFile (rin, output))
    {
        auto again = zarn::loadRinFile (output);

        if (! again.loaded)
            __builtin_trap();
    }

    return 0;
}
