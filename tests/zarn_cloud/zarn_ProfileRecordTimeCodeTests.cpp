/*
 * Pins containsTimeCode and extractTimeCode to the behaviour of one regular expression. A fixed
 * table covers the odd cases, random short texts are compared with std::regex itself, and a text
 * of over a megabyte is checked against known answers only. The two functions may disagree on the
 * same text, because one follows a whole-text match and the other a search.
 */
#include <gtest/gtest.h>

#include <zarn_cloud/zarn_cloud.h>

#include <random>
#include <regex>

namespace
{
// The two results are stored apart because a line break can make contains false while a code is
// still extracted.
struct TimeCodeCase
{
    const char* text;
    bool contains;
    const char* extracted;
};

// The last code on a line wins, but the first line with a code beats later lines. Surplus digits
// are cut off on both sides: "123:45:678901" gives "23:45:67890".
const TimeCodeCase timeCodeCases[] = {
    { "", false, "" },
    { "12:34:56789", true, "12:34:56789" },
    { "code 12:34:56789 please", true, "12:34:56789" },
    { "12:34:5678", false, "" },
    { "1a:34:56789", false, "" },
    { "12:34:56789 and later 98:76:54321", true, "98:76:54321" },
    { "123:45:678901", true, "23:45:67890" },
    { "first line\n12:34:56789", false, "12:34:56789" },
    { "12:34:56789\n98:76:54321", false, "12:34:56789" },
    { "12:34:567\n89", false, "" },
    { "x\r11:22:33333", false, "11:22:33333" },
    { "caf\xc3\xa9 11:22:33333 \xe2\x82\xac", true, "11:22:33333" },
    { "12\xef\xbc\x9a"
      "34:56789",
      false, "" },
};

class TimeCodeTable : public ::testing::TestWithParam<TimeCodeCase>
{
};

TEST_P (TimeCodeTable, ScannerGivesTheRegexResult)
{
    const auto& c = GetParam();
    const auto text = juce::String::fromUTF8 (c.text);

    EXPECT_EQ (zarn::containsTimeCode (text), c.contains);
    EXPECT_EQ (zarn::extractTimeCode (text), juce::String (c.extracted));
}

INSTANTIATE_TEST_SUITE_P (ProfileRecord, TimeCodeTable, ::testing::ValuesIn (timeCodeCases));

// On short texts the pattern the scanner replaces can be run safely: both must agree.
TEST (ProfileRecordTimeCode, AgreesWithTheRegexOnRandomShortTexts)
{
    // The greedy leading .* makes the group capture the last code on a line, and the dot doesn't
    // match line breaks.
    const std::regex pattern (".*([0-9]{2}:[0-9]{2}:[0-9]{5}).*");
    const char alphabet[] = "0123456789::::ab\n\r ";
    std::mt19937 random (1234);
    // The last usable index is sizeof - 2, because sizeof also counts the terminating zero.
    std::uniform_int_distribution<int> pick (0, (int) sizeof (alphabet) - 2);
    std::uniform_int_distribution<int> length (0, 40);

    for (int round = 0; round < 20000; ++round)
    {
        std::string text;
        // Seeding needs at least 11 characters: round % (n - 10) then lies between 0 and n - 11,
        // so the code fits without lengthening the text. With n = 13 and round 4 it starts at 1.
        const int n = length (random);

        for (int i = 0; i < n; ++i)
            text += alphabet[pick (random)];

        // Seed many texts with a code so the interesting paths are taken.
        if (round % 2 == 0 && n >= 11)
            text.replace ((size_t) (round % (n - 10)), 11, "12:34:56789");

        SCOPED_TRACE (text);
        std::smatch match;
        const bool expectedContains = std::regex_match (text, pattern);
        const auto expectedExtract = std::regex_search (text, match, pattern) ? match[1].str() : std::string();

        ASSERT_EQ (zarn::containsTimeCode (text), expectedContains);
        ASSERT_EQ (zarn::extractTimeCode (text).toStdString(), expectedExtract);
    }
}

TEST (ProfileRecordTimeCode, HandlesAMegabyteOfPastedText)
{
    // The filler is full of beginnings of codes, "12:34 ", that fail only after the second pair of
    // digits.
    juce::String filler = juce::String::repeatedString ("ab 12:34 ", 1024 * 1024 / 9);
    const auto text = filler + "00:11:22222 tail " + filler + "33:44:55555" + filler;

    EXPECT_TRUE (zarn::containsTimeCode (text));
    EXPECT_EQ (zarn::extractTimeCode (text), "33:44:55555");

    const auto twoLines = filler + "00:11:22222\n" + filler;
    EXPECT_FALSE (zarn::containsTimeCode (twoLines));
    EXPECT_EQ (zarn::extractTimeCode (twoLines), "00:11:22222");

    EXPECT_FALSE (zarn::containsTimeCode (filler));
    EXPECT_EQ (zarn::extractTimeCode (filler), "");
}
} // namespace
