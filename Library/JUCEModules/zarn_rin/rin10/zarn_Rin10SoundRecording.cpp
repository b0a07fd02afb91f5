/*
 * Fills a recording and its album from places spread over the file, and reads the equipment list.
 * Values come by path from the sound recording and the musical work, from the JSON comment at the
 * top level, and from the key-value list in the sound recording's own comment. Artist and label
 * are stored as party references and looked up in the PartyList. Album fields that fall back on
 * the recording are set after the recording fields they depend on.
 */
namespace zarn
{
// The text "Release":"Blue, Live","UPC":"123" gives two pairs, as the comma inside the quotes does
// not split. The quotes survive both splits and are removed only at the end; removing them earlier
// would expose the separators they protect.
juce::StringPairArray parseKeyValueList (const juce::String& text)
{
    juce::StringPairArray pairs;
    juce::StringArray entries;
    entries.addTokens (text, ",", "\"");

    for (auto& entry : entries)
    {
        juce::StringArray parts;
        parts.addTokens (entry, ":", "\"");

        if (parts.size() == 2)
            pairs.set (parts[0].unquoted(), parts[1].unquoted());
    }

    return pairs;
}
} // namespace zarn

namespace zarn::rin1p0
{
namespace
{
const juce::String soundRecordingPath = "ResourceList/SoundRecording/";
const juce::String musicalWorkPath = "MusicalWorkList/MusicalWork/";

// The name of the last party of the PartyList whose PartyReference is the text.
juce::String findPartyName (const XmlNode* root, const juce::String& reference)
{
    juce::String name;

    // The loop runs to the end on purpose of the last match winning, unlike readParties, which
    // keeps the first party of a reference.
    for (auto* party : getChildElements (getChildByPath (root, "PartyList")))
        if (getChildText (party, "PartyReference") == reference)
            name = getTextByPath (party, "PartyName/FullName");

    return name;
}

struct AudioFormat
{
    juce::String format, sampleRate, bitDepth;
};

AudioFormat readAudioFormat (const XmlNode* file)
{
    if (file == nullptr)
        return {};

    AudioFormat result;
    result.format = formatForFileType (getChildText (file, "FileType"));
    result.sampleRate = getChildText (file, "SamplingRate");
    result.bitDepth = getChildText (file, "BitDepth");

    // Only PCM WAV rates get the suffix: "48" becomes "48k", while other formats keep the file's
    // text. Empty values get no suffix, so a missing rate or depth stays empty.
    if (result.sampleRate.isNotEmpty() && result.format == SourceFormats::pcmWav)
        result.sampleRate << "k";

    if (result.bitDepth.isNotEmpty())
        result.bitDepth << "-bit";

    return result;
}

void readAudioFormats (const XmlNode* root, Recording& recording)
{
    const auto files = getChildElements (getChildByPath (root, "FileList"));
    // Position alone decides: the first file is the source and the second the mix. An index
    // outside a juce::Array gives a null pointer here, so an empty list leaves both formats blank.
    auto* sourceFile = files[0];
    auto* mixFile = sourceFile != nullptr ? getNextSiblingElement (*sourceFile) : nullptr;

    const auto source = readAudioFormat (sourceFile);
    recording.source_format = source.format;
    recording.source_samplerate = source.sampleRate;
    recording.source_bitdepth = source.bitDepth;

    const auto mix = readAudioFormat (mixFile);
    recording.mix_format = mix.format;
    recording.mix_samplerate = mix.sampleRate;
    recording.mix_bitdepth = mix.bitDepth;
}

// The number the text between two indexes starts with; 0 when there is nothing between them.
juce::int64 numberBetween (const juce::String& text, int start, int end)
{
    return end > start ? text.substring (start, end).getLargeIntValue() : 0;
}
} // namespace

juce::String formatForFileType (const juce::String& fileType)
{
    if (fileType == "WavFile")
        return SourceFormats::pcmWav;

    if (fileType == "DsdFile")
        return SourceFormats::dsd;

    if (fileType == "AnaFile")
        return SourceFormats::analog;

    return {};
}

// "PT1H2M3S" is reduced to "1H2M3S", with the designators at 1, 3 and 5, and the numbers before
// them give 01:02:03. Nothing carries over into the next unit, so "PT75M" gives 00:75:00.
juce::String durationFromIsoText (const juce::String& isoDuration)
{
    if (isoDuration.isEmpty())
        return {};

    const auto text = isoDuration.removeCharacters ("PT");
    const auto h = text.indexOfChar ('H');
    const auto m = text.indexOfChar ('M');
    const auto s = text.indexOfChar ('S');

    const auto hours = h >= 0 ? numberBetween (text, 0, h) : 0;
    // Without an "H" the index h is -1, so h + 1 starts the minutes at the beginning of the text.
    const auto minutes = m >= 0 ? numberBetween (text, h + 1, m) : 0;
    juce::int64 seconds = 0;

    if (s >= 0)
    {
        auto start = 0;

        // Seconds start after the nearest designator before the "S", whichever of hours and
        // minutes are present: "1H3S" starts at 2 and gives 3.
        for (auto designator : { h, m })
            if (designator >= 0 && designator < s)
                start = juce::jmax (start, designator + 1);

        seconds = numberBetween (text, start, s);
    }

    auto twoDigits = [] (juce::int64 n) { return juce::String (n).paddedLeft ('0', 2); };
    return twoDigits (hours) + ":" + twoDigits (minutes) + ":" + twoDigits (seconds);
}

juce::String readDuration (const XmlDecoder& decoder)
{
    return durationFromIsoText (decoder.getText (soundRecordingPath + "Duration"));
}

Recording readSoundRecording (const XmlDecoder& decoder)
{
    Recording recording;
    auto& albumRef = recording.albumRef;
    auto& album = albumRef.album;
    auto* root = decoder.getRoot();

    // Short readers for the three sources used most: sound recording, musical work and top-level
    // comment.
    auto sr = [&decoder] (const char* path) { return decoder.getText (soundRecordingPath + path); };
    auto mw = [&decoder] (const char* path) { return decoder.getText (musicalWorkPath + path); };
    auto comment = [&decoder] (const char* member) { return decoder.getCommentMember (member); };

    recording.artist_name = findPartyName (root, sr ("MainArtist"));
    recording.title = sr ("Title/TitleText");
    recording.version = sr ("Version");
    recording.isrc = sr ("SoundRecordingId/ISRC");
    recording.iswc = mw ("MusicalWorkId/ISWC");
    albumRef.track_number = sr ("SequenceNumber");
    albumRef.disc_number = comment ("disc_number");
    recording.moods = comment ("recording_mood");
    recording.lyrics = mw ("Lyrics");
    recording.key_signature = sr ("KeySignature");
    recording.time_signature = sr ("TimeSignature");
    recording.tempo = sr ("Tempo");
    recording.duration = readDuration (decoder);
    recording.date_mastered = sr ("MasteredDate");
    recording.original_artist = comment ("original_artist");
    recording.notes = comment ("public_notes");
    recording.private_notes = comment ("private_notes");
    // Any text other than exactly "Explicit", including a missing one, reads as "No".
    recording.is_explicit = sr ("ParentalWarningType") == "Explicit" ? "Yes" : "No";
    recording.genre = sr ("Genre/GenreText");
    album.genre = sr ("Genre/SubGenre");
    album.version = comment ("release_version");
    recording.release_date = comment ("release_date");
    album.release_date = recording.release_date.get();
    album.catalog_id = mw ("MusicalWorkId/ComposerCatalogNumber");
    recording.record_label = findPartyName (root, decoder.getText ("ProjectList/Project/Label"));

    // The recording's artist stands in when the comment names no release artist, so artist_name
    // has to be set before this point.
    const auto releaseArtist = comment ("release_artist");
    album.artist_name = releaseArtist.isNotEmpty() ? releaseArtist : recording.artist_name.get();

    // This comment belongs to the sound recording and is a key-value list, not the JSON object
    // that getCommentMember reads.
    const auto release = parseKeyValueList (sr ("Comment"));
    album.album_title = release["Release"];
    album.upc_ean = release["UPC"];
    album.grid = release["GRid"];

    readAudioFormats (root, recording);
    recording.contains_samples = sr ("ContainsSamples") == "true" ? "Yes" : "No";
    return recording;
}

juce::Array<Equipment> readEquipment (const XmlDecoder& decoder)
{
    juce::Array<Equipment> equipment;

    for (auto* item : getChildElements (getChildByPath (decoder.getRoot(), "EquipmentList")))
    {
        Equipment entry;
        entry.name = getChildText (item, "EquipmentName");
        equipment.add (entry);
    }

    return equipment;
}
} // namespace zarn::rin1p0
