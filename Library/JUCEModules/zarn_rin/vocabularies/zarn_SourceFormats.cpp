/*
 * Ties each source format to its bit depths, sample rates and file type text by comparing with
 * three shared constants. The two file type functions undo each other for these formats.
 */
namespace zarn::SourceFormats
{
// Built during static initialisation, so static initialisers in other source files can't rely on
// them.
const juce::String pcmWav { "PCM(WAV)" };
const juce::String dsd { "DSD" };
const juce::String analog { "Analog" };

juce::StringArray getFormats()
{
    return { pcmWav, dsd, analog };
}

juce::StringArray getBitDepths (const juce::String& format)
{
    if (format == pcmWav)
        return { "8-bit", "16-bit", "24-bit", "32-bit" };

    if (format == dsd)
        return { "1-bit" };

    // "Analog" ends here like unknown text, so an empty list doesn't tell the two apart.
    return {};
}

juce::StringArray getSampleRates (const juce::String& format)
{
    if (format == pcmWav)
        return { "44.1k", "48k", "88.2k", "96k", "176.4k", "192k", "352.8k", "384k" };

    if (format == dsd)
        return { "2.8", "5.6", "11.2" };

    return {};
}

juce::String toRinFileType (const juce::String& format)
{
    if (format == pcmWav)
        return "WavFile";

    if (format == dsd)
        return "DsdFile";

    if (format == analog)
        return "Analog";

    return {};
}

juce::String fromRinFileType (const juce::String& fileType)
{
    if (fileType == "WavFile")
        return pcmWav;

    if (fileType == "DsdFile")
        return dsd;

    if (fileType == "Analog")
        return analog;

    return {};
}
} // namespace zarn::SourceFormats
