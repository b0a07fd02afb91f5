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
    EXPECT_EQ (JsonText::getNestingDepth (inText), 1);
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

    struct Case { const char* json; const char* expected; };
    const Case cases[] = {
        { R"({"a": "\\ud83c\\udfb8"})", "\\ud83c\\udfb8" },             // escaped backslashes, no escape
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
}
