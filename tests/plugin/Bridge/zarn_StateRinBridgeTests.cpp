/*
 * Builds plug-in project trees, turns them into RIN documents and back through StateRinBridge, and
 * checks what survives, both in memory and through files written to a temporary folder. The
 * fixtures build on one another: richState fills a default tree with the help of addStudio,
 * addRoles and addPerson, and unionState extends its result. Most tests then export a state,
 * import the document into a fresh default tree and compare either tree nodes or the XML of two
 * documents. Others start from RIN data files, from hand-made documents or from oversized input,
 * to pin down which losses are reported and what is refused. The last part covers the component
 * that switches screens and starts imports, and the text dump of a tree.
 */
#include "zarn_TestSupport.h"

#include "../../zarn_rin/zarn_RinSchemaCheck.h"

#include "Account/zarn_ImportExportComponentBase.h"
#include "Bridge/zarn_ImportNotice.h"
#include "Bridge/zarn_StateRinBridge.h"
#include "Credits/Model/zarn_CreditIds.h"
#include "Credits/Model/zarn_CreditTree.h"
#include "Credits/Model/zarn_SessionTypeKey.h"
#include "Credits/Model/zarn_StudioRoleSave.h"
#include "Processor/zarn_StateIds.h"
#include "Processor/zarn_StateTree.h"
#include "Processor/zarn_ValueTreeDebugger.h"

#include <zarn_data_structures/zarn_data_structures.h>

#include <gtest/gtest.h>

