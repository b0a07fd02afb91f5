#pragma once

namespace zarn::rin1p0
{
/** A new recording read from the file's SoundRecording, MusicalWork, Project, FileList, top-level
    comment and release list, with its album reference and album filled. */
Recording readSoundRecording (const XmlDecoder& decoder);

/** The recording's duration as hours:minutes:seconds (PT1H2M3S gives 01:02:03); empty when the
    file has none. */
juce::String readDuration (const XmlDecoder& decoder);

/** An ISO 8601 duration text as hours:minutes:seconds, each part at least two digits. A part
    reads as the integer its leading digits give (fractions dropped), a missing part as 0; only an
    empty text gives the empty text. */
juce::String durationFromIsoText (const juce::String& isoDuration);

/** One item per child of the EquipmentList, in document order, named by its EquipmentName. */
juce::Array<Equipment> readEquipment (const XmlDecoder& decoder);

/** The data-model format for a RIN 1.0 FileType ("WavFile", "DsdFile", "AnaFile"); empty for any
    other text. */
juce::String formatForFileType (const juce::String& fileType);
} // namespace zarn::rin1p0

namespace zarn
{
/** Parses a flat list of "key":"value" entries separated by commas. Commas and colons inside
    double quotes do not split; an entry that is not exactly one key and one value is ignored;
    key and value lose their surrounding quotes and are not trimmed. A later entry replaces an
    earlier one whose key is equal ignoring case. */
juce::StringPairArray parseKeyValueList (const juce::String& text);
} // namespace zarn
