/*
 * Checks how role names from older documents are brought up to date, first on a participant list
 * in memory and then by loading a 1.0 file. The in-memory tests ask whether something needs
 * migrating, run the step on the list's tree and ask again, which must then give false.
 * Participants created before setParticipants share their trees with the document, so the results
 * can be read through them afterwards.
 */
#include <gtest/gtest.h>

#include "zarn_Rin11TestDocuments.h"

using zarn::test::makeParticipant;

TEST (RinLoadMigration, OlderRoleNamesAreRenamed)
{
    zarn::Rin rin;
    auto player = makeParticipant ("1", "A", { { { "Contributor", "Sound Design", "", "" } }, { { "Music Group", "Quinet", "", "" } } });
    auto other = makeParticipant ("2", "B", { { { "Voice", "Lead Vocals", "", "" } } });
    rin.setParticipants ({ player, other });
    auto list = rin.participantList.tree;

    EXPECT_TRUE (zarn::RinMigration::hasLegacyRoles (list));
    // Replaces the outdated detail and keeps the category: "Quinet" becomes "Quintet", while "Lead
    // Vocals" is current and stays.
    zarn::RinMigration::renameLegacyRoles (list);
    EXPECT_FALSE (zarn::RinMigration::hasLegacyRoles (list));

    auto roles = player.getRoles();
    EXPECT_EQ (roles[0].detail.get(), "Sound Designer");
    EXPECT_EQ (roles[0].category.get(), "Contributor");
    EXPECT_EQ (roles[1].detail.get(), "Quintet");
    EXPECT_EQ (other.getRoles()[0].detail.get(), "Lead Vocals");
}

TEST (RinLoadMigration, FeaturingMarksTheParticipantAndIsThenCleared)
{
    zarn::Rin rin;
    auto featured = makeParticipant ("1", "A", { { { "Contributor", "Featuring", "", "" } }, { { "Synthesizer / Sequencer", "Korg", "", "" } } });
    auto plain = makeParticipant ("2", "B", { { { "Voice", "Lead Vocals", "", "" } } });
    rin.setParticipants ({ featured, plain });
    auto list = rin.participantList.tree;

    EXPECT_TRUE (zarn::RinMigration::hasFeaturingRole (list));
    // Has to run before the withdrawn roles are cleared, because clearing blanks the "Featuring"
    // detail by which a featured participant is recognised. Marking leaves that role in place.
    zarn::RinMigration::markFeaturedParticipants (list);
    EXPECT_EQ (featured.is_featured.get(), "Yes");
    EXPECT_EQ (plain.is_featured.get(), "No");
    EXPECT_EQ (featured.getRoles()[0].detail.get(), "Featuring");

    EXPECT_TRUE (zarn::RinMigration::hasWithdrawnRoles (list));
    zarn::RinMigration::clearWithdrawnRoles (list);
    EXPECT_FALSE (zarn::RinMigration::hasWithdrawnRoles (list));
    EXPECT_FALSE (zarn::RinMigration::hasFeaturingRole (list));

    auto roles = featured.getRoles();
    // Clearing blanks the detail but keeps the role and its category, so the count stays 2 and
    // positions do not shift.
    ASSERT_EQ (roles.size(), 2);
    EXPECT_EQ (roles[0].detail.get(), "");
    EXPECT_EQ (roles[0].category.get(), "Contributor");
    EXPECT_EQ (roles[1].detail.get(), "");
    EXPECT_EQ (plain.getRoles()[0].detail.get(), "Lead Vocals");
}

TEST (RinLoadMigration, EmptyListHasNothingToMigrate)
{
    zarn::Rin rin;
    auto list = rin.participantList.tree;
    EXPECT_FALSE (zarn::RinMigration::hasLegacyRoles (list));
    EXPECT_FALSE (zarn::RinMigration::hasFeaturingRole (list));
    EXPECT_FALSE (zarn::RinMigration::hasWithdrawnRoles (list));
}

TEST (RinLoadMigration, ARin10FileKeepsCurrentNamesAndRenamesTarByCategory)
{
    juce::String contributors;

    // The two Tar names differ by the category in brackets and must end up in different
    // categories. Both electric piano names lead to the same detail.
    for (auto* instrument : { "Tar(String)", "Tar(Percussion)", "ElectricPiano", "WurlitzerElectricPiano", "FretlessBassGuitar" })
        contributors << "<ContributorReference><SoundRecordingContributorReference>P-00002</SoundRecordingContributorReference>"
                     << "<Role>Musician</Role><InstrumentType>" << instrument << "</InstrumentType></ContributorReference>";

    zarn::test::TemporaryFolder folder;
    const auto file = folder.getChildFile ("instruments.rin");
    ASSERT_TRUE (file.replaceWithText (
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<rin:RecordingInformationNotification xmlns:rin=\"http://ddex.net/xml/rin/10\" SchemaVersionId=\"rin/10\">\n"
        "<PartyList><Party><PartyReference>P-00001</PartyReference><PartyId><ProprietaryId Namespace=\""
        + juce::String (zarn::ownDdexPartyId) + "\">MainArtist</ProprietaryId></PartyId></Party>"
                                                "<Party><PartyReference>P-00002</PartyReference><PartyName><FullName>Player</FullName></PartyName></Party></PartyList>"
                                                "<ResourceList><SoundRecording>"
        + contributors + "</SoundRecording></ResourceList>\n"
                         "</rin:RecordingInformationNotification>\n"));

    const auto result = zarn::loadRinFile (file);
    ASSERT_TRUE (result.loaded);
    // Warnings do not stop a load: the file counts as loaded with two of them.
    EXPECT_EQ (result.warnings, 2);

    auto participants = result.rin.getParticipants();
    // P-00001, whose proprietary id is "MainArtist", does not become a participant, which leaves
    // the player alone.
    ASSERT_EQ (participants.size(), 1);
    juce::StringArray roles;

    for (auto& role : participants.getReference (0).getRoles())
        roles.add (role.category.get() + "/" + role.detail.get());

    // The joined text also fixes the order of the roles, which follows the order of the references
    // in the file.
    EXPECT_EQ (roles.joinIntoString (", "),
               "Stringed Instrument/Tar (String), Percussion/Tar (Percussion), Keyboard / Piano/Electric Piano, "
               "Keyboard / Piano/Electric Piano, Guitar / Fretted/Fretless Bass Guitar");
}
