// RIN documents: lists, participant search, union sessions carried by copies and moves.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <zarn_rin/zarn_rin.h>

#include "zarn_TestSupport.h"

using namespace zarn;

namespace
{
// Start and end differ in hour and millisecond, so a round trip that drops the milliseconds or
// swaps the two fields gives a session that no longer equals this one.
UnionSession makeSession (int studio, const juce::String& type)
{
    UnionSession session;
    session.studio = studio;
    session.sessionType = type;
    session.startTime = WallClockTime (2023, 11, 14, 22, 13, 20, 123);
    session.endTime = WallClockTime (2023, 11, 14, 23, 13, 20, 456);
    return session;
}

// Returns by value, so callers test that the sessions, which live in the C++ object and not in the
// tree, travel with it.
Rin makeDocumentWithSessions()
{
    Rin rin;
    rin.recording.title = "Moved";
    rin.recording.unionSessions.add (makeSession (1, "Tracking"));
    rin.recording.unionSessions.add (makeSession (2, "Overdub"));
    return rin;
}

// The role's detail "x" is filler; the category decides whether the search test's isStudio()
// filter accepts the participant.
Participant makeParticipant (const juce::String& name, const juce::String& category)
{
    Participant participant;
    participant.name = name;
    participant.setRoles ({ Role (category, "x") });
    return participant;
}
} // namespace

TEST (RinDocumentModel, UnionSessionsFollowCopiesNotTrees)
{
    Recording source;
    source.unionSessions.add (makeSession (1, "Tracking"));
    source.unionSessions.add (makeSession (2, "Overdub"));

    // The copy shares the source's tree but gets its own session list, equal in content at this
    // point.
    Recording copy (source);
    EXPECT_EQ (copy.unionSessions, source.unionSessions);

    // The third session goes into the copy's list alone, while the title is written to the shared
    // tree and so shows up in the source as well.
    copy.unionSessions.add (makeSession (3, "Mix"));
    copy.title = "Shared";
    EXPECT_EQ (source.unionSessions.size(), 2);
    EXPECT_EQ (source.title.get(), "Shared");

    // Two views of one tree may hold different lists.
    Recording otherView (source.tree, nullptr);
    EXPECT_TRUE (otherView.unionSessions.isEmpty());

    Recording empty;
    // Assignment replaces the three sessions with the empty list and also points the copy at the
    // other tree. The source keeps its two sessions for the move below.
    copy = empty;
    EXPECT_TRUE (copy.unionSessions.isEmpty());
    EXPECT_EQ (copy.tree, empty.tree);

    // The move must leave the source's list empty, not merely valid, because the next checks read
    // the moved-from object.
    Recording moved (std::move (source));
    EXPECT_EQ (moved.unionSessions.size(), 2);
    EXPECT_TRUE (source.unionSessions.isEmpty());

    // Appending touches no tree and no undo manager.
    juce::UndoManager undo;
    Recording withUndo (Recording::createDefaultTree(), &undo);
    // The tree is compared as XML text, so a property or child added anywhere below it would show
    // up.
    const auto before = withUndo.tree.toXmlString();
    withUndo.unionSessions.add (makeSession (4, "Tracking"));
    EXPECT_EQ (withUndo.tree.toXmlString(), before);
    EXPECT_FALSE (undo.canUndo());
}

TEST (RinDocumentModel, DocumentsCarryUnionSessions)
{
    const auto moved = makeDocumentWithSessions();
    EXPECT_EQ (moved.recording.unionSessions.size(), 2);
    EXPECT_EQ (moved.recording.title.get(), "Moved");

    Rin copy (moved);
    EXPECT_EQ (copy.recording.unionSessions, moved.recording.unionSessions);
    EXPECT_EQ (copy.recording.tree, moved.recording.tree);

    // The default document starts with trees of its own. After the assignment the nested
    // participant list must point into the other document too, or later edits would land in the
    // abandoned tree.
    Rin assigned;
    assigned = moved;
    EXPECT_EQ (assigned.recording.unionSessions.size(), 2);
    EXPECT_EQ (assigned.tree, moved.tree);
    EXPECT_EQ (assigned.participantList.tree, moved.participantList.tree);

    Rin target;
    // Assigns from a temporary, which may take a different path from the assignment of a const
    // document above.
    target = makeDocumentWithSessions();
    EXPECT_EQ (target.recording.unionSessions.size(), 2);

    Rin source = makeDocumentWithSessions();
    Rin taken (std::move (source));
    EXPECT_EQ (taken.recording.unionSessions.size(), 2);
    EXPECT_EQ (taken.recording.title.get(), "Moved");
}

