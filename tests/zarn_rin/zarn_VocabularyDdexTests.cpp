/*
 * Pins the contents and lookups of two role vocabularies, DdexValues and the older LegacyRoles,
 * whose DdexValue records hold a category, an allowed value set, a display name and a value. Both
 * tables go through the same display-name check: splitValue works out the plain name, and a set of
 * "category|value" keys lists the records that must differ from it. The tests rely on positions,
 * totals and first matches, so adding, renaming or moving a record usually means changing several
 * expectations together. They only read the tables and change nothing but their own copies, so
 * they can run in any order.
 */
#include "zarn_TestSupport.h"

#include <gtest/gtest.h>

#include <zarn_rin/zarn_rin.h>

#include <map>
#include <set>

namespace
{
using zarn::DdexValue;
using zarn::DdexValues;
using zarn::LegacyRoles;

// The display name a value gets when nothing overrides it: a blank between a lower-case letter
// or a digit and a capital, and between two capitals where the second starts a word.
juce::String splitValue (const juce::String& value)
{
    // Only blanks are ever added; letters, case and punctuation pass through unchanged.
    // "Electric5StringBass" becomes "Electric5 String Bass": the 5 is not a capital and gets no
    // blank, while the S after it does. "SnareDrum(Marching)" becomes "Snare Drum(Marching)",
    // because the M follows a bracket. Both records show something else and therefore need an
    // override.
    juce::String result;

    for (int i = 0; i < value.length(); ++i)
    {
        const auto c = value[i];

        // The index test keeps a leading capital from getting a blank in front and makes the read
        // of the previous character valid.
        if (i > 0 && juce::CharacterFunctions::isUpperCase (c))
        {
            const auto previous = value[i - 1];
            // For the last character this reads the string's terminating null, which is not a
            // lower-case letter. A capital that ends a run of capitals thus stays attached: "DJ"
            // comes out as "DJ".
            const auto next = value[i + 1];

            // The last condition finds a word that starts right after another capital. In
            // "ViolaDAmore" the D follows a lower-case letter and gets a blank, then the A follows
            // D and precedes m, so it gets one too, giving "Viola D Amore".
            if (juce::CharacterFunctions::isLowerCase (previous) || juce::CharacterFunctions::isDigit (previous)
                || (juce::CharacterFunctions::isUpperCase (previous) && juce::CharacterFunctions::isLowerCase (next)))
                result << ' ';
        }

        result << juce::String::charToString (c);
    }

    return result;
}

// Records whose display name is not their split value, as "category|value".
const std::set<juce::String> ddexOverrides {
    "Brass|Alpenhorn",
    "Brass|BrassInstrument",
    "Contributor|WriterOfAccompanyingMaterial",
    "Contributor|ComposerLyricist",
    "Contributor|Author",
    "Contributor|SubArranger",
    "Drums|AnalogueDrumMachine",
    "Drums|DrumKit",
    "Drums|Breakbeat",
    "Drums|SnareDrum(Marching)",
    "Engineer|ArtistVocalSecondEngineer",
    "Engineer|CoMixer",
    "Engineer|DigitalEditingSecondEngineer",
    "Engineer|MasteringSecondEngineer",
    "Engineer|MixingSecondEngineer",
    "Engineer|OverdubSecondEngineer",
    "Engineer|PreProductionSecondEngineer",
    "Engineer|PreProductionEngineer",
    "Engineer|RecordingSecondEngineer",
    "Engineer|RemixingSecondEngineer",
    "Engineer|SurroundMixingSecondEngineer",
    "Engineer|TrackingSecondEngineer",
    "Engineer|TransfersAndSafetiesSecondEngineer",
    "Engineer|VocalSecondEngineer",
    "Engineer|VocalEditingSecondEngineer",
    "Guitar / Fretted|12-StringElectricGuitar",
    "Guitar / Fretted|12-StringGuitar",
    "Guitar / Fretted|5-StringBanjo",
    "Guitar / Fretted|ElectricBassGuitar",
    "Guitar / Fretted|Electric5StringBass",
    "Guitar / Fretted|Electric6StringBass",
    "Guitar / Fretted|HofnerBass",
    "Guitar / Fretted|FenderJazzBass",
    "Guitar / Fretted|FenderJazzmaster",
    "Guitar / Fretted|MoogGuitar",
    "Guitar / Fretted|TacomaPaposeAcousticGuitar",
    "Keyboard / Piano|CrumarRoadrunner2",
    "Keyboard / Piano|HammondOrgan",
    "Keyboard / Piano|StringedKeyboardInstrument",
    "Keyboard / Piano|LowreyOrgan",
    "Keyboard / Piano|VoxContinental",
    "Keyboard / Piano|Wurlitzer200A",
    "Keyboard / Piano|YamahaCP80",
    "Music Group|ChamberOrchestra",
    "Music Group|ChildrensChoir",
    "Music Group|FemaleChoir",
    "Music Group|MaleChoir",
    "Music Group|MixedChoir",
    "Music Group|Choir",
    "Music Group|JazzBand",
    "Music Group|MarchingBand",
    "Music Group|MilitaryBand",
    "Music Group|Orchestra",
    "Music Group|PipeAndDrumGroup",
    "Music Group|PopBand",
    "Music Group|RockBand",
    "Strings (Orchestral)|Electric6StringViolin",
    "Strings (Orchestral)|ViolaDAmore",
    "Strings (Orchestral)|ViolaDaGamba",
    "Organization|MusicPublisher",
    "Other Instrument|UnpitchedPercussionInstrument",
    "Other Instrument|DjScratching",
    "Percussion|BassDrum(Concert)",
    "Percussion|CrashCymbal",
    "Percussion|RideCymbal",
    "Percussion|SplashCymbal",
    "Percussion|Cymbal(Suspended)",
    "Percussion|HiHatCymbal",
    "Percussion|RecoReco",
    "Percussion|Tar(Percussion)",
    "Percussion (Pitched)|PitchedPercussionInstrument",
    "Production|CoExecutiveProducer",
    "Production|CoProducer",
    "Production|PostProducer",
    "Production|PreProduction",
    "Production|StudioProducer",
    "Production|ProductionAssistant",
    "Reed Instrument|ContraAltoClarinet",
    "Reed Instrument|OboeDAmore",
    "Reed Instrument|Tarogato",
    "Stringed Instrument|ElectroAcousticHurdyGurdy",
    "Stringed Instrument|EpinetteDesVosges",
    "Stringed Instrument|StringInstrument",
    "Stringed Instrument|Tar(String)",
    "Stringed Instrument|TogamanGuitarViol",
    "Stringed Instrument|ViTar",
    "Studio|PreProduction",
    "Synthesizer / Sequencer|AkaiMPC1000",
    "Synthesizer / Sequencer|AnalogueSynthesizer",
    "Synthesizer / Sequencer|ComputermusicSynthesis",
    "Synthesizer / Sequencer|DrumController",
    "Synthesizer / Sequencer|EmsVSC3",
    "Synthesizer / Sequencer|KeyboardController",
    "Synthesizer / Sequencer|KorgMS10",
    "Synthesizer / Sequencer|BassPedals",
    "Synthesizer / Sequencer|SpectrasonicsOmnisphere",
    "Synthesizer / Sequencer|SequentialCircuitsProphet5",
    "Synthesizer / Sequencer|RolandJuno60",
    "Synthesizer / Sequencer|RolandJupiter8",
    "Synthesizer / Sequencer|RolandParaphonicStringsRS505",
    "Synthesizer / Sequencer|RolandTB303",
    "Synthesizer / Sequencer|SampleSequencer",
    "Synthesizer / Sequencer|Sampler",
    "Synthesizer / Sequencer|YamahaCS80",
    "Voice|AltoVoice",
    "Voice|MixedBackgroundVocalist",
    "Voice|GroupBackgroundVocalists",
    "Voice|BaritoneVoice",
    "Voice|BassBaritoneVoice",
    "Voice|BassVoice",
    "Voice|ChildrensBackgroundVocalist",
    "Voice|ChildVoice",
    "Voice|ContrabassVoice",
    "Voice|ContraltoVoice",
    "Voice|CountertenorVoice",
    "Voice|FemaleBackgroundVocalist",
    "Voice|HighVocalRegister",
    "Voice|LeadVocalist",
    "Voice|LowVocalRegister",
    "Voice|MaleBackgroundVocalist",
    "Voice|MediumVocalRegister",
    "Voice|MezzoSopranoVoice",
    "Voice|MixedVoice",
    "Voice|PiccoloVoice",
    "Voice|SopraninoVoice",
    "Voice|SopranoVoice",
    "Voice|Tenor",
    "Voice|Voice",
    "Wind Instrument|BosunsWhistle",
    "Wind Instrument|ElectronicWindInstrument",
    "Wind Instrument|WindInstrument",
};

// Same key form as the set above, but for LegacyRoles. The two sets are not interchangeable, since
// the tables differ in both records and names: "Cornetto" is listed only here because the older
// table shows it as "Cornett". A key that matches no record makes the count check in
// expectDisplayNamesFollowSplitRule fail, so keys have to go when their records do.
const std::set<juce::String> legacyOverrides {
    "Brass|Alpenhorn",
    "Brass|BrassInstrument",
    "Contributor|ComposerLyricist",
    "Contributor|SubArranger",
    "Drums|AnalogueDrumMachine",
    "Drums|DrumSet",
    "Drums|Breakbeat",
    "Engineer|PreProductionEngineer",
    "Engineer|ArtistVocalEngineer",
    "Guitar / Fretted|12-StringElectricGuitar",
    "Guitar / Fretted|12-StringGuitar",
    "Guitar / Fretted|5-StringBanjo",
    "Guitar / Fretted|ElectricBassGuitar",
    "Guitar / Fretted|Electric5StringBass",
    "Guitar / Fretted|Electric6StringBass",
    "Guitar / Fretted|FretlessBassGuitar",
    "Guitar / Fretted|TacomaPaposeAcousticGuitar",
    "Keyboard / Piano|CrumarRoadrunner2",
    "Keyboard / Piano|WurlitzerElectricPiano",
    "Keyboard / Piano|Wurlitzer200A",
    "Keyboard / Piano|YamahaCP80",
    "Music Group|Backgrounds",
    "Music Group|ChildrensChoir",
    "Music Group|Choir",
    "Music Group|Country",
    "Music Group|Electronic",
    "Music Group|Folk",
    "Music Group|Jazz",
    "Music Group|Latin",
    "Music Group|MaleChoir",
    "Music Group|Marching",
    "Music Group|Military",
    "Music Group|MixedBackgrounds",
    "Music Group|MixedChoir",
    "Music Group|Orchestra",
    "Music Group|PipeAndDrum",
    "Music Group|Pop",
    "Music Group|Quintet",
    "Music Group|Rock",
    "Strings (Orchestral)|Electric6StringViolin",
    "Strings (Orchestral)|ViolaDAmore",
    "Strings (Orchestral)|ViolaDaGamba",
    "Organization|MusicPublisher",
    "Other Instrument|DjScratching",
    "Percussion|BassDrum(Concert)",
    "Percussion|BassDrum(Kick)",
    "Percussion|Cymbal(Crash)",
    "Percussion|Cymbal(Ride)",
    "Percussion|Cymbal(Suspended)",
    "Percussion|Pandeiro",
    "Percussion|SnareDrum(Marching)",
    "Percussion|Tar(Percussion)",
    "Production|CoExecutiveProducer",
    "Production|CoProducer",
    "Production|PostProducer",
    "Production|PreProduction",
    "Production|StudioProducer",
    "Reed Instrument|OboeDAmore",
    "Stringed Instrument|Tar(String)",
    "Stringed Instrument|ViTar",
    "Studio|PreProduction",
    "Synthesizer / Sequencer|AkaiMPC1000",
    "Synthesizer / Sequencer|AnalogueSynthesizer",
    "Synthesizer / Sequencer|ComputermusicSynthesis",
    "Synthesizer / Sequencer|EmsVSC3",
    "Synthesizer / Sequencer|FairlightCmi",
    "Synthesizer / Sequencer|SpectrasonicsOmnisphere",
    "Synthesizer / Sequencer|SequentialCircuitsProphet5",
    "Synthesizer / Sequencer|RolandJuno60",
    "Synthesizer / Sequencer|RolandJupiter8",
    "Synthesizer / Sequencer|RolandTB303",
    "Synthesizer / Sequencer|SampleSequencer",
    "Synthesizer / Sequencer|YamahaCS80",
    "Voice|Alto",
    "Voice|Baritone",
    "Voice|Bass",
    "Voice|ChildrensBackgrounds",
    "Voice|Child",
    "Voice|Contrabass",
    "Voice|Contralto",
    "Voice|Countertenor",
    "Voice|FemaleBackgrounds",
    "Voice|Female",
    "Voice|HighRegisterPerformer",
    "Voice|LowRegisterPerformer",
    "Voice|MaleBackgrounds",
    "Voice|Male",
    "Voice|MediumRegisterPerformer",
    "Voice|MezzoSoprano",
    "Voice|Mixed",
    "Voice|Neutral",
    "Voice|Piccolo",
    "Voice|Solo",
    "Voice|Sopranino",
    "Voice|Soprano",
    "Voice|Tenor",
    "Voice|Voice",
    "Wind Instrument|Cornetto",
    "Wind Instrument|PipeOrgan PipeOrgan",
    "Wind Instrument|Recorder Recorder",
    "Wind Instrument|WoodwindSection",
};

// Tallies the records by whichever string field the member pointer selects, so one helper serves
// allowed value sets, values and display names. Only texts that occur get an entry, so comparing
// the result with an expected map catches an unexpected text as well as a missing one or a wrong
// count.
std::map<juce::String, int> countBy (const juce::Array<DdexValue>& values, juce::String DdexValue::*field)
{
    // A text seen for the first time gets an entry starting at zero through operator[], so the
    // increment below needs no separate insertion.
    std::map<juce::String, int> counts;

    for (const auto& v : values)
        ++counts[v.*field];

    return counts;
}

// Every record outside the override list shows its split value; every listed one shows another.
void expectDisplayNamesFollowSplitRule (const juce::Array<DdexValue>& values, const std::set<juce::String>& overrides)
{
    // Counts the records that hit an override key, so that the final check can tell whether some
    // key went unused.
    int overridden = 0;

    for (const auto& v : values)
    {
        SCOPED_TRACE (v.category + "|" + v.value);
        // The category is part of the key because one value can follow the rule in one category
        // and break it in another. In DdexValues, "Orchestra" shows as "Orchestra" under
        // Contributor but as "Orchestra Group" under Music Group, and only the second is listed.
        const bool isOverride = overrides.count (v.category + "|" + v.value) > 0;

        if (isOverride)
        {
            ++overridden;
            // A listed record must really differ. Once a display name is changed to equal its
            // split value, its key has to leave the set or this fails.
            EXPECT_NE (v.displayName, splitValue (v.value));
        }
        else
        {
            EXPECT_EQ (v.displayName, splitValue (v.value));
        }
    }

    // The loop alone would not notice a key that matches no record, for instance after a value was
    // renamed or a key mistyped; the tally then falls short of the set's size. Two records with
    // the same category and value would push it above. The cast avoids comparing signed with
    // unsigned.
    EXPECT_EQ (overridden, (int) overrides.size());
}

// The accented letters are written as UTF-8 bytes and wrapped in CharPointer_UTF8, because
// juce::String expects plain ASCII from a bare char pointer. A hex escape takes in all hex digits
// that follow it; here the next character is an r or the end of the text, so each escape stops
// where it should.
const juce::String tarogato = juce::CharPointer_UTF8 ("T\xc3\xa1rogat\xc3\xb3");
} // namespace

