#include <gtest/gtest.h>

#include <zarn_data_structures/zarn_data_structures.h>

using zarn::JsonText;

TEST (JsonText, DeepNestingIsRefusedBeforeParsing)
{
    juce::var result;

    // Far deeper than JUCE's recursive parser survives.
    const auto deep = juce::String::repeatedString ("[", 60000);
    EXPECT_TRUE (JsonText::parse (deep, result).failed());
    EXPECT_TRUE (result.isVoid());

    const auto atLimit = juce::String::repeatedString ("[", JsonText::maxNestingDepth) + juce::String::repeatedString ("]", JsonText::maxNestingDepth);
    EXPECT_TRUE (JsonText::parse (atLimit, result).wasOk());
    EXPECT_TRUE (JsonText::parse ("[" + atLimit + "]", result).failed());
    EXPECT_TRUE (JsonText::parse ("[[1]]", result, 1).failed());

    // Brackets inside strings, escaped quotes included, do not count.
    const auto inText = "{\"a\": \"" + juce::String::repeatedString ("[\\\"", 500) + "\"}";
    ASSERT_TRUE (JsonText::parse (inText, result).wasOk());
    EXPECT_EQ (result["a"].toString().length(), 1000);

    // A quote of the other kind inside a single-quoted string hides no bracket either: JUCE's
    // parser reads both kinds of string.
    for (const auto* prefix : { "['\"',", "[\"'\",", "['\\'\"',", "{\"a\": '\"', \"b\": " })
    {
        SCOPED_TRACE (prefix);
        EXPECT_TRUE (JsonText::parse (prefix + juce::String::repeatedString ("[", 100000), result).failed());
        EXPECT_TRUE (JsonText::parseValue (prefix + juce::String::repeatedString ("[", 100000)).isVoid());
    }
}

TEST (JsonText, CharactersOutsideTheBasicPlaneSurvive)
{
    const auto text = juce::String::fromUTF8 ("Notes \xf0\x9f\x8e\xb8 and \xf0\x9d\x84\x9e");
    auto object = juce::var (new juce::DynamicObject());
    object.getDynamicObject()->setProperty ("notes", text);

    // JUCE writes such characters as escaped surrogate pairs.
    const auto json = juce::JSON::toString (object, true);
    ASSERT_TRUE (json.contains ("\\ud83c\\udfb8"));

    juce::var parsed;
    ASSERT_TRUE (JsonText::parse (json, parsed).wasOk());
    EXPECT_EQ (parsed["notes"].toString(), text);

    struct Case
    {
        const char* json;
        const char* expected;
    };
    const Case cases[] = {
        { R"({"a": "\\ud83c\\udfb8"})", "\\ud83c\\udfb8" }, // escaped backslashes, no escape
        { R"({"a": "\u00e9\n"})", "\xc3\xa9\n" },
    };

    for (auto& c : cases)
    {
        SCOPED_TRACE (c.json);
        ASSERT_TRUE (JsonText::parse (c.json, parsed).wasOk());
        EXPECT_EQ (parsed["a"].toString(), juce::String::fromUTF8 (c.expected));
    }
}

TEST (JsonText, InvalidJsonFails)
{
    juce::var result;
    EXPECT_TRUE (JsonText::parse ("{\"a\": ", result).failed());
    EXPECT_TRUE (result.isVoid());
    EXPECT_TRUE (JsonText::parse ("{\"a\": 1}", result).wasOk());
    EXPECT_EQ ((int) result["a"], 1);

    // JUCE's parser overflows on such numbers (found by fuzzing); digits in texts are fine.
    EXPECT_TRUE (JsonText::parse ("{\"disc\": 11111111111111111111}", result).failed());
    EXPECT_TRUE (JsonText::parse ("{\"disc\": 111111111111111111}", result).wasOk());
    EXPECT_TRUE (JsonText::parse ("{\"disc\": \"11111111111111111111\"}", result).wasOk());

    // The same behind a single-quoted string holding a double quote.
    EXPECT_TRUE (JsonText::parse ("['\"', 11111111111111111111, '\"']", result).failed());
    EXPECT_TRUE (JsonText::parse ("['\"', 1e1111111111, '\"']", result).failed());
    EXPECT_TRUE (JsonText::parse ("[1." + juce::String::repeatedString ("1", 100) + "]", result).failed());
}

