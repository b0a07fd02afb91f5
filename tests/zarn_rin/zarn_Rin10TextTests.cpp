#include <gtest/gtest.h>

#include <zarn_TestSupport.h>
#include <zarn_rin/zarn_rin.h>

TEST (Rin10KeyValueList, ParsesEntriesAsOlderFilesWriteThem)
{
    struct Case
    {
        const char* text;
        std::vector<std::pair<const char*, const char*>> pairs;
    };

    const Case cases[] = {
        { "", {} },
        { R"("Release":"Harbour","UPC":"0123")", { { "Release", "Harbour" }, { "UPC", "0123" } } },
        // Separators inside quotes do not split.
        { R"("Release":"Harbour, Vol. 1: Live","GRid":"A1")", { { "Release", "Harbour, Vol. 1: Live" }, { "GRid", "A1" } } },
        // A blank after the colon makes the quotes part of the value.
        { R"("Release": "Harbour")", { { "Release", " \"Harbour\"" } } },
        // Entries without exactly one unquoted colon, and empty entries, are ignored.
        { R"("Release","UPC":"1":"2",,"GRid":"A1",)", { { "GRid", "A1" } } },
        // Keys are matched ignoring case; the later value wins in the earlier place.
        { R"("release":"One","UPC":"1","RELEASE":"Two")", { { "release", "Two" }, { "UPC", "1" } } },
        // Unquoted keys and values are taken as they stand; single quotes are removed too.
        { R"(Index:4,'Notes':'x')", { { "Index", "4" }, { "Notes", "x" } } },
    };

    for (auto& c : cases)
    {
        SCOPED_TRACE (c.text);
        const auto parsed = zarn::parseKeyValueList (c.text);
        ASSERT_EQ ((size_t) parsed.size(), c.pairs.size());

        for (int i = 0; i < parsed.size(); ++i)
        {
            EXPECT_EQ (parsed.getAllKeys()[i], juce::String (c.pairs[(size_t) i].first));
            EXPECT_EQ (parsed.getAllValues()[i], juce::String (c.pairs[(size_t) i].second));
        }
    }
}

TEST (Rin10Duration, ReadsHoursMinutesAndSeconds)
{
    const std::pair<const char*, const char*> cases[] = {
        { "", "" },
        { "PT0H4M5S", "00:04:05" },
        { "PT20S", "00:00:20" },
        { "PT1H30M", "01:30:00" },
        { "PT2H3M4.7S", "02:03:04" },
        { "PT125H0M0S", "125:00:00" },
        { "PT01H02M03S", "01:02:03" },
        { "PT3M", "00:03:00" },
        { "PT1H5S", "01:00:05" },
        { "PTxHyMzS", "00:00:00" },
        { "P", "00:00:00" },
        { "PT99999999999H", "99999999999:00:00" },
    };

    for (auto& [text, expected] : cases)
    {
        SCOPED_TRACE (text);
        EXPECT_EQ (zarn::rin1p0::durationFromIsoText (text), juce::String (expected));
    }
}

TEST (Rin10Comment, OnlyTextsAndNumbersAreTaken)
{
    const auto comment = zarn::rin1p0::parseCommentObject (
        R"({"text": "Calm", "int": 4, "big": 12345678901, "real": 2.5, "flag": true, "none": null,
            "object": {"a": 1}, "array": [1, 2]})");

    const std::pair<const char*, const char*> cases[] = {
        { "text", "Calm" },
        { "int", "4" },
        { "big", "12345678901" },
        { "real", "2.5" },
        { "flag", "" },
        { "none", "" },
        { "object", "" },
        { "array", "" },
        { "missing", "" },
    };

    for (auto& [member, expected] : cases)
    {
        SCOPED_TRACE (member);
        EXPECT_EQ (zarn::rin1p0::getCommentText (comment, member), juce::String (expected));
    }

    for (auto* notAnObject : { "", "no json", "[\"Calm\"]", "\"Calm\"", "4", "{\"text\": " })
    {
        SCOPED_TRACE (notAnObject);
        EXPECT_TRUE (zarn::rin1p0::parseCommentObject (notAnObject).isVoid());
    }
}

TEST (Rin10Comment, DeeplyNestedCommentIsRefusedNotParsed)
{
    // Nested this deep, the recursive JSON parser would run out of stack.
    const auto deep = "{\"a\": " + juce::String::repeatedString ("[", 200000) + juce::String::repeatedString ("]", 200000) + "}";
    EXPECT_TRUE (zarn::rin1p0::parseCommentObject (deep).isVoid());

    // Brackets inside texts do not count as nesting.
    const auto bracketsInText = "{\"notes\": \"" + juce::String::repeatedString ("[{", 100) + "\\\"\"}";
    EXPECT_EQ (zarn::rin1p0::getCommentText (zarn::rin1p0::parseCommentObject (bracketsInText), "notes"),
               juce::String::repeatedString ("[{", 100) + "\"");
}