TEST (RinDocumentModel, FindParticipant)
{
    Rin rin;
    rin.setParticipants ({ makeParticipant ("Ann", "Voice"), makeParticipant ("Room", "Studio"),
                           makeParticipant ("Room", "Studio"), makeParticipant ("Bob", "Brass") });
    // The element is a view, so the property set through it lands in the document and marks the
    // second "Room" there.
    auto second = rin.getParticipants()[2];
    second.tree.setProperty (IDs::order_index, "second", nullptr);

    const auto studiosOnly = [] (const Participant& p) { return p.isStudio(); };
    const auto anyone = [] (const Participant&) { return true; };

    struct Case
    {
        const char* name;
        std::function<bool (const Participant&)> filter;
        bool expectFound;
        // Read only when expectFound is true; the -1 in the other rows is filler.
        int expectedIndex;
    };

    // "Room" matches children 1 and 2, and the first wins. "Ann" with the studio filter has the
    // right name but the category "Voice", so name and filter must both agree. Names compare
    // exactly: "ann" and "Bob " find nobody.
    const Case cases[] = {
        { "Room", studiosOnly, true, 1 },
        { "Ann", studiosOnly, false, -1 },
        { "Ann", anyone, true, 0 },
        { "ann", anyone, false, -1 },
        { "Bob ", anyone, false, -1 },
        { "", anyone, false, -1 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        auto found = rin.findParticipant (c.name, c.filter);

        if (c.expectFound)
        {
            // ValueTree equality compares the shared node and not its content, so the two studios
            // called "Room" cannot be mistaken for each other.
            EXPECT_EQ (found.tree, rin.participantList.tree.getChild (c.expectedIndex));
        }
        else
        {
            // A miss returns a detached participant with empty fields. A caller tells it from a
            // hit by the missing parent, since a found one hangs below the participant list.
            EXPECT_FALSE (found.tree.getParent().isValid());
            EXPECT_EQ (found.name.get(), "");
            EXPECT_EQ (found.order_index.get(), "");
            EXPECT_TRUE (found.getRoles().isEmpty());
        }
    }

    // The found participant shares the document's tree.
    auto ann = rin.findParticipant ("Ann", anyone);
    // Writing through the result edits the document, with no need to put the participant back.
    ann.email = "ann@example.com";
    EXPECT_EQ (rin.getParticipants()[0].email.get(), "ann@example.com");
}

TEST (RinDocumentModel, EquipmentList)
{
    Rin rin;
    Equipment console;
    console.name = "Console";
    Equipment tape;
    tape.name = "Tape";

    rin.setEquipment ({ console, tape });
    ASSERT_EQ (rin.getEquipment().size(), 2);
    EXPECT_EQ (rin.getEquipment()[1].name.get(), "Tape");
    // The list holds the very node that console wraps, not a duplicate, so later edits through
    // console would reach the document.
    EXPECT_EQ (rin.equipmentList.tree.getChild (0), console.tree);

    // Setting an empty array removes the earlier items; the list is replaced, not added to.
    rin.setEquipment ({});
    EXPECT_EQ (rin.equipmentList.tree.getNumChildren(), 0);
    EXPECT_EQ (Equipment().name.get(), "");
}

TEST (RinDocumentModel, AddParticipantAppendsAtTheEnd)
{
    juce::UndoManager undo;
    Rin rin (Rin::createDefaultTree(), &undo);
    rin.addParticipant (makeParticipant ("A", "Voice"));
    rin.addParticipant (makeParticipant ("B", "Voice"));

    ASSERT_EQ (rin.getParticipants().size(), 2);
    EXPECT_EQ (rin.getParticipants()[1].name.get(), "B");
    // makeParticipant passes no undo manager, yet the views handed out by the document carry the
    // document's own, so edits through them can be undone.
    EXPECT_EQ (rin.getParticipants()[0].undoManager, &undo);

    // No new transaction is begun between the two additions, so they form one step and a single
    // undo removes both: the size goes from 2 to 0.
    undo.undo();
    EXPECT_EQ (rin.getParticipants().size(), 0);
}

TEST (RinDocumentModel, RemovedParticipantStaysReadable)
{
    Rin rin;
    rin.addParticipant (makeParticipant ("Gone", "Voice"));
    // The view holds a reference to the participant's node, which keeps the node and its roles
    // alive once the list lets go of it.
    auto participant = rin.getParticipants()[0];
    rin.setParticipants ({});

    participant.city = "Bergen";
    EXPECT_EQ (participant.city.get(), "Bergen");
    EXPECT_EQ (participant.getRoles().size(), 1);
}

TEST (RinDocumentModel, ADroppedViewLeavesWhatOthersHoldWhole)
{
    // What outlives the view: each must still see both participants with their roles.
    struct Holder
    {
        const char* what;
        // Takes one thing out of the document and returns a function that owns just that thing.
        // The returned function is called after the document is gone.
        std::function<std::function<juce::StringArray()> (Rin&)> take;
    };

    // Gives name and role count, such as "A/1" for A with one role. The functions below capture
    // this lambda by reference, so it has to be declared before them and outlive them.
    const auto namesAndRoles = [] (const juce::Array<Participant>& participants) {
        juce::StringArray seen;

        for (const auto& participant : participants)
            seen.add (participant.name.get() + "/" + juce::String (participant.getRoles().size()));

        return seen;
    };

    const std::vector<Holder> holders {
        { "another view of the document",
          [&] (Rin& rin) {
              return [&namesAndRoles, other = Rin (rin)] { return namesAndRoles (other.getParticipants()); };
          } },
        { "the document's tree",
          [&] (Rin& rin) {
              // Holds the bare root and builds a new view over it for the reading, so no earlier
              // view object is involved.
              return [&namesAndRoles, root = rin.tree] { return namesAndRoles (Rin (root, nullptr).getParticipants()); };
          } },
        { "the participant list's tree",
          [&] (Rin& rin) {
              return [&namesAndRoles, list = rin.participantList.tree] {
                  juce::Array<Participant> participants;

                  for (auto child : list)
                      participants.add (Participant (child, nullptr));

                  return namesAndRoles (participants);
              };
          } },
        { "both participants",
          [&] (Rin& rin) {
              // Holds two separate nodes and neither the list nor the root, so each participant
              // must keep its own roles alive.
              return [&namesAndRoles, participants = rin.getParticipants()] { return namesAndRoles (participants); };
          } },
    };

    for (const auto& holder : holders)
    {
        SCOPED_TRACE (holder.what);
        // Declared outside the inner block, so that it survives the document and is first called
        // when the views made there have been destroyed.
        std::function<juce::StringArray()> look;

        {
            Rin rin;
            rin.addParticipant (makeParticipant ("A", "Voice"));
            rin.addParticipant (makeParticipant ("B", "Brass"));
            look = holder.take (rin);
        }

        EXPECT_EQ (look().joinIntoString (","), "A/1,B/1");
    }
}

TEST (RinDocumentModel, RinFileListFromTree)
{
    juce::ValueTree list (IDs::RIN_FILE_LIST);
    list.appendChild (RinFile ("a", "1", "X").tree, nullptr);
    list.appendChild (RinFile ("b", "2", "X").tree, nullptr);

    // The returned objects are views of the list's children, so the track number set below can be
    // read from the list itself.
    auto files = RinFile::createListFromTree (list, nullptr);
    ASSERT_EQ (files.size(), 2);
    EXPECT_EQ (files[1].path.get(), "b");

    files.getReference (0).track_number = "9";
    EXPECT_EQ (list.getChild (0)[IDs::track_number].toString(), "9");

    const auto json = files[0].toJson();
    // The exact text fixes the order of the keys and that the track number is written as a string,
    // "9" in quotes.
    EXPECT_EQ (juce::JSON::toString (json, true), R"({"path": "a", "track_number": "9", "album_title": "X"})");
    // An invalid tree counts as a list without files.
    EXPECT_TRUE (RinFile::createListFromTree ({}, nullptr).isEmpty());
}

//==============================================================================
TEST (UnionSessionModel, FromJson)
{
    struct Case
    {
        const char* json;
        int studio;
        const char* type;
        WallClockTime start;
    };

    // A missing studio keeps the default -1, while one present as null converts to 0 and the text
    // "3" to 3. Unreadable or empty times become null times, and input that is no object gives a
    // default session.
    const Case cases[] = {
        { R"({"sessionType": "Tracking"})", -1, "Tracking", {} },
        { R"({"studio": null})", 0, "", {} },
        { R"({"studio": "3"})", 3, "", {} },
        { R"({"studio": 5, "startTime": "not a date"})", 5, "", {} },
        { R"({"startTime": ""})", -1, "", {} },
        { R"({"startTime": "2020-01-02T03:04:05.006Z"})", -1, "", WallClockTime (2020, 1, 2, 3, 4, 5, 6) },
        { R"([1, 2])", -1, "", {} },
        { "not json", -1, "", {} },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.json);
        const auto session = UnionSession::fromJson (juce::JSON::fromString (c.json));
        EXPECT_EQ (session.studio, c.studio);
        EXPECT_EQ (session.sessionType, c.type);
        EXPECT_EQ (session.startTime, c.start);
        EXPECT_TRUE (session.endTime.isNull());
    }
}

