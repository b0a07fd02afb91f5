/*
 * Pins down how role names from older RIN files become current DDEX display names. The rename map,
 * the set of withdrawn roles and the current vocabulary are checked against one another, so that a
 * name has one clear fate. Migration by name and category sits above the plain map lookup and may
 * answer differently from it, which the tables of cases spell out.
 */
#include "zarn_TestSupport.h"

#include <gtest/gtest.h>

#include <zarn_rin/zarn_rin.h>

namespace RinMigration = zarn::RinMigration;
using zarn::DdexValues;

TEST (RoleMigration, EveryNewNameIsExactlyOneCurrentDisplayName)
{
    const auto& map = RinMigration::getRenamedRoleMap();
    ASSERT_EQ (map.size(), 40u);
    // Both calls must give the same object, so callers may keep the reference.
    EXPECT_EQ (&map, &RinMigration::getRenamedRoleMap());

    for (const auto& [oldName, newName] : map)
    {
        SCOPED_TRACE (oldName);
        // Zero matches would mean a rename to a name that is not offered; two would leave a lookup
        // by display name alone ambiguous.
        int matches = 0;

        for (const auto& v : DdexValues::getAll())
            if (v.displayName == newName)
                ++matches;

        EXPECT_EQ (matches, 1) << newName;
        // A new name is not itself an old one, so renames do not chain and one pass through the
        // map is enough.
        EXPECT_EQ (map.count (newName), 0u);
        EXPECT_FALSE (RinMigration::getWithdrawnRoles().contains (oldName));
        EXPECT_FALSE (RinMigration::getWithdrawnRoles().contains (newName));
    }

    EXPECT_EQ (RinMigration::getWithdrawnRoles().size(), 14);
}

TEST (RoleMigration, RenamedRolesMatchExactly)
{
    // A hex escape runs on for as long as hex digits follow; here "r" and the end of the literal
    // stop it in the right places.
    const juce::String tarogato = juce::CharPointer_UTF8 ("T\xc3\xa1rogat\xc3\xb3");

    // renamed: what a RIN 1.0 role of this name becomes whatever its category; key: the map's
    // answer, for its keys only.
    struct Case
    {
        juce::String name;
        juce::String renamed;
        juce::String key;
    };

    // Names match exactly, including case and spaces: "Tar" is renamed, "Tar " and " Tar" are not.
    // "Electric Piano" shows the two answers parting: the map has a key for it, but migration
    // leaves it alone because it is still a current name.
    const Case cases[] {
        { "Fretlett Bass ", "Fretless Bass Guitar", "Fretless Bass Guitar" },
        { "Fretlett Bass", "Fretless Bass Guitar", {} }, // as RIN 1.0 files spell it; no key
        { "Artist Vocal Second Engineer", "Artist Vocal Assistant Engineer", "Artist Vocal Assistant Engineer" },
        { "Publisher", "Publishing Company", "Publishing Company" },
        { "Tar", "Tar (Percussion)", "Tar (Percussion)" },
        { "Tarogato", tarogato, tarogato },
        { "Wind Instrument", "Winds", "Winds" },
        { "Woodwind", "Woodwind Section", "Woodwind Section" },
        { "Sopranino Recorder ", "Sopranino Recorder", "Sopranino Recorder" },
        // Current display names keep their names, keys or not.
        { "Electric Piano", {}, "Wurlitzer Electric Piano" },
        { "Sopranino Recorder", {}, {} },
        { tarogato, {}, {} },
        { "Oboe D'amore", {}, {} },
        { "Epinette des Vosges", {}, {} },
        { "publisher", {}, {} },
        { "Tar ", {}, {} },
        { " Tar", {}, {} },
        { {}, {}, {} },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE ("'" + c.name + "'");
        EXPECT_EQ (RinMigration::getMigratedRole (c.name, {}), c.renamed);
        // This agrees with migration, not with the map, so it is false for "Electric Piano"
        // although that is a key.
        EXPECT_EQ (RinMigration::isRenamedRole (c.name), c.renamed.isNotEmpty());
        EXPECT_EQ (RinMigration::getRenamedRole (c.name), c.key);
    }
}

TEST (RoleMigration, TheCategoryChoosesTheNewNameOfTar)
{
    struct Case
    {
        const char* detail;
        const char* category;
        const char* renamed;
    };

    // "Tar" becomes the string instrument for the exact category "Stringed Instrument"; an empty
    // or differently cased category falls back to percussion. The other rows give the same result
    // as without a category.
    const Case cases[] {
        { "Tar", "Stringed Instrument", "Tar (String)" },
        { "Tar", "Percussion", "Tar (Percussion)" },
        { "Tar", "", "Tar (Percussion)" },
        { "Tar", "stringed instrument", "Tar (Percussion)" },
        { "Electric Piano", "Keyboard / Piano", "" },
        { "Fretlett Bass", "Guitar / Fretted", "Fretless Bass Guitar" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.detail) + " / " + c.category);
        const juce::String renamed (c.renamed);
        EXPECT_EQ (RinMigration::getMigratedRole (c.detail, c.category), renamed);

        // Every new name is a current display name of the role's category.
        if (renamed.isNotEmpty() && DdexValues::getCategories().contains (c.category))
        {
            // Rows whose category is not in the vocabulary, such as the empty one, skip this
            // lookup.
            EXPECT_EQ (DdexValues::findByDisplayName (renamed, c.category).displayName, renamed);
        }
    }
}

TEST (RoleMigration, WithdrawnRolesButNotCurrentOnes)
{
    const juce::StringArray withdrawn { "Sampled Drum Machine", "Mixed Backgrounds Group", "Instrument", "Other Instrument",
                                        "Bass Drum (Kick)", "Arpeggiating Synth", "Casio", "Korg", "Moog Taurus Bass Pedals",
                                        "Synth Lead", "Featured Part", "Featuring", "Solo Vocals", "Special Guest" };
    // The comparison covers order as well as content.
    EXPECT_EQ (RinMigration::getWithdrawnRoles(), withdrawn);

    for (const auto& name : withdrawn)
    {
        // "Moog Taurus Bass Pedals" is the current display name of "BassPedals": still offered.
        const bool isCurrent = DdexValues::findByDisplayName (name, {}).displayName == name;
        EXPECT_EQ (isCurrent, name == "Moog Taurus Bass Pedals") << name;
        EXPECT_EQ (RinMigration::isWithdrawnRole (name), ! isCurrent) << name;
    }

    // Near misses in case, trailing space or a longer name starting with a withdrawn one do not
    // count as withdrawn.
    for (auto* other : { "", "featuring", "Featuring ", "Korg MS-10", "Winds" })
        EXPECT_FALSE (RinMigration::isWithdrawnRole (other)) << other;
}
