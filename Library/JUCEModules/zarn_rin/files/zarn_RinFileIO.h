#pragma once

namespace zarn
{
/** Reads a RIN 1.0 or 1.1 file: finds its schema version, decodes it, brings the role names of a
    1.0 file up to date and reports what the user should be told. Bad content never fails the
    call; a file that isn't a loadable RIN file gives loaded false, no warnings and a default
    document. */
RinLoadResult loadRinFile (const juce::File& file);

/** Writes the document as RIN 1.1 (atomically: a failed write leaves the old file whole).
    Numbers the party references of the document's non-studio participants. True when written. */
bool saveRinFile (const Rin& rin, const juce::File& target);

/** The reader for a schema version ("1.0", "1.1"), or nullptr for any other text. */
std::unique_ptr<RinXmlDecoderBase> createRinDecoder (const juce::String& schemaVersion, const juce::File& file);

namespace rin1p0
{
    /** The RIN 1.0 reader for the file, or nullptr while there is none: such files then report
        not loaded. */
    std::unique_ptr<RinXmlDecoderBase> createXmlDecoder (const juce::File& file);
} // namespace rin1p0
} // namespace zarn