TEST (UnionSessionModel, ToJsonAndBack)
{
    const auto defaults = UnionSession::toJson ({});
    auto* object = defaults.getDynamicObject();
    ASSERT_NE (object, nullptr);

    juce::StringArray keys;
    for (const auto& member : object->getProperties())
        keys.add (member.name.toString());
    EXPECT_EQ (keys, juce::StringArray ({ "studio", "sessionType", "startTime", "endTime" }));
    EXPECT_EQ ((int) defaults["studio"], -1);
    EXPECT_TRUE (defaults["studio"].isInt());
    EXPECT_EQ (defaults["sessionType"].toString(), "");
    // An unset time is written as the instant 0 in the local zone, not left out, so the keys are
    // the same for any session.
    EXPECT_EQ (defaults["startTime"].toString(), juce::Time().toISO8601 (true));
    EXPECT_EQ (juce::Time::fromISO8601 (defaults["endTime"].toString()).toMilliseconds(), 0);

    const auto session = makeSession (7, "Overdub");
    // Goes through JSON text and not just the var, so the values must survive being printed and
    // parsed.
    const auto back = UnionSession::fromJson (juce::JSON::fromString (juce::JSON::toString (UnionSession::toJson (session), true)));
    EXPECT_EQ (back, session);
}

// A session's times are the studio's clock: the same on every machine, and texts written before
// (the writer's own offset, none as the instant 0 in the writer's zone) read as they were meant.
TEST (UnionSessionModel, TimesReadAsTheStudiosClockInEveryTimeZone)
{
    // One zone without an offset, one behind UTC with daylight saving and one ahead by a half
    // hour, so a sign error or dropped minutes would show.
    const char* zones[] = { "UTC", "America/New_York", "Asia/Kolkata" };
    const WallClockTime ten (2021, 7, 3, 10, 0);

    for (const auto* writingZone : zones)
    {
        UnionSession entered;
        entered.startTime = ten;
        juce::String written, writtenNone;

        {
            const test::ScopedTimeZone zone (writingZone);
            written = juce::JSON::toString (UnionSession::toJson (entered), true);
            // In New York this text reads 1969-12-31T19:00:00.000-05:00. It still has to be read
            // as no time, whatever zone the reader is in.
            writtenNone = juce::Time().toISO8601 (true);
        }

        for (const auto* readingZone : zones)
        {
            SCOPED_TRACE (juce::String (writingZone) + " to " + readingZone);
            const test::ScopedTimeZone zone (readingZone);

            const auto read = UnionSession::fromJson (juce::JSON::fromString (written));
            // A session entered as 10:00 in New York and read in Kolkata stays 10:00; converting
            // the instant would make it 19:30.
            EXPECT_EQ (read.startTime, ten);
            EXPECT_EQ (read.startTime.getHours(), 10);
            EXPECT_TRUE (read.endTime.isNull());
            EXPECT_TRUE (WallClockTime::fromISO8601 (writtenNone).isNull()) << writtenNone;

            // Written again, the same text: the offset it was read with stays.
            EXPECT_EQ (UnionSession::toJson (read)["startTime"], juce::JSON::fromString (written)["startTime"]);
        }
    }

    const test::ScopedTimeZone zone ("America/New_York");
    // The offset is the zone's on the date itself: -04:00 in July, -05:00 in January.
    EXPECT_EQ (ten.toISO8601(), "2021-07-03T10:00:00.000-04:00");
    EXPECT_EQ (WallClockTime (2021, 1, 3, 10, 0).toISO8601(), "2021-01-03T10:00:00.000-05:00");

    // Texts of other tools and of the service, each read as the time it writes.
    const std::pair<const char*, WallClockTime> texts[] = {
        { "2021-03-03T10:00:00.000Z", WallClockTime (2021, 3, 3, 10, 0) },
        { "2021-03-03T10:00:00+09:00", WallClockTime (2021, 3, 3, 10, 0) },
        { "2021-03-03T23:30:00", WallClockTime (2021, 3, 3, 23, 30) },
        { "20210303T101500,5-0230", WallClockTime (2021, 3, 3, 10, 15, 0, 500) },
        { " 2021-03-03T10:00:00.123456Z ", WallClockTime (2021, 3, 3, 10, 0, 0, 123) },
        { "2021-03-03", WallClockTime (2021, 3, 3, 0, 0) },
        { "2021-02-30T10:00:00Z", {} },
        { "2021-03-03T24:00:00Z", {} },
        { "2021-03-03T10:00:00+05", {} },
        { "2021-03-03T10:00:00 pm", {} },
        { "1970-01-01T00:00:00.000+00:00", {} },
        { "", {} },
    };

    for (const auto& [text, expected] : texts)
    {
        SCOPED_TRACE (text);
        const auto read = WallClockTime::fromISO8601 (text);
        EXPECT_EQ (read.isNull(), expected.isNull());
        EXPECT_EQ (read, expected);
    }

    // The next day across the end of a month and of a leap February.
    EXPECT_EQ (WallClockTime (2024, 2, 28, 22, 0).plusDays (1), WallClockTime (2024, 2, 29, 22, 0));
    EXPECT_EQ (WallClockTime (2021, 12, 31, 22, 0).plusDays (1), WallClockTime (2022, 1, 1, 22, 0));
}
