#pragma once

namespace zarn
{
/** Reads a RIN 1.0 or 1.1 file: reads it safely (RinDocumentReader: a regular file, bounded, in
    a known encoding, well-formed, a RIN root in a RIN namespace with a known SchemaVersionId),
    decodes it, brings the role names of a 1.0 file up to date and reports what the user should
    be told. A file that isn't a loadable RIN file gives loaded false, no warnings, a default
    document and the reason in error. Larger files than maxFileSize are refused; the program
    keeps the default (only tests and benchmarks give another bound). A file whose party list
    holds more than maxParties parties is refused once parsed, before any participant is built
    (building them takes several times the memory of the parse); one whose party list gives
    more than maxParticipants participants is refused as the list is read. */
RinLoadResult loadRinFile (const juce::File& file, juce::int64 maxFileSize = RinDocumentReader::maxFileSize,
                           int maxParties = std::numeric_limits<int>::max(), int maxParticipants = std::numeric_limits<int>::max());

/** Writes the document as RIN 1.1 (atomically: a failed write leaves the old file whole; a
    read-only target is refused; an existing target keeps its mode; a link is written through).
    Numbers the party references of the document's non-studio participants. Fails with a
    message for the user when the file was not written, also when it would be larger than
    maxFileSize, so that every file saved opens again (only tests give another bound). */
juce::Result saveRinFile (const Rin& rin, const juce::File& target, juce::int64 maxFileSize = RinDocumentReader::maxFileSize);

/** The reader for a schema version ("1.0", "1.1") over a document already parsed and checked, or
    nullptr for any other version. */
std::unique_ptr<RinXmlDecoderBase> createRinDecoder (const juce::String& schemaVersion, XmlTree document);

/** The reader for a schema version ("1.0", "1.1"), or nullptr for any other text. */
std::unique_ptr<RinXmlDecoderBase> createRinDecoder (const juce::String& schemaVersion, const juce::File& file);

namespace rin1p0
{
/** The RIN 1.0 reader for the file, or nullptr while there is none: such files then report
        not loaded. */
std::unique_ptr<RinXmlDecoderBase> createXmlDecoder (const juce::File& file);
} // namespace rin1p0
} // namespace zarn