namespace
{
using namespace CreditIds;

// The returned tree is a handle to the node just appended, not a copy, so a caller can go on
// filling the studio or read its studioId after it has joined the group. The root must already
// have a StudioGroup child, which StateTree::createDefault supplies.
juce::ValueTree addStudio (juce::ValueTree& root, const juce::String& studio, const juce::String& studioCountry)
{
    auto record = CreditTree::createStudio (studio, studioCountry);
    record.setProperty (notes, studio + " notes", nullptr);
    record.setProperty (city, "Nashville", nullptr);
    root.getChildWithName (StateIds::StudioGroup).appendChild (record, nullptr);
    return record;
}

// Roles of a credit at a studio under one session type.
void addRoles (juce::ValueTree& credit, const juce::ValueTree& studio, const juce::String& sessionType, const juce::StringArray& roleNames)
{
    // Roles are stored three levels deep: the credit's roles component holds one group per studio,
    // the group holds a list, and the list holds one node per session type. The credit and the
    // studio are linked by studioId alone, never by the studio's name.
    auto roles = credit.getChildWithName (RolesComponent);
    auto group = roles.getChildWithProperty (studioId, studio[studioId]);

    // A second call for the same studio finds the group made by the first one and adds to it. The
    // singer's two calls therefore give one group with two session nodes, which the round trip
    // test relies on when it reads child 0 and then child 1.
    if (! group.isValid())
    {
        group = juce::ValueTree (StudioRolesComponent);
        group.setProperty (studioId, studio[studioId], nullptr);
        group.appendChild (juce::ValueTree (RolesList), nullptr);
        roles.appendChild (group, nullptr);
    }

    // The session type is the node's own type, not a property, so it has to pass through
    // SessionTypeKey. An empty session type is legal here too: it still gets a node, and decoding
    // that node's type gives the empty string back.
    juce::ValueTree session (SessionTypeKey::encode (sessionType));

    // Roles are numbered properties, so their order is kept in the keys: two names are stored
    // under roleKey (0) and roleKey (1).
    for (int i = 0; i < roleNames.size(); ++i)
        session.setProperty (roleKey (i), roleNames[i], nullptr);

    group.getChildWithName (RolesList).appendChild (session, nullptr);
}

// The defaults set here matter to callers: each person starts as not a feature artist, and the
// singer's answer is overwritten afterwards. The legal name may be empty. The e-mail is derived
// from the shown name by dropping spaces and lowering the case, so two people with the same shown
// name would share it.
juce::ValueTree addPerson (juce::ValueTree& root, const juce::String& shownName, const juce::String& legal)
{
    auto credit = CreditTree::addCredit (root);
    auto roles = credit.getChildWithName (RolesComponent);
    roles.setProperty (nameToAppear, shownName, nullptr);
    roles.setProperty (nameLegal, legal, nullptr);
    roles.setProperty (isFeatureArtist, "No", nullptr);
    credit.getChildWithName (EmailComponent).setProperty (email, shownName.removeCharacters (" ").toLowerCase() + "@example.com", nullptr);
    credit.setProperty (notes, shownName + " notes", nullptr);
    return credit;
}

// A project with studios used and unused, a studio without sessions, publishers, a
// songwriter with two publishers, union details and every song field the bridge carries.
juce::ValueTree richState()
{
    auto root = StateTree::createDefault();
    auto credits = root.getChildWithName (StateIds::CreditGroup);
    // The title and the artist live on the credit group itself, beside the credits that are its
    // children, while the remaining song fields sit in the song info group.
    credits.setProperty (StateIds::song, "Night Drive", nullptr);
    credits.setProperty (StateIds::artist, "The Lanterns", nullptr);

    auto songInfo = root.getChildWithName (StateIds::EditSongInfoGroup);
    // This answer comes out reversed in the document: true here is exported as is_indie false.
    songInfo.setProperty ("isLabel", true, nullptr);
    songInfo.setProperty ("recordLabelName", "Harbour Records", nullptr);
    songInfo.setProperty ("isUsingSamples", false, nullptr);
    songInfo.setProperty ("recordingGenre", "Rock", nullptr);
    // One date in the state feeds two fields of the document, created_at and recording_date, and
    // the export test checks both.
    songInfo.setProperty ("dateOfRecording", "2021-05-07", nullptr);
    songInfo.setProperty ("recordingVersion", "Radio Edit", nullptr);
    songInfo.setProperty ("keySignature", "A minor", nullptr);
    songInfo.setProperty ("tempo", "120", nullptr);
    songInfo.setProperty ("duration", "0:3:45", nullptr);
    songInfo.setProperty ("isrc", "USRC17607839", nullptr);
    songInfo.setProperty ("release_date", "2021-09-01", nullptr);
    songInfo.setProperty ("notes", "Song notes", nullptr);
    auto albumRef = songInfo.getChildWithName (StateIds::ALBUMREF);
    albumRef.setProperty ("track_number", "3", nullptr);
    // The state spells this key with a k, while the document's field is disc_number. The bridge
    // has to map one to the other.
    albumRef.setProperty ("disk_number", "1", nullptr);
    albumRef.getChildWithName (StateIds::ALBUM).setProperty ("album_title", "Lights", nullptr);
    albumRef.getChildWithName (StateIds::ALBUM).setProperty ("upc_ean", "012345678905", nullptr);

    auto lyrics = root.getChildWithName (StateIds::LyricsGroup);
    // The line break is deliberate content: the file round trip expects both lines back with the
    // break between them.
    lyrics.setProperty (StateIds::lyrics, "First line\nSecond line", nullptr);
    lyrics.setProperty (StateIds::isExplicit, true, nullptr);

    auto blackbird = addStudio (root, "Blackbird", "United States of America");
    auto quiet = addStudio (root, "Quiet Room", "Canada");
    addStudio (root, "Empty Hall", "Germany"); // no session at all
    // A session that no role refers to would be lost if studios were rebuilt from roles alone. It
    // is kept under the studio's own list of unused sessions and is exported after the sessions in
    // use, so the second studio ends up with two: Mixing, then Mastering.
    juce::ValueTree unused (Role);
    unused.setProperty (category, "Studio", nullptr);
    unused.setProperty (detail, "Mastering", nullptr);
    quiet.getChildWithName (RIN_Unused_Sessions).appendChild (unused, nullptr);

    auto publishers = root.getChildWithName (StateIds::PublisherGroup);
    // The first publisher carries notes and a country and the second has nothing but its name, so
    // both a filled and a bare publisher go through the bridge.
    auto northern = CreditTree::createPublisher ("Northern Songs");
    northern.setProperty (notes, "Publisher notes", nullptr);
    northern.setProperty (country, "United Kingdom", nullptr);
    publishers.appendChild (northern, nullptr);
    publishers.appendChild (CreditTree::createPublisher ("Lantern Music"), nullptr);

    auto singer = addPerson (root, "Ada Lane", "Ada M. Lane");
    singer.getChildWithName (RolesComponent).setProperty (isFeatureArtist, "Yes", nullptr);
    addRoles (singer, blackbird, "Artist Vocals", { "Lead Vocals", "Background Vocals" });
    // A different session type at the same studio, so the singer exports three roles from one
    // studio group: two under the first type and one under the second.
    addRoles (singer, blackbird, "Pre-Production", { "Songwriter" });
    auto songwriter = singer.getChildWithName (SongWriterComponent);
    songwriter.setProperty (dateOfBirth, "1990-02-03", nullptr);
    // Publishers of a songwriter are numbered children, Publisher0 and Publisher1, that refer to
    // the publisher group by name. The names have to match the records created above for the
    // exported references to carry the right order_index.
    juce::ValueTree first (publisherChild (0));
    first.setProperty (publisherName, "Northern Songs", nullptr);
    first.setProperty (pro, "ASCAP", nullptr);
    // This split is a number and the next one is text. Both forms have to export as plain text,
    // "33.3" and "66.7".
    first.setProperty (split, 33.3, nullptr);
    songwriter.appendChild (first, nullptr);
    juce::ValueTree second (publisherChild (1));
    second.setProperty (publisherName, "Lantern Music", nullptr);
    second.setProperty (pro, "BMI", nullptr);
    second.setProperty (split, "66.7", nullptr);
    songwriter.appendChild (second, nullptr);

    auto engineer = addPerson (root, "Ben Ortiz", "Benjamin Ortiz");
    engineer.setProperty (isUnion, true, nullptr);
    // City and country exist on studios, publishers and here as well. These values belong to the
    // person's union details and are set on that child, not on the credit.
    auto unionInfo = engineer.getChildWithName (UnionInfo);
    unionInfo.setProperty (address, "1 Main St", nullptr);
    unionInfo.setProperty (city, "Austin", nullptr);
    unionInfo.setProperty (state, "TX", nullptr);
    unionInfo.setProperty (postal, "78701", nullptr);
    unionInfo.setProperty (country, "United States of America", nullptr);
    addRoles (engineer, blackbird, "Artist Vocals", { "Recording Engineer" });
    // Two session types at the second studio, the latter without a name. The engineer thus has
    // three roles: one at the first studio and two at the second, in that order.
    addRoles (engineer, quiet, "Mixing", { "Mixing Engineer" });
    addRoles (engineer, quiet, "", { "Assistant Engineer" });

    // A person with neither roles nor a legal name still has to appear in the export and come back
    // from an import, as opposed to a studio without sessions, which is dropped.
    addPerson (root, "Cleo Ray", ""); // no roles
    return root;
}

juce::String documentText (const zarn::Rin& document)
{
    // Comparing the XML of the whole tree catches a difference in any property or in the order of
    // children, without listing fields one by one.
    return document.tree.toXmlString();
}

juce::ValueTree importedState (const zarn::Rin& document)
{
    // The target is a new default tree, so a value found in the result must have come through the
    // document and cannot be left over from the state that was exported.
    auto root = StateTree::createDefault();
    StateRinBridge::importRinToState (document, root);
    return root;
}

// Gives the first credit whose shown name matches exactly, or an invalid tree when there is none.
// Reading properties or children of an invalid tree gives empty values, so a missing credit shows
// up as a failed comparison rather than a crash.
juce::ValueTree creditNamed (const juce::ValueTree& root, const juce::String& shownName)
{
    for (const auto& credit : root.getChildWithName (StateIds::CreditGroup))
        if (credit.getChildWithName (RolesComponent)[nameToAppear].toString() == shownName)
            return credit;

    return {};
}

TEST (StateRinBridge, ExportBuildsStudiosPublishersAndPeopleInOrder)
{
    const auto state = richState();
    // A ValueTree is a shared handle, so the const on the state above does not protect the nodes
    // behind it. Only a deep copy taken before the export can show that nothing was written to
    // them.
    const auto before = state.createCopy();
    const auto document = StateRinBridge::exportStateToRin (state);
    EXPECT_TRUE (state.isEquivalentTo (before)); // the export changes nothing

    const auto participants = document.getParticipants();
    juce::StringArray names;

    for (const auto& participant : participants)
        names.add (participant.name.get());

    // The studio without sessions is left out: it would read as a person.
    EXPECT_EQ (names, juce::StringArray ({ "Blackbird", "Quiet Room", "Northern Songs", "Lantern Music", "Ada Lane", "Ben Ortiz", "Cleo Ray" }));

    // One running index covers studios, publishers and people alike: studios take 0 and 1,
    // publishers 2 and 3, people 4 to 6. References between participants use these numbers, so a
    // change of order affects them too.
    for (int i = 0; i < participants.size(); ++i)
        EXPECT_EQ (participants[i].order_index.get(), juce::String (i));

    juce::StringArray blackbirdSessions;

    for (const auto& role : participants[0].getRoles())
        blackbirdSessions.add (role.category.get() + "/" + role.detail.get());

    // A studio's sessions are collected from the roles that people have there. The first studio is
    // used for Artist Vocals by two people and for Pre-Production by one, and the repeated type is
    // listed once.
    EXPECT_EQ (blackbirdSessions, juce::StringArray ({ "Studio/Artist Vocals", "Studio/Pre-Production" }));
    EXPECT_EQ (participants[1].getRoles().size(), 2); // Mixing used, Mastering kept unused
    EXPECT_EQ (participants[0].notes.get(), "Blackbird notes");

    const auto ada = participants[4];
    const auto roles = ada.getRoles();
    // The roles are indexed below, so a wrong count has to stop the test here.
    ASSERT_EQ (roles.size(), 3);
    EXPECT_EQ (roles[2].detail.get(), "Songwriter");
    EXPECT_EQ (roles[2].studioRef.name.get(), "Blackbird");
    EXPECT_EQ (roles[2].studioRef.role.get(), "Pre-Production");
    // The index points at the studio's place among the participants, which is 0 for the first
    // studio.
    EXPECT_EQ (roles[2].studioRef.order_index.get(), "0");

    const auto references = ada.getPublisherRefs();
    ASSERT_EQ (references.size(), 2);
    EXPECT_EQ (references[0].name.get(), "Northern Songs");
    // The first publisher follows the two exported studios, so its index is 2. If the studio
    // without sessions were exported as well, this would become 3.
    EXPECT_EQ (references[0].order_index.get(), "2");
    EXPECT_EQ (references[0].split.get(), "33.3");
    // The rights organisation the songwriter entered for this publisher travels in the reference's
    // role field.
    EXPECT_EQ (references[0].role.get(), "ASCAP");
    EXPECT_EQ (references[1].split.get(), "66.7");

    const auto ben = participants[5];
    EXPECT_TRUE (ben.is_union_member.get());
    EXPECT_EQ (ben.getRoles()[2].studioRef.name.get(), "Quiet Room");
    // The role keeps its studio although it has no session type: the name is filled and the
    // session part is empty.
    EXPECT_EQ (ben.getRoles()[2].studioRef.role.get(), "");

    EXPECT_EQ (document.recording.created_at.get(), "2021-05-07");
    EXPECT_EQ (document.recording.recording_date.get(), "2021-05-07");
    EXPECT_EQ (document.recording.is_explicit.get(), "Yes");
    // Booleans of the state become the words Yes and No here, whereas is_indie and is_union_member
    // are real booleans in the document.
    EXPECT_EQ (document.recording.contains_samples.get(), "No");
    EXPECT_FALSE (document.recording.is_indie.get());
    EXPECT_EQ (document.recording.albumRef.disc_number.get(), "1");

    // The export is repeatable.
    EXPECT_EQ (documentText (StateRinBridge::exportStateToRin (state)), documentText (document));
}

TEST (StateRinBridge, ImportThenExportGivesTheSameDocument)
{
    const auto document = StateRinBridge::exportStateToRin (richState());
    const auto imported = importedState (document);
    // The comparison is made between documents and not between states, so it does not depend on
    // details of the tree that the export leaves out.
    EXPECT_EQ (documentText (StateRinBridge::exportStateToRin (imported)), documentText (document));

    // What the pages read: session nodes, publishers with their split, notes, the date.
    const auto ada = creditNamed (imported, "Ada Lane");
    ASSERT_TRUE (ada.isValid());
    const auto group = ada.getChildWithName (RolesComponent).getChild (0);
    // Child 1 is the second session type given to addRoles, so this also checks that the order of
    // sessions is kept. The name passes through the key unchanged, hyphen included, and the next
    // line shows that decoding leaves it alone as well.
    EXPECT_EQ (group.getChildWithName (RolesList).getChild (1).getType().toString(), "Pre-Production");
    EXPECT_EQ (SessionTypeKey::decode (group.getChildWithName (RolesList).getChild (1).getType().toString()), "Pre-Production");
    // The split was entered as the number 33.3. It is compared as text because that is how it
    // travels in the document.
    EXPECT_EQ (ada.getChildWithName (SongWriterComponent).getChildWithName ("Publisher0")[split].toString(), "33.3");
    EXPECT_EQ (ada.getChildWithName (SongWriterComponent).getChildWithName ("Publisher0")[pro].toString(), "ASCAP");
    EXPECT_EQ (imported.getChildWithName (StateIds::PublisherGroup).getChild (0)[notes].toString(), "Publisher notes");
    EXPECT_EQ (imported.getChildWithName (StateIds::StudioGroup).getChild (0)[notes].toString(), "Blackbird notes");
    EXPECT_EQ (imported.getChildWithName (StateIds::EditSongInfoGroup)["dateOfRecording"].toString(), "2021-05-07");
    EXPECT_TRUE ((bool) imported[StateIds::loadFromRINRefreshToggle]);
}

TEST (StateRinBridge, RoundTripThroughAWrittenRinFileKeepsWhatTheFileCarries)
{
    zarn::test::TemporaryFolder folder;
    // The tests above hand the document over in memory. From here on it is also written and
    // parsed, so a field can be lost in the file format even if the bridge itself carries it.
    const auto file = folder.getChildFile ("project.rin");
    const auto document = StateRinBridge::exportStateToRin (richState());
    ASSERT_TRUE (zarn::saveRinFile (document, file).wasOk());

    // Valid RIN 1.1, checked against the schema where it is at hand.
    if (const zarn::test::RinSchemaCheck schema; schema.whyUnavailable().isEmpty())
    {
        // The schema check is an extra: when the schema cannot be used, whyUnavailable gives a
        // reason, this step is passed over and the rest of the test still runs.
        EXPECT_VALID_RIN11 (schema, file);
    }

    const auto loaded = zarn::loadRinFile (file);
    ASSERT_TRUE (loaded.loaded) << loaded.error;
    const auto imported = importedState (loaded.rin);
    // The final comparison is made on a second export, so a value has to survive export, writing,
    // reading, import and export again to show up in it.
    const auto again = StateRinBridge::exportStateToRin (imported);

    auto credits = imported.getChildWithName (StateIds::CreditGroup);
    EXPECT_EQ (credits[StateIds::song].toString(), "Night Drive");
    EXPECT_EQ (credits[StateIds::artist].toString(), "The Lanterns");
    // All three people come back, including the one without any role.
    EXPECT_EQ (credits.getNumChildren(), 3);
    EXPECT_EQ (imported.getChildWithName (StateIds::EditSongInfoGroup)["dateOfRecording"].toString(), "2021-05-07");
    EXPECT_EQ (imported.getChildWithName (StateIds::LyricsGroup)[StateIds::lyrics].toString(), "First line\nSecond line");

    // Studios with their session types, "Pre-Production" included, and the unused one.
    juce::StringArray studios;

    for (const auto& participant : again.getParticipants())
    {
        juce::String line = participant.name.get() + ":";

        // Each role is written as detail@studio/session. A studio's own sessions and a publisher's
        // role refer to no studio, so they end in a bare "@/", and a role at a studio without a
        // session type ends in the studio's name and a slash.
        for (const auto& role : participant.getRoles())
            line << " " << role.detail.get() << "@" << role.studioRef.name.get() << "/" << role.studioRef.role.get();

        for (const auto& reference : participant.getPublisherRefs())
            line << " pub " << reference.name.get() << "=" << reference.split.get();

        studios.add (line);
    }

    // Joining the lines into one text makes a failure print the whole picture instead of the first
    // element that differs.
    EXPECT_EQ (studios.joinIntoString ("\n"),
               juce::StringArray ({ "Blackbird: Artist Vocals@/ Pre-Production@/",
                                    "Quiet Room: Mixing@/ Mastering@/",
                                    "Northern Songs: Publishing Company@/",
                                    "Lantern Music: Publishing Company@/",
                                    "Ada Lane: Lead Vocals@Blackbird/Artist Vocals Background Vocals@Blackbird/Artist Vocals Songwriter@Blackbird/Pre-Production pub Northern Songs=33.3 pub Lantern Music=66.7",
                                    "Ben Ortiz: Recording Engineer@Blackbird/Artist Vocals Mixing Engineer@Quiet Room/Mixing Assistant Engineer@Quiet Room/",
                                    "Cleo Ray:" })
                   .joinIntoString ("\n"));
}

// A credit at a studio that has no session type, union sessions on the sessions pages (one past
// midnight), a publisher's rights organisation, an unregistered label and a partial mastered date.
juce::ValueTree unionState()
{
    auto root = richState();
    auto songInfo = root.getChildWithName (StateIds::EditSongInfoGroup);
    // These lines overwrite answers that richState gave, so the song info group of this fixture
    // differs from the rich one in the label, the samples answer and the mastered date.
    songInfo.setProperty ("recordLabelName", "Nobody Has Heard Of This Label", nullptr);
    songInfo.setProperty (StateIds::hasUnregisteredRecordLabel, true, nullptr);
    // An empty string stands for a question left unanswered, which is not the same as the false in
    // richState. The import has to bring back the empty string and not a boolean.
    songInfo.setProperty ("isUsingSamples", juce::String(), nullptr);
    // Year and month only. Filling in a day on the way would change what was entered, so the text
    // must come back as "2021-03".
    songInfo.setProperty ("date_mastered", "2021-03", nullptr);

    auto side = addStudio (root, "Side Room", "France");
    auto drummer = addPerson (root, "Dee Kim", "Dee Kim");
    drummer.setProperty (isUnion, true, nullptr);
    // This is the only use of the new studio by a role, and it has no session type. Nothing but
    // these roles and the union session below ties the studio to the project.
    addRoles (drummer, side, "", { "Drums", "Percussion" });

    auto sessions = songInfo.getChildWithName (StateIds::SessionComponent);
    // Rows hold a time of day without a date. The date comes from dateOfRecording, and an end
    // earlier than its start, as in 10:15 PM to 2:00 AM, means the following day.
    const std::pair<const char*, const char*> times[] = { { "10:00 AM", "1:00 PM" }, { "10:15 PM", "2:00 AM" } };
    const char* studiosOfSessions[] = { "Blackbird", "Side Room" };

    for (int i = 0; i < 2; ++i)
    {
        // Row nodes are named by position, Session0 and Session1, and refer to their studio by
        // name rather than by studioId. The rows are later compared as whole trees, so these names
        // have to be rebuilt exactly.
        juce::ValueTree row ("Session" + juce::String (i));
        row.setProperty ("sessionStudio", studiosOfSessions[i], nullptr);
        row.setProperty ("sessionStartTime", times[i].first, nullptr);
        row.setProperty ("sessionEndTime", times[i].second, nullptr);
        sessions.appendChild (row, nullptr);
    }

    return root;
}

juce::ValueTree studioNamed (const juce::ValueTree& root, const juce::String& studio)
{
    // Gives an invalid tree when no studio has that name, which is why callers assert isValid
    // before they compare ids: two missing ids would be equal.
    return root.getChildWithName (StateIds::StudioGroup).getChildWithProperty (studioName, studio);
}

TEST (StateRinBridge, EverythingEnteredSurvivesAWrittenFileValidAgainstTheSchema)
{
    const auto state = unionState();
    const auto document = StateRinBridge::exportStateToRin (state);

    // The union sessions on the day of recording, the second one ending the next day.
    const auto& sessions = document.recording.unionSessions;
    ASSERT_EQ (sessions.size(), 2);
    EXPECT_TRUE (document.recording.has_union_sessions.get());
    // The recording date 2021-05-07 is joined with the row's time: 10:00 AM gives hour 10, 1:00 PM
    // gives 13 and 10:15 PM gives 22:15. The month counts from 1 here, so May is 5, unlike in
    // juce::Time.
    EXPECT_EQ (sessions[0].startTime, zarn::WallClockTime (2021, 5, 7, 10, 0));
    EXPECT_EQ (sessions[0].endTime, zarn::WallClockTime (2021, 5, 7, 13, 0));
    EXPECT_EQ (sessions[1].startTime, zarn::WallClockTime (2021, 5, 7, 22, 15));
    EXPECT_EQ (sessions[1].endTime, zarn::WallClockTime (2021, 5, 8, 2, 0));

    zarn::test::TemporaryFolder folder;
    const auto file = folder.getChildFile ("union.rin");
    ASSERT_TRUE (zarn::saveRinFile (document, file).wasOk());

    if (const zarn::test::RinSchemaCheck schema; schema.whyUnavailable().isEmpty())
    {
        EXPECT_VALID_RIN11 (schema, file);
    }

    const auto loaded = zarn::loadRinFile (file);
    ASSERT_TRUE (loaded.loaded) << loaded.error;
    // Done by hand instead of with importedState, because the result of the import is needed for
    // its list of what was not kept.
    auto imported = StateTree::createDefault();
    const auto result = StateRinBridge::importRinToState (loaded.rin, imported);
    ASSERT_TRUE (result.imported);
    // Reading the file and importing the document each keep a list of their own. Both have to be
    // empty, since something dropped by the reader never reaches the import's list.
    EXPECT_EQ (loaded.notKept.joinIntoString ("\n") + result.notKept.joinIntoString ("\n"), juce::String());

    // The studio without a session type, its country, and the roles' link to it.
    const auto side = studioNamed (imported, "Side Room");
    ASSERT_TRUE (side.isValid());
    EXPECT_EQ (side[countryOfStudio].toString(), "France");
    const auto dee = creditNamed (imported, "Dee Kim");
    ASSERT_TRUE (dee.isValid());
    const auto group = dee.getChildWithName (RolesComponent).getChild (0);
    // The link is checked inside the imported tree, between the role group and the studio record,
    // so it holds whatever id the studio has there.
    EXPECT_EQ (group[studioId].toString(), side[studioId].toString());
    EXPECT_EQ (SessionTypeKey::decode (group.getChildWithName (RolesList).getChild (0).getType().toString()), "");
    // Readers of a session node get the roles back as a list in the order they were entered, here
    // from a node whose session type is empty.
    EXPECT_EQ (StudioRoleSave::readRoles (group.getChildWithName (RolesList).getChild (0)), juce::StringArray ({ "Drums", "Percussion" }));

    // The rows of the sessions pages, as entered.
    const auto rows = imported.getChildWithName (StateIds::EditSongInfoGroup).getChildWithName (StateIds::SessionComponent);
    const auto originalRows = state.getChildWithName (StateIds::EditSongInfoGroup).getChildWithName (StateIds::SessionComponent);
    // The whole subtree is compared, so the row names, the studio names and the exact text of the
    // times, such as "10:15 PM", must all match.
    EXPECT_TRUE (rows.isEquivalentTo (originalRows)) << rows.toXmlString() << originalRows.toXmlString();

    // The song's answers: the rights organisation, the unanswered samples question, the
    // unregistered label and the partial mastered date.
    const auto ada = creditNamed (imported, "Ada Lane");
    EXPECT_EQ (ada.getChildWithName (SongWriterComponent).getChildWithName ("Publisher0")[pro].toString(), "ASCAP");
    EXPECT_EQ (ada.getChildWithName (SongWriterComponent).getChildWithName ("Publisher1")[pro].toString(), "BMI");
    const auto songInfo = imported.getChildWithName (StateIds::EditSongInfoGroup);
    // Compared as text on purpose: a cast to bool would turn both the empty string and false into
    // false and hide a lost distinction.
    EXPECT_EQ (songInfo["isUsingSamples"].toString(), "");
    EXPECT_TRUE ((bool) songInfo[StateIds::hasUnregisteredRecordLabel]);
    EXPECT_EQ (songInfo["date_mastered"].toString(), "2021-03");

    // Exported and written again, the same file but for its header.
    const auto again = folder.getChildFile ("again.rin");
    ASSERT_TRUE (zarn::saveRinFile (StateRinBridge::exportStateToRin (imported), again).wasOk());
    // Keeps the text after the closing header tag. The first flag leaves the tag itself out and
    // the second makes the search case-sensitive.
    const auto content = [] (const juce::File& written) { return written.loadFileAsString().fromFirstOccurrenceOf ("</FileHeader>", false, false); };
    EXPECT_EQ (content (again), content (file));
}

// The sessions pages show the times entered, however far the file travels: exported on a
// machine in one time zone and imported on one in another.
TEST (StateRinBridge, UnionSessionTimesReadTheSameInEveryTimeZone)
{
    // One of the zones has a half-hour offset. In May, 22:15 in New York is 11:45 of the next day
    // in Adelaide, so times converted through the machine's zone would shift both the rows and
    // their dates.
    const char* zones[] = { "UTC", "America/New_York", "Australia/Adelaide" };
    const auto state = unionState();
    const auto rowsOf = [] (const juce::ValueTree& root) {
        return root.getChildWithName (StateIds::EditSongInfoGroup).getChildWithName (StateIds::SessionComponent);
    };

    for (const auto* exportingZone : zones)
        for (const auto* importingZone : zones)
        {
            // Nine pairs run in one test, the three with equal zones included. The trace says
            // which pair failed.
            SCOPED_TRACE (juce::String (exportingZone) + " to " + importingZone);
            zarn::test::TemporaryFolder folder;
            const auto file = folder.getChildFile ("sessions.rin");

            {
                // The inner block ends the exporting zone before the importing one begins, so the
                // two never overlap and the file is written entirely under the first.
                const zarn::test::ScopedTimeZone zone (exportingZone);
                ASSERT_TRUE (zarn::saveRinFile (StateRinBridge::exportStateToRin (state), file).wasOk());
            }

            // This zone lasts until the end of the pass, so reading, importing and the comparison
            // of rows all happen under it.
            const zarn::test::ScopedTimeZone zone (importingZone);
            const auto loaded = zarn::loadRinFile (file);
            ASSERT_TRUE (loaded.loaded) << loaded.error;
            auto imported = StateTree::createDefault();
            const auto result = StateRinBridge::importRinToState (loaded.rin, imported);
            ASSERT_TRUE (result.imported);
            EXPECT_TRUE (result.notKept.isEmpty()) << result.notKept.joinIntoString ("\n");
            // The rows are compared with the state that was exported, which is shared by all
            // passes and is not changed by them.
            EXPECT_TRUE (rowsOf (imported).isEquivalentTo (rowsOf (state))) << rowsOf (imported).toXmlString();
        }
}

// A studio that only roles without a session type name, and no union session: written as a
// studio, it comes back with its country and the roles' link.
TEST (StateRinBridge, AStudioOnlyRolesWithoutASessionTypeNameComesBackWithItsCountryAndRoles)
{
    // Starts from a default tree and not from richState, so no named session and no union session
    // elsewhere can help the studio through.
    auto state = StateTree::createDefault();
    const auto side = addStudio (state, "Side Room", "France");
    auto drummer = addPerson (state, "Dee Kim", "Dee Kim");
    addRoles (drummer, side, "", { "Drums" });

    zarn::test::TemporaryFolder folder;
    const auto file = folder.getChildFile ("untyped.rin");
    ASSERT_TRUE (zarn::saveRinFile (StateRinBridge::exportStateToRin (state), file).wasOk());

    if (const zarn::test::RinSchemaCheck schema; schema.whyUnavailable().isEmpty())
    {
        EXPECT_VALID_RIN11 (schema, file);
    }

    const auto loaded = zarn::loadRinFile (file);
    ASSERT_TRUE (loaded.loaded) << loaded.error;
    const auto imported = importedState (loaded.rin);
    const auto studio = studioNamed (imported, "Side Room");
    // Without this stop the id comparison below could pass on two empty values, one from a missing
    // studio and one from a missing group.
    ASSERT_TRUE (studio.isValid());
    EXPECT_EQ (studio[countryOfStudio].toString(), "France");
    const auto group = creditNamed (imported, "Dee Kim").getChildWithName (RolesComponent).getChild (0);
    // The country shows that the record came back as a studio, and the id shows that the person's
    // roles are attached to that same record.
    EXPECT_EQ (group[studioId].toString(), studio[studioId].toString());
    EXPECT_EQ (StudioRoleSave::readRoles (group.getChildWithName (RolesList).getChild (0)), juce::StringArray ({ "Drums" }));
}

TEST (StateRinBridge, AnsweredSamplesAndRegisteredLabelsComeBackAsTheyWere)
{
    // No case sets the unregistered flag in the state. The expected value has to follow from the
    // label's name alone: a name from the table gives false and an unknown name gives true.
    struct Case
    {
        juce::var samples;
        const char* label;
        bool unregistered;
    };

    // The second case below stores a raw pointer into this string, so the string has to be a
    // variable that outlives the array.
    const auto registered = zarn::RecordLabels::getAll()[0];
    const Case cases[] = { { true, "Nobody Has Heard Of This Label", true }, { false, registered.toRawUTF8(), false } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.label);
        auto state = richState();
        auto songInfo = state.getChildWithName (StateIds::EditSongInfoGroup);
        songInfo.setProperty ("isUsingSamples", c.samples, nullptr);
        songInfo.setProperty ("recordLabelName", c.label, nullptr);

        const auto imported = importedState (StateRinBridge::exportStateToRin (state));
        const auto back = imported.getChildWithName (StateIds::EditSongInfoGroup);
        // An answered question comes back as a real boolean, for false as well as for true, which
        // sets it apart from the empty string of an unanswered one.
        EXPECT_TRUE (back["isUsingSamples"].isBool());
        EXPECT_EQ ((bool) back["isUsingSamples"], (bool) c.samples);
        EXPECT_EQ ((bool) back[StateIds::hasUnregisteredRecordLabel], c.unregistered);
    }
}

