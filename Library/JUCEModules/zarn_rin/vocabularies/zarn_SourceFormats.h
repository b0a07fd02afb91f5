#pragma once

namespace zarn
{
/**
    The source formats of a recording's technical details, their bit depths and sample rates,
    and their `FileType` texts in RIN 1.1 files. Lookups are exact and case-sensitive.
*/
namespace SourceFormats
{
extern const juce::String pcmWav; ///< "PCM(WAV)"
extern const juce::String dsd; ///< "DSD"
extern const juce::String analog; ///< "Analog"

/** "PCM(WAV)", "DSD", "Analog". */
juce::StringArray getFormats();

/** The bit depths offered for a format; empty for "Analog" and any unknown text. */
juce::StringArray getBitDepths (const juce::String& format);

/** The sample rates offered for a format; empty for "Analog" and any unknown text. */
juce::StringArray getSampleRates (const juce::String& format);

/** "WavFile", "DsdFile" or "Analog" for the three formats; empty for any other text. */
juce::String toRinFileType (const juce::String& format);

/** The format for a RIN 1.1 `FileType`; empty for any other text. */
juce::String fromRinFileType (const juce::String& fileType);
} // namespace SourceFormats
} // namespace zarn
