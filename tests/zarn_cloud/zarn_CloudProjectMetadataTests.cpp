/*
 * Checks how zarn::CloudProjectMetadata takes its fields from JSON, one element through the
 * constructor and a whole list through listFromJson. Literal texts go through parse first, which
 * reports text that is not valid JSON as a failure of its own. An object without a usable id gives
 * id 0, a value that is no object gives -1, and hasId is false for both.
 */
#include <zarn_cloud/zarn_cloud.h>

#include <gtest/gtest.h>

namespace
{
juce::var parse (const juce::String& text)
{
    juce::var json;
    // EXPECT rather than ASSERT, which cannot be used in a function that returns a value.
    EXPECT_TRUE (zarn::JsonText::parse (text, json).wasOk()) << text;
    return json;
}
} // namespace

TEST (CloudProjectMetadata, ReadsEveryKeyOfAListElement)
{
    const zarn::CloudProjectMetadata project (parse (R"({
        "title": "Song", "artist_name": "Band", "album_title": "Album", "path": "projects/4/p.json",
        "id": 42, "created_at": "2024-05-01 18:30:00", "updated_at": "2024-05-02",
        "sending_user_id": 17, "sending_user_email": "a@example.com",
        "receiving_user_id": "18", "receiving_user_email": "b@example.com",
        "sending_user_deleted": true, "receiving_user_deleted": 0 })"));

    EXPECT_EQ (project.title, "Song");
    EXPECT_EQ (project.artistName, "Band");
    EXPECT_EQ (project.albumTitle, "Album");
    EXPECT_EQ (project.path, "projects/4/p.json");
    EXPECT_EQ (project.id, 42);
    EXPECT_TRUE (project.hasId);
    EXPECT_EQ (project.createdAt, "2024-05-01 18:30:00");
    EXPECT_EQ (project.updatedAt, "2024-05-02");
    // User ids are kept as text, whether the JSON holds a number (17) or a string ("18").
    EXPECT_EQ (project.sendingUserId, "17");
    EXPECT_EQ (project.sendingUserEmail, "a@example.com");
    EXPECT_EQ (project.receivingUserId, "18");
    EXPECT_EQ (project.receivingUserEmail, "b@example.com");
    EXPECT_TRUE (project.sendingUserDeleted);
    // The number 0 reads as false.
    EXPECT_FALSE (project.receivingUserDeleted);
}

TEST (CloudProjectMetadata, MissingOrOddIdsNeverPassForAProjectsId)
{
    // A number or a string of digits is accepted. Trailing characters, a sign, a fraction or a
    // value beyond a 32-bit int (99999999999 is above 2147483647) are refused whole, not cut down
    // to a part that could name another project.
    const struct
    {
        const char* element;
        int id;
        bool hasId;
    } cases[] = {
        { R"({"id": 7})", 7, true },
        { R"({"id": "8"})", 8, true },
        { R"({"title": "no id"})", 0, false },
        { R"({"id": null})", 0, false },
        { R"({"id": "8; x"})", 0, false },
        { R"({"id": "-3"})", 0, false },
        { R"({"id": 1.5})", 0, false },
        { R"({"id": 99999999999})", 0, false },
        { R"({"id": "99999999999"})", 0, false },
        { R"({"id": {"nested": 1}})", 0, false },
        { "[1]", -1, false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.element);
        const zarn::CloudProjectMetadata project (parse (c.element));
        EXPECT_EQ (project.id, c.id);
        EXPECT_EQ (project.hasId, c.hasId);
    }

    EXPECT_EQ (zarn::CloudProjectMetadata (juce::var ("text")).id, -1);
    EXPECT_EQ (zarn::CloudProjectMetadata().id, -1);
    EXPECT_FALSE (zarn::CloudProjectMetadata().hasId);
}

TEST (CloudProjectMetadata, AListReadsOnlyItsOwnArray)
{
    const auto reply = parse (R"({"sent": [{"title": "S1"}, {"title": "S2"}], "received": [{"title": "R1"}, 5]})");

    const auto sent = zarn::CloudProjectMetadata::listFromJson (reply, "sent");
    ASSERT_EQ (sent.size(), 2);
    EXPECT_EQ (sent[0].title, "S1");
    EXPECT_EQ (sent[1].title, "S2");

    const auto received = zarn::CloudProjectMetadata::listFromJson (reply, "received");
    // The 5 is no object but keeps its place as an element with id -1, so positions still match
    // the reply.
    ASSERT_EQ (received.size(), 2);
    EXPECT_EQ (received[1].id, -1);

    // An object under the key, a reply that is itself an array and a missing key each give an
    // empty list.
    for (auto* text : { R"({"sent": {"title": "x"}})", "[]", R"({"other": []})" })
    {
        SCOPED_TRACE (text);
        EXPECT_TRUE (zarn::CloudProjectMetadata::listFromJson (parse (text), "sent").isEmpty());
    }

    EXPECT_TRUE (zarn::CloudProjectMetadata::listFromJson (juce::var (5), "sent").isEmpty());
}