TEST (DdexValueTable, CategoryRunsStandInTableOrderWithTheirCounts)
{
    const auto& all = DdexValues::getAll();
    // Asserted rather than expected, since the row-by-row walk below is meaningless on a table of
    // another length.
    ASSERT_EQ (all.size(), 938);
    // Two calls must give the same object, so getAll hands out one lasting table instead of
    // building a new one per call.
    EXPECT_EQ (&all, &DdexValues::getAll());

    // The runs follow the table's row order, and their counts add up to 938. This is not quite the
    // order of getCategories: here "Percussion" stands before "Percussion (Pitched)", there it
    // comes after.
    const std::vector<std::pair<const char*, int>> runs {
        { "Brass", 47 },
        { "Contributor", 20 },
        { "Drums", 8 },
        { "Engineer", 43 },
        { "Guitar / Fretted", 61 },
        { "Keyboard / Piano", 41 },
        { "Music Group", 32 },
        { "Strings (Orchestral)", 38 },
        { "Organization", 2 },
        { "Other Instrument", 22 },
        { "Percussion", 143 },
        { "Percussion (Pitched)", 55 },
        { "Production", 12 },
        { "Reed Instrument", 99 },
        { "Stringed Instrument", 141 },
        { "Studio", 17 },
        { "Synthesizer / Sequencer", 51 },
        { "Voice", 32 },
        { "Wind Instrument", 74 },
    };

    // Runs on across the categories while i restarts for each one: Brass covers indexes 0 to 46,
    // Contributor 47 to 66. A category's records must therefore stand together in one block.
    int index = 0;

    for (const auto& [category, count] : runs)
    {
        SCOPED_TRACE (category);

        // The assertion stops at the first wrong row, because one record too many or too few would
        // shift all later rows and bury the cause. The message counts rows from 1.
        for (int i = 0; i < count; ++i, ++index)
            ASSERT_EQ (all[index].category, category) << "row " << index + 1;

        // The per-category list must hold as many records as the run in the full table, so the two
        // views cannot drift apart in size.
        EXPECT_EQ (DdexValues::getValuesForCategory (category).size(), count);
    }

    EXPECT_EQ (index, all.size());
    // The four-argument constructor takes category, allowed value set, display name and value. All
    // are strings, so swapping two of them still compiles; these two rows fix the order with real
    // data.
    EXPECT_EQ (all.getFirst(), DdexValue ("Brass", "InstrumentType", "Alpen Horn", "Alpenhorn"));
    EXPECT_EQ (all.getLast(), DdexValue ("Wind Instrument", "InstrumentType", "Zourna", "Zourna"));
}

