#pragma once

namespace zarn
{
/** The schema version of a RIN file: "1.0", "1.1", or the empty text when the file cannot be
    opened or none of its first eight lines carries SchemaVersionId="rin/10" or "rin/11".
    A line whose value is unknown is passed over; a later line may still give a known value.
    The file is read as loading reads it (RinDocumentReader::readText), so a pipe, a device, an
    oversized file or bytes in no supported encoding give the empty text. Loading itself takes
    the version from the root element instead.
*/
juce::String detectRinSchemaVersion (const juce::File& file);

/** The same detection applied to the first eight lines of a text already in memory. */
juce::String detectRinSchemaVersionInText (const juce::String& text);
} // namespace zarn
