#include "zarn_TestSupport.h"

#include <gtest/gtest.h>

#include <zarn_rin/zarn_rin.h>

namespace RinMigration = zarn::RinMigration;
using zarn::DdexValues;

TEST (RoleMigration, EveryNewNameIsExactlyOneCurrentDisplayName)
{
    const auto& map = RinMigration::getRenamedRoleMap();
    ASSERT_EQ (map.size(), 40u);
    EXPECT_EQ (&map, &RinMigration::getRenamedRoleMap());

    for (const auto& [oldName, newName] : map)
    {
        SCOPED_TRACE (oldName);
        int matches = 0;

        for (const auto& v : DdexValues::getAll())
            if (v.displayName == newName)
                ++matches;

        EXPECT_EQ (matches, 1) << newName;
        EXPECT_EQ (map.count (newName), 0u);
        EXPECT_FALSE (RinMigration::getWithdrawnRoles().contains (oldName));
        EXPECT_FALSE (RinMigration::getWithdrawnRoles().contains (newName));
    }

    EXPECT_EQ (RinMigration::getWithdrawnRoles().size(), 14);
}

TEST (RoleMigration, RenamedRolesMatchExactly)
{
    const juce::String tarogato = juce::CharPointer_UTF8 ("T\xc3\xa1rogat\xc3\xb3");

    struct Case
    {
        juce::String name;
        bool renamed;
        juce::String newName;
    };

    const Case cases[] {
        { "Fretlett Bass ", true, "Fretless Bass Guitar" },
        { "Fretlett Bass", true, "Fretless Bass Guitar" }, // as RIN 1.0 files spell it
        { "Artist Vocal Second Engineer", true, "Artist Vocal Assistant Engineer" },
        { "Electric Piano", true, "Wurlitzer Electric Piano" },
        { "Publisher", true, "Publishing Company" },
        { "Tar", true, "Tar (Percussion)" },
        { "Tarogato", true, tarogato },
        { "Wind Instrument", true, "Winds" },
        { "Woodwind", true, "Woodwind Section" },
        { "Sopranino Recorder ", true, "Sopranino Recorder" },
        // Already the current name: nothing to rename.
        { "Sopranino Recorder", false, "Sopranino Recorder" },
        { tarogato, false, {} },
        { "Oboe D'amore", false, {} },
        { "Epinette des Vosges", false, {} },
        { "publisher", false, {} },
        { "Tar ", false, {} },
        { " Tar", false, {} },
        { {}, false, {} },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE ("'" + c.name + "'");
        EXPECT_EQ (RinMigration::isRenamedRole (c.name), c.renamed);
        EXPECT_EQ (RinMigration::getRenamedRole (c.name), c.newName);
    }
}

TEST (RoleMigration, WithdrawnRolesButNotCurrentOnes)
{
    const juce::StringArray withdrawn { "Sampled Drum Machine", "Mixed Backgrounds Group", "Instrument", "Other Instrument",
                                        "Bass Drum (Kick)", "Arpeggiating Synth", "Casio", "Korg", "Moog Taurus Bass Pedals",
                                        "Synth Lead", "Featured Part", "Featuring", "Solo Vocals", "Special Guest" };
    EXPECT_EQ (RinMigration::getWithdrawnRoles(), withdrawn);

    for (const auto& name : withdrawn)
    {
        // "Moog Taurus Bass Pedals" is the current display name of "BassPedals": still offered.
        const bool isCurrent = DdexValues::findByDisplayName (name, {}).displayName == name;
        EXPECT_EQ (isCurrent, name == "Moog Taurus Bass Pedals") << name;
        EXPECT_EQ (RinMigration::isWithdrawnRole (name), ! isCurrent) << name;
    }

    for (auto* other : { "", "featuring", "Featuring ", "Korg MS-10", "Winds" })
        EXPECT_FALSE (RinMigration::isWithdrawnRole (other)) << other;
}
