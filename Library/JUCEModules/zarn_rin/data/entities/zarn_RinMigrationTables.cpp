// Kept by hand. tests/zarn_rin/zarn_VocabularyMigrationTests.cpp guards its counts and entries.

namespace zarn::RinMigration
{
// Maps a role's old display name to its current one. Keys match exactly, case and blanks included:
// "Fretlett Bass " and "Sopranino Recorder " end in a blank that belongs to the key, and "Oboe
// D'Amore" differs from its replacement only in the case of one letter. No replacement is itself a
// key, so one lookup is enough and a second changes nothing; a new entry must keep it so.
// "Tarogato" gets its accented letters as UTF-8 bytes, which need CharPointer_UTF8 because a
// juce::String built from a plain char pointer expects ASCII.
const std::unordered_map<juce::String, juce::String>& getRenamedRoleMap()
{
    // old display name, current display name
    static const std::unordered_map<juce::String, juce::String> map {
        { "Artist Vocal Second Engineer", "Artist Vocal Assistant Engineer" },
        { "Digital Editing Second Engineer", "Digital Editing Assistant Engineer" },
        { "Overdub Second Engineer", "Overdub Assistant Engineer" },
        { "Recording Second Engineer", "Recording Assistant Engineer" },
        { "Remixing Second Engineer", "Remixing Assistant Engineer" },
        { "Tracking Second Engineer", "Tracking Assistant Engineer" },
        { "Transfers And Safeties Second Engineer", "Transfers And Safeties Assistant Engineer" },
        { "Mastering Second Engineer", "Mastering Assistant Engineer" },
        { "Mixing Second Engineer", "Mixing Assistant Engineer" },
        { "Fretlett Bass ", "Fretless Bass Guitar" },
        { "Electric Piano", "Wurlitzer Electric Piano" },
        { "Mixed Choir Group", "Choir (Mixed)" },
        { "Orchesta Group", "Orchestra Group" },
        { "Quinet", "Quintet" },
        { "Female Choir", "Choir (Female)" },
        { "Male Choir Group", "Choir (Male)" },
        { "Publisher", "Publishing Company" },
        { "Computermusic Synth", "Computer Music Synthesis" },
        { "Unpitched Percussion Instrument", "Percussion" },
        { "Sound Design", "Sound Designer" },
        { "Pandiero", "Pandeiro" },
        { "Reco Reco", "Reco-Reco" },
        { "Tar", "Tar (Percussion)" },
        { "Pitched Percussion Instrument", "Pitched Percussion" },
        { "Contra Alto Clarinet", "Contra-Alto Clarinet" },
        { "Cornett", "Cornetto" },
        { "Oboe D'Amore", "Oboe D'amore" },
        { "Tarogato", juce::String (juce::CharPointer_UTF8 ("T\xc3\xa1rogat\xc3\xb3")) },
        { "String Instrument", "Stringed Instrument" },
        { "Electric Violin (6-String)", "Electric 6-String Violin" },
        { "Epinette Des Vosges", "Epinette des Vosges" },
        { "Korg MS10", "Korg MS-10" },
        { "Background Vocals (Female)", "Female Background Vocals" },
        { "Background Vocals (Male)", "Male Background Vocals" },
        { "Background Vocal Group", "Background Vocals" },
        { "Wind Instrument", "Winds" },
        { "Bosuns Whistle", "Bosun's Whistle" },
        { "Electronic Wind Instrument", "EWI (Electronic Wind Instrument)" },
        { "Sopranino Recorder ", "Sopranino Recorder" },
        { "Woodwind", "Woodwind Section" }
    };

    // The map is built on the first call and lives until the program ends, so callers may hold on
    // to the reference.
    return map;
}

// Lists role names that appear in getRenamedRoleMap neither as an old name nor as a replacement,
// so the order in which the two tables are consulted does not matter. Compare whole names: "Korg"
// is listed here, yet "Korg MS-10" is a current name, and "Instrument" is part of several others.
const juce::StringArray& getWithdrawnRoles()
{
    static const juce::StringArray names {
        "Sampled Drum Machine",
        "Mixed Backgrounds Group",
        "Instrument",
        "Other Instrument",
        "Bass Drum (Kick)",
        "Arpeggiating Synth",
        "Casio",
        "Korg",
        "Moog Taurus Bass Pedals",
        "Synth Lead",
        "Featured Part",
        "Featuring",
        "Solo Vocals",
        "Special Guest"
    };

    return names;
}
} // namespace zarn::RinMigration