TEST (DdexValueTable, AllowedValueSetsHaveTheirCountsAndPlaces)
{
    const auto& all = DdexValues::getAll();
    // The counts add up to the 938 rows. The 75 can be traced through the category table below: 12
    // from Contributor (20 less 8 exceptions), 43 from Engineer, 12 from Production, 1 from
    // Organization, and the 7 exceptions of Music Group, Other Instrument, Synthesizer / Sequencer
    // and Voice.
    const std::map<juce::String, int> expected { { "InstrumentType", 837 },
                                                 { "ResourceContributorRole", 75 },
                                                 { "SessionType", 17 },
                                                 { "CreativeMusicalWorkContributorRole", 8 },
                                                 { "BusinessMusicalWorkContributorRole", 1 } };
    EXPECT_EQ (countBy (all, &DdexValue::allowedValueSet), expected);

    // Per category: how many records are not of the category's main set, and which.
    const std::map<juce::String, std::pair<juce::String, juce::StringArray>> categorySets {
        { "Contributor", { "ResourceContributorRole", { "Arranger", "Composer", "WriterOfAccompanyingMaterial", "Lyricist", "ComposerLyricist", "Author", "SubArranger", "Translator" } } },
        { "Engineer", { "ResourceContributorRole", {} } },
        { "Production", { "ResourceContributorRole", {} } },
        { "Studio", { "SessionType", {} } },
        { "Music Group", { "InstrumentType", { "MusicGroup" } } },
        { "Organization", { "ResourceContributorRole", { "MusicPublisher" } } },
        { "Other Instrument", { "InstrumentType", { "DJ", "Musician", "SoundDesigner" } } },
        { "Synthesizer / Sequencer", { "InstrumentType", { "Programmer" } } },
        { "Voice", { "InstrumentType", { "LeadVocalist", "Soloist" } } },
    };

    for (const auto& category : DdexValues::getCategories())
    {
        SCOPED_TRACE (category);
        // Categories missing from the map, such as Brass, are held to the default: all records are
        // InstrumentType and there are no exceptions. A new category therefore needs an entry only
        // when it departs from that.
        auto found = categorySets.find (category);
        const auto mainSet = found != categorySets.end() ? found->second.first : juce::String ("InstrumentType");
        const auto exceptions = found != categorySets.end() ? found->second.second : juce::StringArray();

        juce::StringArray others;

        for (const auto& v : DdexValues::getValuesForCategory (category))
            if (v.allowedValueSet != mainSet)
                others.add (v.value);

        // The comparison is by position, so exceptions must be listed in table order, which
        // follows the display names and not the values. That is why "WriterOfAccompanyingMaterial"
        // stands between "Composer" and "Lyricist": it shows as "Liner Notes".
        EXPECT_EQ (others, exceptions);
    }

    // The exception lists only say that a record is outside its category's main set; these two
    // lines also state which set it belongs to.
    EXPECT_EQ (DdexValues::findByValue ("MusicGroup", "Music Group").allowedValueSet, "ResourceContributorRole");
    EXPECT_EQ (DdexValues::findByValue ("MusicPublisher", {}).allowedValueSet, "BusinessMusicalWorkContributorRole");
}