TEST (StateRinBridge, ImportNamesWhatTheStateHasNoPlaceFor)
{
    // Another tool's file: a union session of another day and type, Gender and the like.
    const auto loaded = zarn::loadRinFile (zarn::test::dataFile ("rin/other-tool-details.rin"));
    ASSERT_TRUE (loaded.loaded) << loaded.error;
    auto root = StateTree::createDefault();
    const auto fromFile = StateRinBridge::importRinToState (loaded.rin, root);
    ASSERT_TRUE (fromFile.imported);
    EXPECT_TRUE (fromFile.notKept.contains ("Session types of union sessions are not kept")) << fromFile.notKept.joinIntoString ("\n");
    EXPECT_TRUE (fromFile.notKept.contains ("Dates of union sessions other than the recording's date are not kept"));
    // The session itself is kept as a row even though its type and its own date are not.
    ASSERT_EQ (root.getChildWithName (StateIds::EditSongInfoGroup).getChildWithName (StateIds::SessionComponent).getNumChildren(), 1);

    // A document holding one of each kind the state has no place for.
    zarn::Rin document;
    zarn::Participant person;
    person.name = "Eve Stone";
    // This person has no publisher references, so the organisation has nowhere to go in the state.
    // It gives one message, as do the date, the credited flag and the role's studio set below.
    person.rights_organization = "SOCAN";
    person.participation_date = "2020-01-01";
    person.is_credited = "No";
    zarn::Role role ("Engineer", "Mixing Engineer");
    // No participant of the document has this name, so the role cannot be linked to a studio
    // record. The role is imported and its studio is reported.
    role.studioRef.name = "Nowhere Studio";
    person.roleList.add (role);
    document.addParticipant (person);

    zarn::Participant studio;
    studio.name = "Hall";
    studio.order_index = "1";
    // The session role makes this participant a studio. The engineer role after it is then the
    // extra one that a studio record cannot hold.
    studio.roleList.add (zarn::Role ("Studio", "Mixing"));
    studio.roleList.add (zarn::Role ("Engineer", "Mastering Engineer"));
    document.addParticipant (studio);

    zarn::Participant publisher;
    publisher.name = "Quiet Publishing";
    // In the state an organisation belongs to a songwriter's entry for a publisher, not to the
    // publisher itself. No songwriter refers to this publisher, so the value is reported.
    publisher.rights_organization = "GEMA";
    publisher.roleList.add (zarn::Role ("Organization", "Publishing Company"));
    document.addParticipant (publisher);

    zarn::Equipment equipment;
    equipment.name = "Tape machine";
    document.equipmentList.add (equipment);
    document.recording.primary_image = "cover.png";

    // The same root is used again after the first import, and the messages belong to this import
    // only.
    const auto result = StateRinBridge::importRinToState (document, root);
    ASSERT_TRUE (result.imported);
    // The order of the messages is part of the check. It follows kinds and not the document: the
    // recording first, then equipment, studios, people and publishers, although the person was
    // added before the studio.
    EXPECT_EQ (result.notKept.joinIntoString ("\n"),
               juce::StringArray ({ "The recording's image is not kept",
                                    "Equipment is not kept",
                                    "Roles of a studio besides its sessions are not kept",
                                    "Rights societies of people are not kept",
                                    "Dates and countries of performance are not kept",
                                    "Whether a participant is credited is not kept",
                                    "The studio of a role is not kept when the file describes no studio of its name",
                                    "Rights societies of publishers that no songwriter names are not kept" })
                   .joinIntoString ("\n"));

    // Our own files name nothing.
    EXPECT_TRUE (StateRinBridge::importRinToState (StateRinBridge::exportStateToRin (richState()), root).notKept.isEmpty());
}

