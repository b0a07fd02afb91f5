/*
 * Builds and compares the JSON and tree data that tests work on. A comparison loads a fixture
 * through dataFile, parses it and prints it in the same one-line form as the actual value, so the
 * layout of the fixture file does not count but key order does. The add functions append to child
 * lists that a Participant's tree already has. makeSampleRin uses them to assemble one document
 * whose roles and publisher references point at other participants by order index, so those
 * indexes have to be changed together.
 */
#pragma once

#include "zarn_TestSupport.h"

#include <zarn_cloud/zarn_cloud.h>

#include <gtest/gtest.h>

namespace zarn::test
{
/** A JSON value as one line of text, keys in their order. */
inline juce::String oneLineJson (const juce::var& value)
{
    return juce::JSON::toString (value, true);
}

/** The parsed content of a fixture below tests/data/json. */
inline juce::var jsonFixture (const juce::String& name)
{
    // A missing file loads as empty text, and text that does not parse gives a void value. Neither
    // fails the test here, so a mistyped name shows up later as missing properties.
    return juce::JSON::parse (dataFile ("json/" + name).loadFileAsString());
}

/** Compares a value with a fixture below tests/data/json: same keys in the same order, same values. */
inline ::testing::AssertionResult matchesJsonFixture (const juce::var& actual, const juce::String& name)
{
    const auto file = dataFile ("json/" + name);

    // ZARN_WRITE_JSON_FIXTURES=1 writes a missing fixture from the actual value, for review.
    if (! file.existsAsFile() && std::getenv ("ZARN_WRITE_JSON_FIXTURES") != nullptr)
        file.replaceWithText (juce::JSON::toString (actual) + "\n");

    // Looks at the disk again, because the step above may have just written the file. A fixture
    // written that way goes on to be read back and compared like one that was there before.
    if (! file.existsAsFile())
        return ::testing::AssertionFailure() << "missing fixture " << name << "; actual:\n"
                                             << juce::JSON::toString (actual);

    // The fixture is parsed and printed again so that both sides come from the same printer. Types
    // still count: the text "3" keeps its quotes and does not match the number 3.
    const auto expected = oneLineJson (juce::JSON::parse (file.loadFileAsString()));
    const auto written = oneLineJson (actual);

    // The printed text is compared rather than the values, because two juce::var objects are equal
    // only when they refer to the same object, not when their contents match.
    if (expected == written)
        return ::testing::AssertionSuccess();

    return ::testing::AssertionFailure() << name << "\nexpected: " << expected << "\n  actual: " << written;
}

/** Sets the properties on a tree, in order, without undo. */
inline void setProperties (juce::ValueTree tree, std::initializer_list<std::pair<juce::Identifier, juce::var>> properties)
{
    // The tree parameter is a handle to shared data, so these changes reach the caller's tree
    // although it is passed by value. A key listed twice keeps its first position and takes its
    // last value.
    for (const auto& [key, value] : properties)
        tree.setProperty (key, value, nullptr);
}

/** Appends a role with the given category, detail and studio reference (order index, name, session type). */
inline Role addRole (Participant& participant, const juce::String& category, const juce::String& detail,
                     const juce::String& studioOrderIndex = {}, const juce::String& studioName = {},
                     const juce::String& sessionType = {})
{
    // The studio reference fields are assigned even when the caller leaves them out, so a role
    // without a studio gets empty text in all three.
    Role role (category, detail);
    role.studioRef.order_index = studioOrderIndex;
    role.studioRef.name = studioName;
    role.studioRef.role = sessionType;
    // Relies on the participant's tree having a ROLE_LIST child. Without one, getChildWithName
    // gives an invalid tree and nothing is added. The list takes role's own tree, not a duplicate
    // of it.
    participant.tree.getChildWithName (IDs::ROLE_LIST).appendChild (role.tree, nullptr);
    return role;
}

/** Appends a publisher reference with the given order index, name and split. */
inline PublisherRef addPublisherRef (Participant& participant, const juce::String& orderIndex, const juce::String& name,
                                     const juce::String& split)
{
    PublisherRef ref (orderIndex, name, split);
    // Needs an existing PUBLISHER_REF_LIST child, for the same reason as the role list above.
    participant.tree.getChildWithName (IDs::PUBLISHER_REF_LIST).appendChild (ref.tree, nullptr);
    return ref;
}
} // namespace zarn::test