TEST (DdexValueTable, DisplayNamesAscendStrictlyWithinEachCategory)
{
    for (const auto& category : DdexValues::getCategories())
    {
        const auto& values = DdexValues::getValuesForCategory (category);

        // Strictly less also rules out two equal names within a category, so a name search
        // narrowed to one category has at most one match. The order is case-sensitive, and a name
        // that is changed may have to move to another row. Starting at 1 lets an empty or
        // single-record list pass.
        for (int i = 1; i < values.size(); ++i)
            EXPECT_LT (values[i - 1].displayName.compare (values[i].displayName), 0)
                << category << ": " << values[i - 1].displayName << " / " << values[i].displayName;
    }
}

TEST (DdexValueTable, DisplayNamesAreSplitValuesExceptTheOverrides)
{
    // This proves only that overridden names differ from the split value, not what they say; the
    // samples below pin the exact text of some of them.
    expectDisplayNamesFollowSplitRule (DdexValues::getAll(), ddexOverrides);

    // Most of these are overrides. The last three are not, and they exercise the split rule
    // itself: a capital followed by a digit, a pair of capitals before digits, and a value made of
    // capitals only.
    const std::vector<std::pair<const char*, const char*>> samples {
        { "ComposerLyricist", "Songwriter" },
        { "SnareDrum(Marching)", "Snare Drum (Marching)" },
        { "ElectricBassGuitar", "Bass" },
        { "TacomaPaposeAcousticGuitar", "Tacoma Papoose Acoustic Guitar" },
        { "ViolaDAmore", "Viola d'Amore" },
        { "OboeDAmore", "Oboe D'amore" },
        { "ElectroAcousticHurdyGurdy", "Electro-acoustic Hurdy Gurdy" },
        { "TogamanGuitarViol", "Togaman GuitarViol" },
        { "BassPedals", "Moog Taurus Bass Pedals" },
        { "Sampler", "Synthesizer / Sampler" },
        { "ElectronicWindInstrument", "EWI (Electronic Wind Instrument)" },
        { "MezzoSopranoVoice", "Mezzo-soprano Vocals" },
        { "ProductionAssistant", "Production Assistant (PA)" },
        { "BosunsWhistle", "Bosun's Whistle" },
        { "HammondB3", "Hammond B3" },
        { "YamahaQY70", "Yamaha QY70" },
        { "DJ", "DJ" },
    };

    // The empty category searches the whole table, so each sample must be the first record with
    // its value.
    for (const auto& [value, displayName] : samples)
        EXPECT_EQ (DdexValues::findByValue (value, {}).displayName, displayName) << value;

    // The value is plain ASCII while the display name has two accents. The name search does not
    // fold accents: leaving out both, or just the first, finds nothing.
    EXPECT_EQ (DdexValues::findByValue ("Tarogato", {}).displayName, tarogato);
    EXPECT_TRUE (DdexValues::findByDisplayName ("Tarogato", {}).isEmpty());
    EXPECT_TRUE (DdexValues::findByDisplayName (juce::CharPointer_UTF8 ("Tarogat\xc3\xb3"), {}).isEmpty());
}

