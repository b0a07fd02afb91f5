/*
 * Runs two checks on the chosen files through tables of cases: release dates that disagree, and
 * track numbers used twice. Files are matched to release rows by album title and taken in list
 * order, so the order within a case is part of what it tests. A case expects the exact text
 * returned, which is empty when nothing conflicts.
 */
#include "Uploads/zarn_UploadChecks.h"

#include <gtest/gtest.h>

namespace
{
using Facts = UploadChecks::FileFacts;

// The defaults let the date cases stop after the date, while the track cases pass an empty date to
// reach the later fields.
Facts file (const char* album, const char* date, const char* track = "", const char* disc = "", const char* title = "")
{
    return { album, date, track, disc, title };
}

/** Release rows and files, and what a check gives for them. */
struct Case
{
    const char* name;
    juce::StringArray rows;
    juce::Array<Facts> files;
    // A release title for the date check, the whole message for the track check, and empty when
    // there is no conflict.
    juce::String expected;
};
} // namespace

TEST (UploadChecks, ReleaseDatesMustAgreeWithinEachRelease)
{
    // The first date that is not empty sets the release's date, and later files must equal it. So
    // "", "2024-01-01", "2024-01-01" agrees, but "2024-01-01", "" conflicts. Only one title is
    // returned, and titles match without regard to case.
    const Case cases[] = {
        { "same date", { "LP" }, { file ("LP", "2024-01-01"), file ("LP", "2024-01-01") }, "" },
        { "two dates", { "LP" }, { file ("LP", "2024-01-01"), file ("LP", "2024-02-01") }, "LP" },
        { "titles differ in case only", { "LP" }, { file ("LP", "2024-01-01"), file ("lp", "2024-02-01") }, "LP" },
        { "undated first, then one date", { "LP" }, { file ("LP", ""), file ("LP", "2024-01-01"), file ("LP", "2024-01-01") }, "" },
        { "dated first, then undated", { "LP" }, { file ("LP", "2024-01-01"), file ("LP", "") }, "LP" },
        { "conflicts in two releases name the later row", { "A", "B" }, { file ("A", "1"), file ("A", "2"), file ("B", "1"), file ("B", "2") }, "B" },
        { "release of no row is skipped", { "A" }, { file ("X", "1"), file ("X", "2") }, "" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        EXPECT_EQ (UploadChecks::conflictingReleaseDate (c.rows, c.files), c.expected);
    }
}

TEST (UploadChecks, TrackAndDiscMayNotRepeatWithinARelease)
{
    // A conflict needs the same track and the same disc, and it lists the later file, so three
    // files on one track give two lines. An empty track is skipped, while "x" reads as 0 and
    // collides with "0". Titles must match exactly here, unlike in the date check.
    const Case cases[] = {
        { "same track and disc", { "LP" }, { file ("LP", "", "3", "1", "First"), file ("LP", "", "3", "1", "Second") }, "\nConflicting track numbers on LP:\n\nSecond - Track #3\n" },
        { "same track, other disc", { "LP" }, { file ("LP", "", "3", "1", "First"), file ("LP", "", "3", "2", "Second") }, "" },
        // Every earlier file counts, not only the first one with that track.
        { "disc 2 then disc 1 twice", { "LP" }, { file ("LP", "", "3", "2", "A"), file ("LP", "", "3", "1", "B"), file ("LP", "", "3", "1", "C") }, "\nConflicting track numbers on LP:\n\nC - Track #3\n" },
        { "three on one track list the second and third", { "LP" }, { file ("LP", "", "5", "1", "A"), file ("LP", "", "5", "1", "B"), file ("LP", "", "5", "1", "C") }, "\nConflicting track numbers on LP:\n\nB - Track #5\nC - Track #5\n" },
        { "no track number never conflicts", { "LP" }, { file ("LP", "", "", "1", "A"), file ("LP", "", "", "1", "B") }, "" },
        { "no number reads as 0", { "LP" }, { file ("LP", "", "x", "", "A"), file ("LP", "", "0", "", "B") }, "\nConflicting track numbers on LP:\n\nB - Track #0\n" },
        { "titles compared exactly", { "LP", "lp" }, { file ("LP", "", "1", "1", "A"), file ("lp", "", "1", "1", "B") }, "" },
        { "two releases", { "A", "B" }, { file ("A", "", "1", "", "a1"), file ("A", "", "1", "", "a2"), file ("B", "", "2", "", "b1"), file ("B", "", "2", "", "b2") }, "\nConflicting track numbers on A:\n\na2 - Track #1\n\nConflicting track numbers on B:\n\nb2 - Track #2\n" },
        { "release of no row is skipped", { "A" }, { file ("X", "", "1", "", "a"), file ("X", "", "1", "", "b") }, "" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        EXPECT_EQ (UploadChecks::conflictingTrackNumbers (c.rows, c.files), c.expected);
    }
}