namespace zarn::test
{
/** A document with a filled recording and album, two equipment items, a performer with two roles
    and two publisher references, a studio, a participant without roles and a publisher.
*/
inline Rin makeSampleRin()
{
    Rin rin;
    auto recording = rin.recording;

    // The values come in mixed forms: is_explicit is the text "Yes" but is_indie is a bool, and
    // release_date has no padding zeros while recording_date has them. Evening them out would
    // change what tests built on this sample exercise.
    setProperties (recording.tree, {
                                       { IDs::artist_name, "Ada Lane" },
                                       { IDs::title, "Night Drive" },
                                       { IDs::version, "Radio Edit" },
                                       { IDs::isrc, "USAB12100001" },
                                       { IDs::genre, "Pop" },
                                       { IDs::moods, "Happy, Calm" },
                                       { IDs::record_label, "Blue Note Records" },
                                       { IDs::is_explicit, "Yes" },
                                       { IDs::contains_samples, "No" },
                                       { IDs::tempo, "120" },
                                       { IDs::release_date, "2021-3-7" },
                                       { IDs::recording_date, "2021-02-03" },
                                       { IDs::duration, "0:03:45" },
                                       { IDs::private_notes, "secret" },
                                       { IDs::notification_type, "Original" },
                                       { IDs::is_indie, true },
                                       { IDs::id, "91" },
                                       { IDs::hashid, "rec91" },
                                       { "user_id", "5" },
                                       { IDs::created_at, "2024-01-01" },
                                       { IDs::primary_image, "cover.png" },
                                   });

    setProperties (recording.albumRef.tree, { { IDs::track_number, "3" }, { IDs::disc_number, "1" } });
    // The release date "2020--" has a year with an empty month and day. The upc_ean value is text,
    // which keeps its leading zero.
    setProperties (recording.albumRef.album.tree, {
                                                      { IDs::album_title, "Roads" },
                                                      { IDs::artist_name, "Ada Lane" },
                                                      { IDs::release_date, "2020--" },
                                                      { IDs::grid, "A12425GABC1234002M" },
                                                      { IDs::upc_ean, "0123456789012" },
                                                      { IDs::version, "Deluxe" },
                                                      { IDs::id, "44" },
                                                      { IDs::hashid, "alb44" },
                                                      { IDs::user_id, "5" },
                                                  });

    Equipment console, microphone;
    console.name = "Console A";
    microphone.name = "Mic B";
    rin.setEquipment ({ console, microphone });

    Participant performer;
    // Here id is the number 17, while the recording and album above hold theirs as text.
    setProperties (performer.tree, {
                                       { IDs::id, 17 },
                                       { IDs::order_index, "1" },
                                       { IDs::name, "Ada Lane" },
                                       { IDs::legal_name, "Ada L. Lane" },
                                       { IDs::other_aliases, "AL,Ada" },
                                       { IDs::address1, "1 Main St" },
                                       { IDs::city, "Springfield" },
                                       { IDs::state, "IL" },
                                       { IDs::post_code, "62701" },
                                       { IDs::country, "United States" },
                                       { IDs::email, "ada@example.com" },
                                       { IDs::birth_date, "1990-1-5" },
                                       { IDs::ssn, "123-45-6789" },
                                       { IDs::is_featured, "Yes" },
                                       { IDs::hashid, "p1" },
                                       { IDs::reference_id, "P-1" },
                                       { IDs::linked_to_cloud_profile, true },
                                   });
    // Index "3" and the name "Blue Room" match the studio participant below, so this reference can
    // be resolved. The next role has neither a category nor a studio.
    addRole (performer, "Voice", "Lead Vocals", "3", "Blue Room", "Tracking");
    addRole (performer, "", "Programmer");
    // Index "4" points at the publisher below. The second reference has an empty index and a name
    // that no participant has. The splits add up to 75, not 100.
    addPublisherRef (performer, "4", "Lane Songs", "50");
    addPublisherRef (performer, "", "Orphan Songs", "25");

    Participant studio;
    setProperties (studio.tree, {
                                    { IDs::order_index, "3" },
                                    { IDs::name, "Blue Room" },
                                    { IDs::city, "Berlin" },
                                    { IDs::country, "Germany" },
                                    { IDs::phone, "555" },
                                });
    addRole (studio, "Studio", "Tracking");
    addRole (studio, "Studio", "Mixing");

    Participant withoutRoles;
    setProperties (withoutRoles.tree, { { IDs::order_index, "2" }, { IDs::name, "Nobody" } });

    Participant publisher;
    setProperties (publisher.tree, {
                                       { IDs::order_index, "4" },
                                       { IDs::name, "Lane Songs" },
                                       { IDs::rights_organization, "GEMA,PRS" },
                                   });
    addRole (publisher, "Organization", "Publishing Company");

    // The list order gives the order indexes 1, 3, 2, 4, so position in the list and order index
    // differ for the studio and for the participant without roles.
    rin.setParticipants ({ performer, studio, withoutRoles, publisher });
    return rin;
}
} // namespace zarn::test