// Another tool's rich file, imported and exported: every value the state has a place for comes
// back in the written file, field by field, and the file is valid; the notice names in a few
// words what has no place.
TEST (StateRinBridge, AnotherToolsRichFileKeepsEveryValueTheStateHasAPlaceFor)
{
    const auto original = zarn::loadRinFile (zarn::test::dataFile ("rin/other-tool-rich.rin"));
    ASSERT_TRUE (original.loaded) << original.error;
    // The route is file, state, file. The two parsed documents at its ends are compared, so the
    // state in the middle is judged only by what can be written from it.
    auto root = StateTree::createDefault();
    const auto imported = StateRinBridge::importRinToState (original.rin, root);
    ASSERT_TRUE (imported.imported);

    zarn::test::TemporaryFolder folder;
    const auto file = folder.getChildFile ("exported.rin");
    ASSERT_TRUE (zarn::saveRinFile (StateRinBridge::exportStateToRin (root), file).wasOk());

    if (const zarn::test::RinSchemaCheck schema; schema.whyUnavailable().isEmpty())
    {
        EXPECT_VALID_RIN11 (schema, file);
    }

    const auto exported = zarn::loadRinFile (file);
    ASSERT_TRUE (exported.loaded) << exported.error;
    EXPECT_TRUE (exported.notKept.isEmpty()) << exported.notKept.joinIntoString ("\n");

    // A missing participant gives a blank one, so its fields read as empty and fail the comparison
    // instead of ending the test with an invalid access.
    const auto participantNamed = [] (const zarn::Rin& document, const juce::String& name) {
        for (const auto& participant : document.getParticipants())
            if (participant.name.get() == name)
                return participant;

        return zarn::Participant();
    };

    using Field = std::function<juce::String (const zarn::Rin&)>;
    const auto singerField = [&] (juce::CachedValue<juce::String> zarn::Participant::*field) {
        // The member pointer is captured by value because it is a parameter of the outer lambda
        // and is gone once that returns. The search lambda is captured by reference and lives
        // until the end of the test.
        return Field ([&, field] (const zarn::Rin& document) { return (participantNamed (document, "Mika Sato").*field).get(); });
    };
    const auto publisherField = [&] (juce::CachedValue<juce::String> zarn::Participant::*field) {
        return Field ([&, field] (const zarn::Rin& document) { return (participantNamed (document, "Harbour Songs").*field).get(); });
    };

    // Each row pairs a label with a getter that works on either document, so the loop below can
    // apply the same getter to the original and to the exported file.
    const std::pair<const char*, Field> fields[] = {
        { "title", [] (const zarn::Rin& d) { return d.recording.title.get(); } },
        { "artist", [] (const zarn::Rin& d) { return d.recording.artist_name.get(); } },
        { "genre", [] (const zarn::Rin& d) { return d.recording.genre.get(); } },
        { "file comment", [] (const zarn::Rin& d) { return d.recording.notes.get(); } },
        { "album title", [] (const zarn::Rin& d) { return d.recording.albumRef.album.album_title.get(); } },
        { "album artist", [] (const zarn::Rin& d) { return d.recording.albumRef.album.artist_name.get(); } },
        { "sub-genre", [] (const zarn::Rin& d) { return d.recording.albumRef.album.genre.get(); } },
        { "album comment", [] (const zarn::Rin& d) { return d.recording.albumRef.album.notes.get(); } },
        { "singer's email", singerField (&zarn::Participant::email) },
        { "singer's address", singerField (&zarn::Participant::address1) },
        { "singer's city", singerField (&zarn::Participant::city) },
        { "singer's country", singerField (&zarn::Participant::country) },
        { "singer's birth date", singerField (&zarn::Participant::birth_date) },
        { "publisher's address", publisherField (&zarn::Participant::address1) },
        { "publisher's city", publisherField (&zarn::Participant::city) },
        { "publisher's country", publisherField (&zarn::Participant::country) },
        { "singer's roles",
          [&] (const zarn::Rin& d) {
              // Roles are read straight from the participant's tree and joined in order, so a role
              // that is lost, added or moved changes the text.
              juce::StringArray roles;
              for (const auto& role : participantNamed (d, "Mika Sato").tree.getChildWithName (zarn::IDs::ROLE_LIST))
                  roles.add (role[zarn::IDs::detail].toString());
              return roles.joinIntoString (", ");
          } },
        { "singer's publishers",
          [&] (const zarn::Rin& d) {
              juce::StringArray references;
              // Name and split are joined for each reference, so a split attached to the wrong
              // publisher is noticed.
              for (const auto& reference : participantNamed (d, "Mika Sato").tree.getChildWithName (zarn::IDs::PUBLISHER_REF_LIST))
                  references.add (reference[zarn::IDs::name].toString() + " " + reference[zarn::IDs::split].toString());
              return references.joinIntoString (", ");
          } },
    };

    for (const auto& [label, field] : fields)
    {
        SCOPED_TRACE (label);
        // The original has to hold a value first. Otherwise a misspelled name or an empty field
        // would give two equal empty strings and the next line would prove nothing.
        EXPECT_NE (field (original.rin), juce::String());
        EXPECT_EQ (field (exported.rin), field (original.rin));
    }

    // The notice: the kinds of what was not kept, in a handful of lines.
    auto details = original.notKept;
    details.addArray (imported.notKept);
    EXPECT_EQ (ImportNotice::message (details),
               "The plug-in has no place for some of what this RIN file holds:\n\n"
               "- second names\n"
               "- territories of publishers and rights societies\n"
               "- places of birth\n"
               "- identifiers from other systems\n"
               "\nThe details are in the log. Please verify that all of your data is present.");
}