// Every form JUCE's parser reads gives the same values through the door.
TEST (JsonText, ReadsWhatJuceReadsIntoTheSameValues)
{
    const char* texts[] = {
        R"({"a": 'single', "b": "dou'ble", "c": 'it\'s', "d": "\"q\""})",
        R"([1, -2, - 3, 2147483647, 2147483648, -2147483649, 123456789012345678, 1.5, -0.25e2, 3E-2, 7.])",
        R"([true, false, null, [], {}, [[]], {"x": {"y": [1, {"z": null}]}}])",
        R"(["\a\b\f\n\r\t\/\\", "\q\%", "\u00e9\u4e2d", 'caf\u00E9'])",
        R"([1, 2, ], {"a": 1, })",
        R"(  {"a" : 1 ,"a": 2}  )",
        "[\"tab\there\", \"line\nbreak\", \"\xc3\xa9\xe4\xb8\xad\"]",
        "[\"\\\xc3\xa9\"]",
        "[1] trailing text",
    };

    for (const auto* text : texts)
    {
        SCOPED_TRACE (text);
        const auto input = juce::String::fromUTF8 (text);
        juce::var ours, juces;
        ASSERT_TRUE (JsonText::parse (input, ours).wasOk());
        ASSERT_TRUE (juce::JSON::parse (input, juces).wasOk());
        EXPECT_EQ (juce::JSON::toString (ours, true), juce::JSON::toString (juces, true));
    }

    const char* refused[] = { "[", "{\"a\" 1}", "{'a': 1}", "[1 2]", "[nul]", "[\"open]", "['\\u12g4']", "[12x]", "x",
                              "[5e]", "[5e, 1]", "[1e+]", "[.5]" };

    for (const auto* text : refused)
    {
        SCOPED_TRACE (text);
        juce::var ours, juces;
        EXPECT_TRUE (JsonText::parse (text, ours).failed());
        EXPECT_TRUE (ours.isVoid());
        EXPECT_TRUE (juce::JSON::parse (text, juces).failed());
    }

    // JUCE's parser refuses an empty member name too, but asserts on it first in a Debug build.
    juce::var emptyName;
    EXPECT_TRUE (JsonText::parse ("{\"\": 1}", emptyName).failed());
    EXPECT_TRUE (emptyName.isVoid());

    // Any value stands alone through parseValue, as JUCE's fromString reads it.
    EXPECT_EQ (JsonText::parseValue ("'text'").toString(), "text");
    EXPECT_EQ ((int) JsonText::parseValue (" 42 "), 42);
    EXPECT_TRUE (JsonText::parseValue ("[1,").isVoid());

    // The types JUCE gives whole numbers.
    juce::var numbers;
    ASSERT_TRUE (JsonText::parse ("[2147483647, 2147483648, -5]", numbers).wasOk());
    EXPECT_TRUE (numbers[0].isInt());
    EXPECT_TRUE (numbers[1].isInt64());
    EXPECT_EQ ((juce::int64) numbers[1], 2147483648LL);
    EXPECT_TRUE (numbers[2].isInt());
    EXPECT_EQ ((int) numbers[2], -5);
}

// JUCE's parser refuses the whole text over an escaped NUL; the door drops the one character.
TEST (JsonText, AnEscapedNulIsDroppedNotTheWholeText)
{
    juce::var result;
    ASSERT_TRUE (JsonText::parse (R"([{"title": "a\u0000b"}, {"title": "c"}])", result).wasOk());
    ASSERT_EQ (result.size(), 2);
    EXPECT_EQ (result[0]["title"].toString(), "ab");

    // A lone half of a surrogate pair becomes the replacement character.
    ASSERT_TRUE (JsonText::parse (R"(["\ud800x"])", result).wasOk());
    EXPECT_EQ (result[0].toString(), juce::String::fromUTF8 ("\xef\xbf\xbdx"));
}

// What the values cost stays a bounded multiple of the text, whatever they are.
TEST (JsonText, ValuesCannotCostFarMoreThanTheirText)
{
    juce::var result;

    // Empty arrays cost far more than their three characters each.
    const auto emptyArrays = "[" + juce::String::repeatedString ("[],", 1000000) + "[]]";
    const auto refused = JsonText::parse (emptyArrays, result);
    EXPECT_TRUE (refused.failed());
    EXPECT_TRUE (refused.getErrorMessage().contains ("more values than its size allows")) << refused.getErrorMessage();
    EXPECT_TRUE (result.isVoid());

    // A long list of numbers and texts of some length is fine. (The texts are built in streams:
    // appending to a juce::String measures the whole string each time.)
    juce::MemoryOutputStream entries;
    entries << "[";

    for (int i = 0; i < 20000; ++i)
        entries << "{\"id\": " << i << ", \"title\": \"Song number " << i << "\", \"tags\": [\"a\", \"b\"]},";

    entries << "null]";
    ASSERT_TRUE (JsonText::parse (entries.toString(), result).wasOk());
    EXPECT_EQ (result.size(), 20001);

    // An object with more members than any reply has is refused.
    juce::MemoryOutputStream members;
    members << "{";

    for (int i = 0; i <= JsonText::maxObjectMembers; ++i)
        members << "\"m" << i << "\": 0,";

    members << "\"end\": 0}";
    EXPECT_TRUE (JsonText::parse (members.toString(), result).failed());
}
