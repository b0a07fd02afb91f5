/*
 * Fixes the source formats on offer, the bit depths and sample rates that belong to each, and the
 * mapping between format names and RIN file types. Lookups take exact strings and answer an
 * unknown one with an empty result.
 */
#include "zarn_TestSupport.h"

#include <gtest/gtest.h>

#include <zarn_rin/zarn_rin.h>

namespace SourceFormats = zarn::SourceFormats;

TEST (SourceFormats, FormatsOfferTheirBitDepthsAndSampleRates)
{
    EXPECT_EQ (SourceFormats::getFormats(), juce::StringArray ("PCM(WAV)", "DSD", "Analog"));

    EXPECT_EQ (SourceFormats::getBitDepths ("PCM(WAV)"), juce::StringArray ("8-bit", "16-bit", "24-bit", "32-bit"));
    EXPECT_EQ (SourceFormats::getSampleRates ("PCM(WAV)"),
               juce::StringArray ({ "44.1k", "48k", "88.2k", "96k", "176.4k", "192k", "352.8k", "384k" }));
    EXPECT_EQ (SourceFormats::getBitDepths ("DSD"), juce::StringArray ("1-bit"));
    EXPECT_EQ (SourceFormats::getSampleRates ("DSD"), juce::StringArray ("2.8", "5.6", "11.2"));

    // "Analog" is a known format without depths or rates, so an empty list does not tell it from
    // an unknown name.
    for (auto* other : { "Analog", "", "pcm(wav)", " DSD", "WavFile" })
    {
        EXPECT_TRUE (SourceFormats::getBitDepths (other).isEmpty()) << other;
        EXPECT_TRUE (SourceFormats::getSampleRates (other).isEmpty()) << other;
    }
}

TEST (SourceFormats, FileTypesRoundTrip)
{
    // "Analog" has the same name on both sides; the other two differ, so the direction of the
    // conversion matters.
    const char* const pairs[][2] { { "PCM(WAV)", "WavFile" }, { "DSD", "DsdFile" }, { "Analog", "Analog" } };

    for (const auto& [format, fileType] : pairs)
    {
        EXPECT_EQ (SourceFormats::toRinFileType (format), fileType);
        EXPECT_EQ (SourceFormats::fromRinFileType (fileType), format);
    }

    EXPECT_EQ (SourceFormats::toRinFileType (SourceFormats::pcmWav), "WavFile");

    // "DSD" is a format name and not a file type, so the reverse lookup rejects it.
    for (auto* other : { "AnaFile", "wavfile", "", "DSD" })
        EXPECT_TRUE (SourceFormats::fromRinFileType (other).isEmpty()) << other;

    for (auto* other : { " DSD", "analog", "" })
        EXPECT_TRUE (SourceFormats::toRinFileType (other).isEmpty()) << other;
}