// However many lines of detail, the notice names each kind once and at most a handful.
TEST (StateRinBridge, TheImportNoticeNamesKindsInAFewLines)
{
    juce::StringArray details;

    // Ten elements in three parents give 30 lines of detail, many of the same kind.
    for (const auto* element : { "Gender", "Nationality", "RelatedParty", "PartyName", "Venue", "FileType", "Equipment", "SubGenre", "ProprietaryId", "Unknown" })
        for (const auto* parent : { "Party", "Session", "SoundRecording" })
            details.add (juce::String ("The element ") + element + " in " + parent + " is not read");

    ASSERT_GE (details.size(), 24);
    const auto lines = juce::StringArray::fromLines (ImportNotice::message (details));
    // The message in the previous test shows the layout: four kinds in a text of eight lines, so
    // the kinds are the line count less four.
    const auto kinds = lines.size() - 4; // the heading, its blank line, the blank line and the closing line
    EXPECT_LE (kinds, ImportNotice::maxKinds) << lines.joinIntoString ("\n");
    // Counting back from the end come the closing line, the blank line and then the last kind.
    // Whatever finds no line of its own is gathered there.
    EXPECT_EQ (lines[lines.size() - 3], "- other details");

    // The wording of a detail decides its kind. A count at the end, as in "(2 times)", makes no
    // difference, and the line about a session that is no union session must not fall under union
    // sessions although it contains those words. Changing a message in the reader or the bridge
    // can therefore change its kind.
    const std::pair<const char*, const char*> samples[] = {
        { "A second PartyName in Party is not read", "second names" },
        { "The place of birth in DateAndPlaceOfBirth is not read", "places of birth" },
        { "A ProprietaryId of another system in PartyId is not read", "identifiers from other systems" },
        { "The element Gender in Party is not read (2 times)", "personal details such as gender and nationality" },
        { "Roles of a studio besides its sessions are not kept", "some roles and credits" },
        { "The start and end of a session that is no union session are not read", "details of sessions" },
        { "Dates of union sessions other than the recording's date are not kept", "dates and types of union sessions" },
        { "Only the first sound recording is read", "other details" },
    };

    for (const auto& [detail, kind] : samples)
        EXPECT_EQ (ImportNotice::kindOf (detail), kind) << detail;
}