TEST (DdexValueTable, FieldsAreFilledAndRepeatsAreTheKnownOnes)
{
    const auto& all = DdexValues::getAll();

    for (const auto& v : all)
    {
        SCOPED_TRACE (v.value);
        // Lookups report a miss by returning an empty record, so real records must have all four
        // fields filled.
        EXPECT_FALSE (v.value.isEmpty() || v.displayName.isEmpty() || v.category.isEmpty() || v.allowedValueSet.isEmpty());
        // Values are limited to ASCII letters, digits, the blank and a few signs. Accented letters
        // belong in the display name only.
        EXPECT_TRUE (v.value.containsOnly (" ()-'/0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    }

    std::map<juce::String, int> valueRepeats, nameRepeats;

    // The map returned by countBy is a temporary, but the range-based for keeps it alive until the
    // loop ends, so the bindings stay valid.
    for (const auto& [text, count] : countBy (all, &DdexValue::value))
        if (count > 1)
            valueRepeats[text] = count;

    for (const auto& [text, count] : countBy (all, &DdexValue::displayName))
        if (count > 1)
            nameRepeats[text] = count;

    // The extra parentheses are needed because the preprocessor would otherwise split the macro's
    // arguments at the commas inside the braces.
    EXPECT_EQ (valueRepeats, (std::map<juce::String, int> { { "Choir", 2 }, { "Orchestra", 2 }, { "PreProduction", 2 }, { "Unknown", 2 } }));
    // "Choir" and "Orchestra" repeat as values but not as names, because Music Group shows them as
    // "Choir Group" and "Orchestra Group". A new repeat should be added here knowingly, since a
    // search without a category then returns only the first of the two records.
    EXPECT_EQ (nameRepeats, (std::map<juce::String, int> { { "Pre-Production", 2 }, { "Unknown", 2 } }));
}

TEST (DdexValueLookups, TheFirstMatchInTableOrderWinsUnlessACategoryNarrowsTheSearch)
{
    // byValue chooses between findByValue and findByDisplayName. An empty category means the whole
    // table is searched, and an empty expectedCategory marks a case that must find nothing.
    struct Case
    {
        bool byValue;
        const char* text;
        const char* category;
        const char* expectedCategory;
        const char* expectedDisplayName;
        const char* expectedSet;
    };

    // Repeated texts come in pairs, once without and once with a category. "PreProduction" alone
    // gives the Production record, because that run stands before Studio in the table; naming
    // Studio reaches the other record, with SessionType as its set.
    const Case cases[] {
        { true, "Choir", "", "Contributor", "Choir", "ResourceContributorRole" },
        { true, "Choir", "Music Group", "Music Group", "Choir Group", "InstrumentType" },
        { true, "Orchestra", "", "Contributor", "Orchestra", "ResourceContributorRole" },
        { true, "Orchestra", "Music Group", "Music Group", "Orchestra Group", "InstrumentType" },
        { true, "Unknown", "", "Contributor", "Unknown", "ResourceContributorRole" },
        { true, "Unknown", "Other Instrument", "Other Instrument", "Unknown", "InstrumentType" },
        { true, "PreProduction", "", "Production", "Pre-Production", "ResourceContributorRole" },
        { true, "PreProduction", "Studio", "Studio", "Pre-Production", "SessionType" },
        { false, "Unknown", "", "Contributor", "Unknown", "ResourceContributorRole" },
        { false, "Pre-Production", "", "Production", "Pre-Production", "ResourceContributorRole" },
        { false, "Pre-Production", "Studio", "Studio", "Pre-Production", "SessionType" },
        { false, "Songwriter", "Contributor", "Contributor", "Songwriter", "CreativeMusicalWorkContributorRole" },
        { true, "Alpenhorn", "", "Brass", "Alpen Horn", "InstrumentType" },
        { true, "12-StringElectricGuitar", "", "Guitar / Fretted", "12 String Electric Guitar", "InstrumentType" },
        { true, "Cymbal(Suspended)", "", "Percussion", "Cymbal (Suspended)", "InstrumentType" },
        { true, "Tar(Percussion)", "", "Percussion", "Tar (Percussion)", "InstrumentType" },
        { true, "Tar(String)", "", "Stringed Instrument", "Tar (String)", "InstrumentType" },
        // Nothing is found in another category, an unknown one, in other case or with blanks.
        { true, "Alpenhorn", "Drums", "", "", "" },
        { true, "Alpenhorn", "brass", "", "", "" },
        { true, "Alpenhorn", "Woodwinds", "", "", "" },
        { true, "alpenhorn", "", "", "", "" },
        { true, "Alpenhorn ", "", "", "", "" },
        { false, "alpen horn", "", "", "", "" },
        { true, "", "", "", "", "" },
    };

    for (const auto& c : cases)
    {
        // The first operand is wrapped in a juce::String because two plain char pointers cannot be
        // added.
        SCOPED_TRACE (juce::String (c.text) + " in '" + c.category + "'");
        const auto found = c.byValue ? DdexValues::findByValue (c.text, c.category)
                                     : DdexValues::findByDisplayName (c.text, c.category);
        EXPECT_EQ (found.category, c.expectedCategory);
        EXPECT_EQ (found.displayName, c.expectedDisplayName);
        EXPECT_EQ (found.allowedValueSet, c.expectedSet);

        // The comparisons above do not cover the value field, so for a miss the record as a whole
        // must also report itself empty.
        if (*c.expectedCategory == 0)
        {
            EXPECT_TRUE (found.isEmpty());
        }
    }
}

TEST (DdexValueLookups, CategoryListAndUnknownCategories)
{
    const juce::StringArray expected { "Brass", "Contributor", "Drums", "Engineer", "Guitar / Fretted", "Keyboard / Piano",
                                       "Music Group", "Strings (Orchestral)", "Organization", "Other Instrument",
                                       "Percussion (Pitched)", "Percussion", "Production", "Reed Instrument",
                                       "Stringed Instrument", "Studio", "Synthesizer / Sequencer", "Voice", "Wind Instrument" };
    // A copy owned by the test. Overwriting its first entry must not show up in the next
    // getCategories call, so callers may edit the list they receive, as the Professional case
    // further down does.
    auto categories = DdexValues::getCategories();
    EXPECT_EQ (categories, expected);
    categories.set (0, "Changed");
    EXPECT_EQ (DdexValues::getCategories(), expected);

    // The reference for a miss. Each unknown name below must return this same array object, which
    // shows that the function refers to one shared empty list. The names differ from real ones
    // only in case or blanks, apart from "Woodwinds", so matching is exact.
    const auto& empty = DdexValues::getValuesForCategory ({});

    for (auto* unknown : { "brass", "Brass ", " Brass", "PERCUSSION", "Woodwinds" })
    {
        EXPECT_TRUE (DdexValues::getValuesForCategory (unknown).isEmpty()) << unknown;
        EXPECT_EQ (&DdexValues::getValuesForCategory (unknown), &empty) << unknown;
    }

    // "Percussion" is also the beginning of "Percussion (Pitched)"; a match by prefix would let
    // pitched records in here.
    for (const auto& v : DdexValues::getValuesForCategory ("Percussion"))
        EXPECT_EQ (v.category, "Percussion");
}

TEST (DdexValueLookups, PublisherWritersAndParticipantTypes)
{
    const DdexValue publisher ("Organization", "BusinessMusicalWorkContributorRole", "Publishing Company", "MusicPublisher");
    EXPECT_EQ (DdexValues::getPublisherValue(), publisher);
    // Organization holds exactly two records and the publisher is the second, so its place within
    // the category matters. With no element or just one, getSecond gives an empty record instead
    // of failing.
    EXPECT_EQ (DdexValues::getSecond (DdexValues::getValuesForCategory ("Organization")), publisher);
    EXPECT_TRUE (DdexValues::getSecond ({}).isEmpty());
    EXPECT_TRUE (DdexValues::getSecond ({ publisher }).isEmpty());

    // Reduces records to their names in the order received, so the comparisons below check order
    // as well as content.
    auto displayNames = [] (const juce::Array<DdexValue>& values) {
        juce::StringArray names;

        for (const auto& v : values)
            names.add (v.displayName);

        return names;
    };

    const juce::StringArray writers { "Arranger", "Composer", "Liner Notes", "Lyricist",
                                      "Songwriter", "Spoken Word Author", "Sub-Arranger", "Translator" };
    EXPECT_EQ (displayNames (DdexValues::getValuesForWriterPublisherType ("Writer")), writers);
    // Index 4 is "Songwriter", whose value is quite different; this confirms that the list carries
    // whole records and not just matching names.
    EXPECT_EQ (DdexValues::getValuesForWriterPublisherType ("Writer")[4].value, "ComposerLyricist");
    EXPECT_EQ (displayNames (DdexValues::getValuesForWriterPublisherType ("Publisher")), juce::StringArray ("Publishing Company"));

    // The combined type must give the eight writers first and the publisher last, not one list
    // sorted by name.
    auto both = writers;
    both.add ("Publishing Company");
    EXPECT_EQ (displayNames (DdexValues::getValuesForWriterPublisherType ("Writer + Publisher")), both);

    for (const auto& v : DdexValues::getValuesForWriterPublisherType ("Writer"))
        EXPECT_EQ (v.allowedValueSet, "CreativeMusicalWorkContributorRole");

    // Type labels must match exactly: another case, or the combined label without its blanks,
    // gives an empty list.
    for (auto* other : { "Composer", "publisher", "", "Writer+Publisher" })
        EXPECT_TRUE (DdexValues::getValuesForWriterPublisherType (other).isEmpty()) << other;

    const juce::StringArray instruments { "Brass", "Drums", "Guitar / Fretted", "Keyboard / Piano", "Music Group",
                                          "Strings (Orchestral)", "Other Instrument", "Percussion (Pitched)", "Percussion",
                                          "Reed Instrument", "Stringed Instrument", "Synthesizer / Sequencer", "Wind Instrument" };
    // Performer is the 13 instrument categories with Voice added at the end, so Voice comes after
    // "Wind Instrument" here, unlike in getCategories.
    auto performer = instruments;
    performer.add ("Voice");
    // Starts from the full list of 19 categories and removes two, which leaves the 17 checked
    // below; the rest keep their order.
    auto professional = DdexValues::getCategories();
    professional.removeString ("Organization");
    professional.removeString ("Studio");

    EXPECT_EQ (DdexValues::getCategoriesForParticipantType ("Engineer + Studio"), juce::StringArray ("Engineer", "Studio"));
    EXPECT_EQ (DdexValues::getCategoriesForParticipantType ("Organization"), juce::StringArray ("Organization", "Studio"));
    EXPECT_EQ (DdexValues::getCategoriesForParticipantType ("Instrumentalist"), instruments);
    EXPECT_EQ (DdexValues::getCategoriesForParticipantType ("Performer"), performer);
    EXPECT_EQ (DdexValues::getCategoriesForParticipantType ("Professional"), professional);
    EXPECT_EQ (professional.size(), 17);

    // "Writer" is one of the writer and publisher types, which have their own lookup, so as a
    // participant type it yields nothing.
    for (auto* other : { "performer", "", "Writer" })
        EXPECT_TRUE (DdexValues::getCategoriesForParticipantType (other).isEmpty()) << other;

    // Ties the two lists together: a participant type added to getAll without a category mapping
    // fails here.
    for (const auto& type : zarn::ParticipantTypes::getAll())
        EXPECT_FALSE (DdexValues::getCategoriesForParticipantType (type).isEmpty()) << type;

    EXPECT_EQ (zarn::ParticipantTypes::getWriterPublisherTypes(), juce::StringArray ("Writer", "Publisher", "Writer + Publisher"));
    EXPECT_EQ (zarn::RinNotificationTypes::getAll(), juce::StringArray ("Insert", "Update", "Addition", "Replace"));
}

TEST (DdexValueRecord, ConstructionCopyAndMove)
{
    // The three-argument form leaves out the allowed value set and takes category, display name
    // and value, which is the form the legacy rows use.
    const DdexValue legacy ("Brass", "Alpen Horn", "Alpenhorn");
    EXPECT_EQ (legacy.category, "Brass");
    EXPECT_EQ (legacy.displayName, "Alpen Horn");
    EXPECT_EQ (legacy.value, "Alpenhorn");
    EXPECT_TRUE (legacy.allowedValueSet.isEmpty());

    DdexValue source ("Contributor", "CreativeMusicalWorkContributorRole", "Songwriter", "ComposerLyricist");
    const DdexValue copy (source);
    EXPECT_EQ (copy, source);
    // juce::String shares its text between copies until one is changed, so equal addresses show
    // that copying a record does not duplicate the characters.
    EXPECT_EQ (copy.value.getCharPointer().getAddress(), source.value.getCharPointer().getAddress());

    // Compared with the copy, because the source has given up its contents by then.
    const DdexValue moved (std::move (source));
    EXPECT_EQ (moved, copy);
    // A moved-from object is usually left in an unspecified state; this record promises more,
    // namely that it is empty afterwards. The marker silences the linter for this deliberate read.
    EXPECT_TRUE (source.isEmpty()); // NOLINT(bugprone-use-after-move)
    EXPECT_TRUE (DdexValue().isEmpty());
}

TEST (LegacyRoleTables, CategoryTablesHaveTheirCountsAndNoAllowedValueSets)
{
    // Each row pairs a category with its getter and size. The rows follow the order in which
    // getAll joins the tables, with "Percussion (Pitched)" before "Percussion", the reverse of the
    // DdexValues table. The counts add up to 883.
    const std::vector<std::tuple<const char*, const juce::Array<DdexValue>& (*) (), int>> tables {
        { "Brass", &LegacyRoles::getBrassValues, 48 },
        { "Contributor", &LegacyRoles::getContributorValues, 14 },
        { "Drums", &LegacyRoles::getDrumsValues, 7 },
        { "Engineer", &LegacyRoles::getEngineerValues, 28 },
        { "Guitar / Fretted", &LegacyRoles::getGuitarFrettedValues, 44 },
        { "Keyboard / Piano", &LegacyRoles::getKeyboardPianoValues, 39 },
        { "Music Group", &LegacyRoles::getMusicGroupValues, 33 },
        { "Strings (Orchestral)", &LegacyRoles::getOrchestralStringsValues, 40 },
        { "Organization", &LegacyRoles::getOrganizationValues, 2 },
        { "Other Instrument", &LegacyRoles::getOtherInstrumentValues, 20 },
        { "Percussion (Pitched)", &LegacyRoles::getPitchedPercussionValues, 53 },
        { "Percussion", &LegacyRoles::getPercussionValues, 145 },
        { "Production", &LegacyRoles::getProductionValues, 10 },
        { "Reed Instrument", &LegacyRoles::getReedInstrumentValues, 98 },
        { "Stringed Instrument", &LegacyRoles::getStringedInstrumentValues, 134 },
        { "Studio", &LegacyRoles::getStudioValues, 15 },
        { "Synthesizer / Sequencer", &LegacyRoles::getSynthesizerSequencerValues, 47 },
        { "Voice", &LegacyRoles::getVoiceValues, 31 },
        { "Wind Instrument", &LegacyRoles::getWindInstrumentValues, 75 },
    };

    const auto& all = LegacyRoles::getAll();
    ASSERT_EQ (all.size(), 883);
    // Asked a second time, because a getter that fills its list on each call would have grown by
    // now.
    EXPECT_EQ (LegacyRoles::getAll().size(), 883);

    int index = 0;

    for (const auto& [category, table, count] : tables)
    {
        SCOPED_TRACE (category);
        const auto& values = table();
        EXPECT_EQ (values.size(), count);
        // The lookup by category must return the very array the named getter returns, not an equal
        // copy.
        EXPECT_EQ (&LegacyRoles::getValuesForCategory (category), &values);

        for (const auto& v : values)
        {
            EXPECT_EQ (v.category, category);
            EXPECT_TRUE (v.allowedValueSet.isEmpty());
            EXPECT_FALSE (v.value.isEmpty() || v.displayName.isEmpty());
            // The index runs on across all categories, so this checks that the full table is the
            // single tables joined end to end. The macro evaluates its arguments once, so the
            // increment inside it is sound. A mismatch ends the test, since later rows would be
            // out of step too.
            ASSERT_EQ (all[index++], v);
        }
    }

    EXPECT_EQ (all.getFirst(), DdexValue ("Brass", "Alpen Horn", "Alpenhorn"));
    EXPECT_EQ (all.getLast(), DdexValue ("Wind Instrument", "Zourna", "Zourna"));
    expectDisplayNamesFollowSplitRule (all, legacyOverrides);
}

TEST (LegacyRoleTables, LookupsKeepTheOldSpellings)
{
    // Unlike the case type of the DdexValues lookups, this one also checks the value, and it has
    // no set field because the legacy records carry none.
    struct Case
    {
        bool byValue;
        const char* text;
        const char* category;
        const char* expectedValue;
        const char* expectedDisplayName;
        const char* expectedCategory;
    };

    // Names such as "Quinet" and "Pandiero" are the table's own text and are matched letter for
    // letter, so they must not be tidied up here alone. "PipeOrgan" finds nothing because whole
    // values are compared, and the record's value is the doubled "PipeOrgan PipeOrgan". "Tar" is
    // the display name of two records: without a category the Percussion one wins, as that table
    // comes before Stringed Instrument.
    const Case cases[] {
        { true, "FretlessBassGuitar", "", "FretlessBassGuitar", "Fretlett Bass", "Guitar / Fretted" },
        { true, "DjScratching", "", "DjScratching", "Scratch DJ", "Other Instrument" },
        { true, "PipeOrgan PipeOrgan", "", "PipeOrgan PipeOrgan", "Pipe Organ", "Wind Instrument" },
        { true, "Recorder Recorder", "", "Recorder Recorder", "Recorder", "Wind Instrument" },
        { true, "PipeOrgan", "", "", "", "" },
        { true, "Mixing", "Studio", "Mixing", "Mixing", "Studio" },
        { true, "Mixing", "Brass", "", "", "" },
        { true, "Choir", "", "Choir", "Choir", "Contributor" },
        { true, "Orchestra", "", "Orchestra", "Orchestra", "Contributor" },
        { true, "Orchestra", "Music Group", "Orchestra", "Orchesta Group", "Music Group" },
        { true, "Quintet", "", "Quintet", "Quinet", "Music Group" },
        { true, "Pandeiro", "", "Pandeiro", "Pandiero", "Percussion" },
        { true, "Cornetto", "", "Cornetto", "Cornett", "Wind Instrument" },
        { true, "ComputermusicSynthesis", "", "ComputermusicSynthesis", "Computermusic Synth", "Synthesizer / Sequencer" },
        { true, "KorgMS10", "", "KorgMS10", "Korg MS10", "Synthesizer / Sequencer" },
        { true, "MusicPublisher", "", "MusicPublisher", "Publisher", "Organization" },
        { true, "PreProduction", "", "PreProduction", "Pre-Production", "Production" },
        { false, "Pre-Production", "Studio", "PreProduction", "Pre-Production", "Studio" },
        { false, "Tar", "", "Tar(Percussion)", "Tar", "Percussion" },
        { false, "Tar", "Stringed Instrument", "Tar(String)", "Tar", "Stringed Instrument" },
        { false, "Electric Piano", "", "ElectricPiano", "Electric Piano", "Keyboard / Piano" },
        { false, "Featuring", "", "Featuring", "Featuring", "Voice" },
        { false, "Other Instrument", "", "OtherInstrument", "Other Instrument", "Other Instrument" },
        { true, "Alpenhorn", "organization", "", "", "" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.text) + " in '" + c.category + "'");
        const auto found = c.byValue ? LegacyRoles::findByValue (c.text, c.category)
                                     : LegacyRoles::findByDisplayName (c.text, c.category);
        EXPECT_EQ (found.value, c.expectedValue);
        EXPECT_EQ (found.displayName, c.expectedDisplayName);
        EXPECT_EQ (found.category, c.expectedCategory);
        // Holds for hits and misses alike, as neither a legacy record nor an empty one has a set.
        EXPECT_TRUE (found.allowedValueSet.isEmpty());
    }

    EXPECT_TRUE (LegacyRoles::getValuesForCategory ("organization").isEmpty());
    EXPECT_TRUE (LegacyRoles::getValuesForCategory ({}).isEmpty());

    // A copy again: clearing it must leave the next call's result at 14 entries. In this list
    // Voice stands before "Wind Instrument", whereas the Performer list of DdexValues has it last,
    // so the two are not interchangeable by position.
    auto instruments = LegacyRoles::getInstrumentCategories();
    ASSERT_EQ (instruments.size(), 14);
    EXPECT_EQ (instruments[12], "Voice");
    EXPECT_EQ (instruments[13], "Wind Instrument");
    instruments.clear();
    EXPECT_EQ (LegacyRoles::getInstrumentCategories().size(), 14);
}
