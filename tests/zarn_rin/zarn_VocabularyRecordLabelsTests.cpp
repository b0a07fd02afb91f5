/*
 * Checks how a list of record labels is loaded from a file, from memory or from the built-in data,
 * and split into lines. A list reads its source when its labels are asked for and keeps the first
 * text it finds, so an empty result is tried again while a filled one stays. Entries are kept as
 * written, with their case, trailing spaces and empty lines.
 */
#include "zarn_TestSupport.h"

#include <gtest/gtest.h>

#include <zarn_rin/zarn_rin.h>

#include <thread>

using zarn::RecordLabels;

namespace
{
juce::StringArray labelsOf (const juce::String& fixture)
{
    // A new list for each fixture, since a filled one would not read again.
    RecordLabels list (zarn::test::dataFile ("vocabularies/" + fixture));
    return list.getLabels();
}
} // namespace

TEST (RecordLabels, EncodingsAndLineEndsGiveTheSameLabels)
{
    // The trailing space and lower case of the last label must survive loading.
    const juce::StringArray expected { "Blue Note", juce::String (juce::CharPointer_UTF8 ("T\xc3\xa1rogat\xc3\xb3 Records")), "warp records " };

    for (auto* fixture : { "labels-utf8.txt", "labels-utf8-bom.txt", "labels-utf16le-bom.txt", "labels-utf16be-bom.txt" })
        EXPECT_EQ (labelsOf (fixture), expected) << fixture;

    // A line break at the very end adds one last, empty entry.
    EXPECT_EQ (labelsOf ("labels-crlf.txt"), juce::StringArray ("Blue Note", "Warp Records", ""));
    // A lone carriage return separates lines too.
    EXPECT_EQ (labelsOf ("labels-cr.txt"), juce::StringArray ("Blue Note", "Warp Records"));
    EXPECT_EQ (labelsOf ("labels-only-breaks.txt"), juce::StringArray ("", "", ""));
}

TEST (RecordLabels, MissingOrEmptySourceIsReadAgainUntilItHoldsText)
{
    zarn::test::TemporaryFolder folder;
    const auto file = folder.getChildFile ("RecordLabels.txt");
    RecordLabels list (file);

    EXPECT_TRUE (list.getLabels().isEmpty()); // missing

    ASSERT_TRUE (file.replaceWithText ({}));
    EXPECT_TRUE (list.getLabels().isEmpty()); // empty

    ASSERT_TRUE (file.replaceWithText ("First Label\nSecond Label"));
    EXPECT_EQ (list.getLabels(), juce::StringArray ("First Label", "Second Label"));

    // Once filled, the list no longer follows the file.
    ASSERT_TRUE (file.replaceWithText ("Other Label"));
    EXPECT_EQ (list.getLabels(), juce::StringArray ("First Label", "Second Label"));

    // A folder given as the source yields no labels, like a missing file.
    RecordLabels folderInstead (folder.getFolder());
    EXPECT_TRUE (folderInstead.getLabels().isEmpty());
}

TEST (RecordLabels, ConcurrentFirstCallsFillTheListOnce)
{
    zarn::test::TemporaryFolder folder;
    const auto file = folder.getChildFile ("RecordLabels.txt");
    juce::StringArray expected;

    for (int i = 0; i < 2000; ++i)
        expected.add ("Label " + juce::String (i));

    ASSERT_TRUE (file.replaceWithText (expected.joinIntoString ("\n")));

    RecordLabels list (file);
    // Sized before the threads start, so the elements stay in place and each thread writes to its
    // own.
    std::vector<juce::StringArray> results (8);
    std::vector<std::thread> threads;

    // The captured reference is bound to the vector's element, so it stays valid after the loop
    // moves on.
    for (auto& result : results)
        threads.emplace_back ([&list, &result] { result = list.getLabels(); });

    for (auto& t : threads)
        t.join();

    // A list read half filled would be shorter than 2000 entries, and one filled twice would hold
    // 4000.
    for (const auto& result : results)
        EXPECT_EQ (result, expected);
}

TEST (RecordLabels, TheBuiltInListIsTheModulesRecordLabelsFile)
{
    const auto file = zarn::test::dataFile ("../../Library/JUCEModules/zarn_rin/data/entities/RecordLabels.txt");
    // Stops here because a missing file would load as an empty list and hide the real cause.
    ASSERT_TRUE (file.existsAsFile());

    const auto builtIn = RecordLabels::getAll();
    EXPECT_FALSE (builtIn.isEmpty());
    EXPECT_EQ (builtIn, RecordLabels (file).getLabels())
        << "RecordLabels.txt changed: regenerate zarn_RecordLabelsData.cpp from it";
    EXPECT_EQ (RecordLabels::getAll(), builtIn);
}

TEST (RecordLabels, DecodingBytesFollowsTheFileRules)
{
    // UTF-16 with the low byte first, as the leading mark ff fe says. The carriage return and line
    // feed count as one break, giving "A", "B" with no empty entry between. There is no
    // terminator, so the size must be passed along.
    const char utf16[] { '\xff', '\xfe', 'A', 0, '\r', 0, '\n', 0, 'B', 0 };
    EXPECT_EQ (RecordLabels::splitLines (RecordLabels::decode (utf16, sizeof (utf16))), juce::StringArray ("A", "B"));

    RecordLabels fromMemory (utf16, sizeof (utf16));
    EXPECT_EQ (fromMemory.getLabels(), juce::StringArray ("A", "B"));

    // No bytes give no entries, not one empty entry.
    EXPECT_TRUE (RecordLabels::splitLines (RecordLabels::decode (nullptr, 0)).isEmpty());
}