TEST (StateRinBridge, ADocumentFarLargerThanAnyProjectIsRefusedWithoutAChange)
{
    auto root = richState();
    const auto before = root.createCopy();

    zarn::Rin crowd;

    // One more than the 50000 participants that can be held. Bare nodes are appended straight to
    // the tree, without names or roles, so the number alone decides.
    for (int i = 0; i < 50001; ++i)
        crowd.participantList.tree.appendChild (juce::ValueTree (zarn::IDs::PARTICIPANT), nullptr);

    zarn::Rin roles;
    juce::ValueTree player (zarn::IDs::PARTICIPANT);
    juce::ValueTree list (zarn::IDs::ROLE_LIST);

    // Here there is only one participant, so the refusal has to come from the number of roles and
    // cannot come from the number of participants.
    for (int i = 0; i < 200001; ++i)
        list.appendChild (juce::ValueTree (zarn::IDs::ROLE), nullptr);

    player.appendChild (list, nullptr);
    roles.participantList.tree.appendChild (player, nullptr);

    for (const auto* document : { &crowd, &roles })
    {
        const auto result = StateRinBridge::importRinToState (*document, root);
        EXPECT_FALSE (result.imported);
        EXPECT_TRUE (result.error.contains ("the plug-in holds at most")) << result.error;
        // The size has to be checked before the import clears or writes anything, because the old
        // project must still be there after a refusal. The second document is tried on the same
        // root and must leave it alone too.
        EXPECT_TRUE (root.isEquivalentTo (before));
    }
}

TEST (StateRinBridge, RichRinFilesKeepWhatTheBridgeCarries)
{
    for (const auto* name : { "editor/rich-recording.rin", "rin/sessions.rin", "rin/parties.rin", "rin/sound-recording.rin" })
    {
        SCOPED_TRACE (name);
        const auto loaded = zarn::loadRinFile (zarn::test::dataFile (name));
        ASSERT_TRUE (loaded.loaded) << loaded.error;

        // Imported and exported, then once more: the second pass changes nothing, so nothing
        // the first pass kept is lost on the way.
        const auto first = StateRinBridge::exportStateToRin (importedState (loaded.rin));
        const auto second = StateRinBridge::exportStateToRin (importedState (first));
        // The second export is compared with the first and not with the loaded file, since the
        // first pass may drop what the state cannot hold.
        EXPECT_EQ (documentText (second), documentText (first));

        // Every participant the file holds comes back, but studios without sessions.
        int expected = 0;

        // The condition is the whole expression before the question mark, so a participant counts
        // as 0 only if it is a studio and also has no roles.
        for (const auto& participant : loaded.rin.getParticipants())
            expected += participant.isStudio() && participant.getRoles().isEmpty() ? 0 : 1;

        EXPECT_EQ (first.getParticipants().size(), expected);
        EXPECT_EQ (first.recording.title.get(), loaded.rin.recording.title.get());
        EXPECT_EQ (first.recording.artist_name.get(), loaded.rin.recording.artist_name.get());
    }
}

TEST (StateRinBridge, ImportOfAnEmptyDocumentAndTheRecordLabelTable)
{
    auto root = StateTree::createDefault();
    // The screen and the login belong to the running plug-in and not to the project. They are set
    // together with a credit to show that an import replaces the credit and leaves these two
    // alone.
    root.setProperty (StateIds::currentComponent, "MenuComponent", nullptr);
    root.setProperty (StateIds::isLoggedIn, true, nullptr);
    CreditTree::addCredit (root);

    zarn::Rin empty;
    StateRinBridge::importRinToState (empty, root);
    EXPECT_EQ (root[StateIds::currentComponent].toString(), "MenuComponent");
    EXPECT_TRUE ((bool) root[StateIds::isLoggedIn]);
    EXPECT_EQ (root.getChildWithName (StateIds::CreditGroup).getNumChildren(), 0);
    EXPECT_EQ (root.getChildWithName (StateIds::StudioGroup).getNumChildren(), 1); // the blank studio
    EXPECT_EQ (root.getChildWithName (StateIds::StudioGroup).getChild (0)[studioName].toString(), "");
    EXPECT_TRUE (root.getChildWithName (StateIds::EditSongInfoGroup)["isLabel"].isVoid());
    // The cast also accepts a missing or empty value, so this only says that an empty document
    // does not turn the samples answer into yes.
    EXPECT_FALSE ((bool) root.getChildWithName (StateIds::EditSongInfoGroup)["isUsingSamples"]);

    struct Case
    {
        bool indie;
        const char* label;
        juce::var isLabel;
    };
    // Independence decides first: indie gives false even with a label named. If it is not indie, a
    // named label gives true, and no label at all leaves the question unanswered.
    const Case cases[] = { { true, "Label", false }, { false, "Label", true }, { false, "", juce::var() } };

    for (const auto& c : cases)
    {
        zarn::Rin document;
        document.recording.is_indie = c.indie;
        document.recording.record_label = c.label;
        // The cases share one root, so each import has to overwrite the answer of the one before.
        // The third has to return to no answer after the second set true.
        StateRinBridge::importRinToState (document, root);
        const auto value = root.getChildWithName (StateIds::EditSongInfoGroup)["isLabel"];
        // Whether there is an answer is compared before its value, because a void var converts to
        // false and would otherwise pass for the answer no.
        EXPECT_TRUE (value.isVoid() == c.isLabel.isVoid() && (value.isVoid() || (bool) value == (bool) c.isLabel)) << c.label << c.indie;
    }

    // An older date field and a restored boolean both come across.
    zarn::Rin dated;
    // Only recording_date is filled and created_at is left unset, so the import has to fall back
    // on it for the state's date.
    dated.recording.recording_date = "2019-04-02";
    dated.recording.is_explicit = "Yes";
    StateRinBridge::importRinToState (dated, root);
    EXPECT_EQ (root.getChildWithName (StateIds::EditSongInfoGroup)["dateOfRecording"].toString(), "2019-04-02");

    // A boolean can also be held as the text "1". The export has to read it by its value and still
    // write Yes, not test whether it is a boolean.
    root.getChildWithName (StateIds::LyricsGroup).setProperty (StateIds::isExplicit, "1", nullptr);
    EXPECT_EQ (StateRinBridge::exportStateToRin (root).recording.is_explicit.get(), "Yes");
}

TEST (ImportExportComponentBase, SwitchesScreensImportsAndShowsABubble)
{
    auto root = richState();
    juce::UndoManager first, second;
    // The editor is declared before its children and so is destroyed after them. Each child leaves
    // its parent in its own destructor while the editor still exists.
    juce::Component editor, credits, notes;
    // Screens are found among the parent's children by component ID, so these IDs must be the same
    // strings that are passed to showScreen.
    credits.setComponentID ("CreditScreenComponent");
    notes.setComponentID ("NotesComponent");
    ImportExportComponentBase base (root, &first, &second);
    base.setComponentID ("MenuComponent");

    // The cast gives the braced list one common pointer type, without which the loop could not
    // deduce it.
    for (auto* child : { &credits, &notes, (juce::Component*) &base })
        editor.addAndMakeVisible (child);

    editor.setSize (451, 700);
    EXPECT_EQ (base.getWidth(), 451); // it takes its parent's size

    // The sibling with this ID is shown, the others are hidden, the calling component included,
    // and the new screen is recorded in the state.
    base.showScreen ("NotesComponent");
    EXPECT_TRUE (notes.isVisible());
    EXPECT_FALSE (credits.isVisible());
    EXPECT_FALSE (base.isVisible());
    EXPECT_EQ (root[StateIds::currentComponent].toString(), "NotesComponent");

    // An unknown name changes nothing. Hiding the current screen before the new one is found would
    // leave the editor blank.
    base.showScreen ("NoSuchScreen");
    EXPECT_TRUE (notes.isVisible());
    EXPECT_EQ (root[StateIds::currentComponent].toString(), "NotesComponent");

    // The export reads the state it was given; the import replaces it and keeps the screen.
    const auto document = base.exportStateToRin();
    // Two studios with sessions, two publishers and three people make seven.
    EXPECT_EQ (document.getParticipants().size(), 7);
    base.importRinToState (zarn::Rin());
    EXPECT_EQ (root.getChildWithName (StateIds::CreditGroup).getNumChildren(), 0);
    EXPECT_EQ (root[StateIds::currentComponent].toString(), "NotesComponent");
    // The import replaces the whole project without leaving an undo step in either manager, so an
    // undo cannot bring back parts of the old one.
    EXPECT_FALSE (first.canUndo() || second.canUndo());

    const auto before = editor.getNumChildComponents();
    base.showBubbleMessage (editor, "Export to .rin file successful!", notes);
    ASSERT_EQ (editor.getNumChildComponents(), before + 1);
    // The bubble is appended last, so its index is the earlier child count. The pointer takes
    // ownership and deletes it at the end of the test, before the editor it sits in.
    std::unique_ptr<juce::Component> bubble (editor.getChildComponent (before));
    EXPECT_NE (dynamic_cast<juce::BubbleMessageComponent*> (bubble.get()), nullptr);
}

TEST (ValueTreeDebugger, DescriptionsNeverHoldASocialSecurityNumber)
{
    auto root = richState();
    // Child 1 is the engineer, the person whose union details are filled in.
    auto credit = root.getChildWithName (StateIds::CreditGroup).getChild (1);
    credit.getChildWithName (UnionInfo).setProperty (ssn, "078-05-1120", nullptr);
    // The number is also put on a studio, a node of another type, so hiding it cannot depend on
    // where in the tree it is found.
    root.getChildWithName (StateIds::StudioGroup).getChild (0).setProperty (ssn, "219-09-9999", nullptr);

    zarn::ValueTreeDebugger debugger (root, false);
    const auto text = debugger.describe ("check");
    // The tail of the number is searched for rather than the whole, so a description that alters
    // only the front of it fails as well.
    EXPECT_FALSE (text.contains ("05-1120"));
    EXPECT_FALSE (text.contains ("09-9999"));
    // Shows that the description has real content, since an empty text would pass the two checks
    // above.
    EXPECT_TRUE (text.contains ("Night Drive"));
    EXPECT_EQ (credit.getChildWithName (UnionInfo)[ssn].toString(), "078-05-1120"); // the tree keeps it
}
TEST (StateRinBridge, FilesOfFarMorePartiesThanAnyProjectAreRefusedBeforeTheyAreBuilt)
{
    // A file the writer made, with parties of a few bytes each added to its party list.
    zarn::test::TemporaryFolder folder;
    const auto written = folder.getChildFile ("written.rin");
    // An empty document gives a complete file in the writer's own format, into which parties can
    // be inserted without building the rest by hand.
    ASSERT_TRUE (zarn::saveRinFile (zarn::Rin(), written).wasOk());
    const auto text = written.loadFileAsString();
    // The tag is 11 characters long, so this is the position just after it, where the extra
    // parties go in ahead of those already written.
    const auto split = text.indexOf ("<PartyList>") + 11;
    // The count is part of the file name, so files of different sizes do not overwrite each other.
    // References run from Q0 upwards and stay distinct, while the names are all the same.
    const auto fileOf = [&] (int extraParties) {
        juce::MemoryOutputStream out;
        out << text.substring (0, split);

        for (int i = 0; i < extraParties; ++i)
            out << "<Party><PartyReference>Q" << i << "</PartyReference><PartyName><FullName>Q</FullName></PartyName></Party>";

        out << text.substring (split);
        const auto file = folder.getChildFile ("parties" + juce::String (extraParties) + ".rin");
        file.replaceWithText (out.toString());
        return file;
    };

    int partiesWritten = 0;

    // The search includes the closing bracket, so PartyList and PartyReference are not counted.
    // Each search starts one character after the previous hit.
    for (auto at = text.indexOf ("<Party>"); at >= 0; at = text.indexOf (at + 1, "<Party>"))
        ++partiesWritten;

    // The file already has parties of its own, and they count towards the bound. With three extra
    // ones the file is exactly at the bound and must load, and a fourth takes it one over.
    const auto bound = partiesWritten + 3;
    const auto atBound = zarn::loadRinFile (fileOf (3), zarn::RinDocumentReader::maxFileSize, bound);
    EXPECT_TRUE (atBound.loaded) << atBound.error;

    const auto overBound = zarn::loadRinFile (fileOf (4), zarn::RinDocumentReader::maxFileSize, bound);
    EXPECT_FALSE (overBound.loaded);
    // The message names the bound that was passed in, so the refusal is known to come from this
    // argument.
    EXPECT_TRUE (overBound.error.contains ("more than " + juce::String (bound) + " parties")) << overBound.error;

    // The plug-in's import reads with its bound.
    const auto refused = StateRinBridge::loadForImport (fileOf (StateRinBridge::maxFileParties + 1));
    EXPECT_FALSE (refused.loaded);
    // Only the word is checked because this refusal speaks of parties, the elements of the file,
    // while the next one speaks of participants.
    EXPECT_TRUE (refused.error.contains ("parties")) << refused.error;

    // Fewer parties than that, but more participants than the plug-in holds, are refused as
    // the party list is read: the written file's own parties are the artist's and the label's.
    const auto tooMany = StateRinBridge::loadForImport (fileOf (StateRinBridge::maxImportedParticipants + 1));
    EXPECT_FALSE (tooMany.loaded);
    // The full text is compared to tell this limit from the one on parties: the file passes that
    // first bound and is stopped at the 50000 participants.
    EXPECT_EQ (tooMany.error, "The file holds more than 50000 participants; at most 50000 can be opened here.");
}
} // namespace
