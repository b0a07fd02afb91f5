/*
 * Checks how CloudJson turns stored text into JSON values, and JSON values back into stored text.
 * The setter tests go through writtenWith, which hands a new object to one setter and returns the
 * resulting JSON, so a single string comparison covers key, type and number format together. The
 * other tests compare what the conversion functions return, or what a setter leaves in a cached
 * value.
 */
#include <zarn_JsonTestSupport.h>

namespace
{
juce::String oneLine (const juce::var& value)
{
    // The second argument asks for everything on one line, which lets the expected strings be
    // plain literals.
    return juce::JSON::toString (value, true);
}

juce::String writtenWith (const std::function<void (juce::DynamicObject&)>& setter)
{
    // The reference-counted pointer keeps the object alive while the setter works on a plain
    // reference; the var made afterwards shares the same object.
    juce::DynamicObject::Ptr object = new juce::DynamicObject();
    setter (*object);
    return oneLine (juce::var (object.get()));
}

TEST (CloudProjectValues, IntegerKinds)
{
    struct Case
    {
        // Expected results for the two modes: null for empty text when the last argument is left
        // out, 0 for it when that argument is false.
        const char* text;
        const char* withNull;
        const char* withoutNull;
    };

    // Only empty text differs between the modes. Otherwise the leading number counts, so "12ab"
    // gives 12 and "abc" gives 0, not null. Values outside the 32-bit range stop at its ends:
    // 99999999999 becomes 2147483647.
    const Case cases[] = {
        { "", R"({"k": null})", R"({"k": 0})" },
        { "4", R"({"k": 4})", R"({"k": 4})" },
        { "12ab", R"({"k": 12})", R"({"k": 12})" },
        { "abc", R"({"k": 0})", R"({"k": 0})" },
        { "  -7x", R"({"k": -7})", R"({"k": -7})" },
        { "0042", R"({"k": 42})", R"({"k": 42})" },
        { "99999999999", R"({"k": 2147483647})", R"({"k": 2147483647})" },
        { "-99999999999999999999999", R"({"k": -2147483648})", R"({"k": -2147483648})" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.text);
        EXPECT_EQ (writtenWith ([&] (auto& o) { zarn::CloudJson::setIntOrNull (o, "k", c.text); }), c.withNull);
        EXPECT_EQ (writtenWith ([&] (auto& o) { zarn::CloudJson::setIntOrNull (o, "k", c.text, false); }), c.withoutNull);
    }
}

TEST (CloudProjectValues, TextNumberAndFlagKinds)
{
    EXPECT_EQ (writtenWith ([] (auto& o) { zarn::CloudJson::setTextOrNull (o, "k", ""); }), R"({"k": null})");
    EXPECT_EQ (writtenWith ([] (auto& o) { zarn::CloudJson::setTextOrNull (o, "k", "", false); }), R"({"k": ""})");
    EXPECT_EQ (writtenWith ([] (auto& o) { zarn::CloudJson::setTextOrNull (o, "k", "a\"b"); }), R"({"k": "a\"b"})");

    EXPECT_EQ (writtenWith ([] (auto& o) { zarn::CloudJson::setNumberOrNull (o, "k", ""); }), R"({"k": null})");
    // A whole number still comes out as 50.0, which shows that the value is stored as a double and
    // not as an int.
    EXPECT_EQ (writtenWith ([] (auto& o) { zarn::CloudJson::setNumberOrNull (o, "k", "50"); }), R"({"k": 50.0})");
    EXPECT_EQ (writtenWith ([] (auto& o) { zarn::CloudJson::setNumberOrNull (o, "k", "x"); }), R"({"k": 0.0})");
    EXPECT_EQ (writtenWith ([] (auto& o) { zarn::CloudJson::setNumberOrNull (o, "k", "12.5"); }), R"({"k": 12.5})");

    // Only the exact text "Yes" sets the flag. Another case, a leading space or empty text gives
    // false, never null.
    for (const auto* text : { "yes", "1", "", "YES", " Yes" })
        EXPECT_EQ (writtenWith ([&] (auto& o) { zarn::CloudJson::setYesFlag (o, "k", text); }), R"({"k": false})") << text;

    EXPECT_EQ (writtenWith ([] (auto& o) { zarn::CloudJson::setYesFlag (o, "k", "Yes"); }), R"({"k": true})");
}

TEST (CloudProjectValues, CommaLists)
{
    // Empty text gives a void var, which is not the same as an array with no items.
    EXPECT_TRUE (zarn::CloudJson::commaListToJson ("").isVoid());
    EXPECT_EQ (oneLine (zarn::CloudJson::commaListToJson ("Happy, Calm")), R"(["Happy", " Calm"])");
    // Each comma separates two items, even when nothing stands between them, so three commas give
    // four items.
    EXPECT_EQ (oneLine (zarn::CloudJson::commaListToJson ("a,,b,")), R"(["a", "", "b", ""])");
    // A comma inside quotes does not split, and the quotes stay part of the item.
    EXPECT_EQ (oneLine (zarn::CloudJson::commaListToJson ("\"x,y\",z")), R"(["\"x,y\"", "z"])");
}

TEST (CloudProjectValues, JoinArray)
{
    EXPECT_EQ (zarn::CloudJson::joinArray (juce::JSON::parse (R"(["Happy", "Calm"])")), "Happy, Calm");
    // The separator is a comma and a space, added to items as they are. An item that kept its
    // leading space from commaListToJson therefore ends up behind two spaces.
    EXPECT_EQ (zarn::CloudJson::joinArray (juce::JSON::parse (R"(["Happy", " Calm"])")), "Happy,  Calm");
    // A value that is not an array is returned as its own text.
    EXPECT_EQ (zarn::CloudJson::joinArray ("Happy"), "Happy");
    EXPECT_EQ (zarn::CloudJson::joinArray (juce::var()), "");
    EXPECT_EQ (zarn::CloudJson::joinArray (juce::JSON::parse ("[]")), "");
    EXPECT_EQ (zarn::CloudJson::joinArray (juce::JSON::parse ("[1, true]")), "1, 1");
}

TEST (CloudProjectValues, PercentTexts)
{
    struct Case
    {
        const char* json;
        const char* expected;
    };

    // Two decimals are always written and further digits are cut, not rounded: 66.666666 gives
    // 66.66. Numeric strings are read as numbers; other text, null and a missing key all give
    // 0.00.
    const Case cases[] = {
        { R"({"v": 50})", "50.00" },
        { R"({"v": 33.3333})", "33.33" },
        { R"({"v": 12.5})", "12.50" },
        { R"({"v": 100.0})", "100.00" },
        { R"({"v": 0.05})", "0.05" },
        { R"({"v": 66.666666})", "66.66" },
        { R"({"v": "25"})", "25.00" },
        { R"({"v": "abc"})", "0.00" },
        { R"({"v": null})", "0.00" },
        { R"({})", "0.00" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.json);
        EXPECT_EQ (zarn::CloudJson::percentText (juce::JSON::parse (c.json).getProperty ("v", {})), c.expected);
    }
}

TEST (CloudProjectValues, DatesFromJson)
{
    // The date text is taken as it stands, never shifted into the local time zone.
    const zarn::test::ScopedTimeZone zone ("Pacific/Kiritimati");

    struct Case
    {
        const char* json;
        const char* expected;
    };

    // The part before the "T" is taken unchanged, without zero padding. Text lacking the hyphens
    // leaves the old value alone, yet "2021--" is accepted, so the parts after the hyphens may be
    // empty.
    const Case cases[] = {
        { R"({"d": "2020-05-17T00:00:00.000Z"})", "2020-05-17" },
        { R"({"d": "2021-3-4T10:00:00"})", "2021-3-4" },
        { R"({"d": "2021-3-7"})", "2021-3-7" },
        { R"({"d": "2020"})", "kept" },
        { R"({"d": "May 2020"})", "kept" },
        { R"({"d": "07/03/2021"})", "kept" },
        { R"({"d": "T10:00"})", "kept" },
        { R"({"d": "2021--"})", "2021--" },
        { R"({"d": ""})", "kept" },
        { R"({"d": null})", "kept" },
        { R"({})", "kept" },
        { R"([])", "kept" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.json);
        juce::ValueTree tree ("T");
        juce::CachedValue<juce::String> date (tree, "date", nullptr);
        // This starting value shows whether the setter wrote anything: a case expecting "kept"
        // must leave the property untouched.
        date = "kept";

        zarn::CloudJson::setDateFromJson (date, juce::JSON::parse (c.json), "d");
        EXPECT_EQ (date.get(), c.expected);
    }
}

TEST (CloudProjectValues, CurrentTimeIsIso8601WithOffset)
{
    const auto text = zarn::CloudJson::currentTimeText();
    // Position 10 must be the "T", which holds only if the date before it takes ten characters, as
    // in 2021-03-07.
    EXPECT_TRUE (text.matchesWildcard ("*-*-*T*:*:*.*", false) && text[10] == 'T') << text;
    // Without a "Z", nine characters follow the last dot: three digits of milliseconds and a
    // six-character offset such as +02:00.
    EXPECT_TRUE (text.endsWith ("Z") || text.fromLastOccurrenceOf (".", false, false).length() == 9) << text;
    // Reading the text back gives an instant, so a wrong offset would miss the five-second
    // allowance by far.
    EXPECT_LT (std::abs ((juce::Time::fromISO8601 (text) - juce::Time::getCurrentTime()).inSeconds()), 5.0);
}
} // namespace

namespace
{
TEST (CloudProjectValues, DatesOrNull)
{
    // Readable dates are padded to two-digit months and days. Text in another order or with a
    // two-digit year gives an empty string, while null is kept for empty input.
    const std::pair<const char*, const char*> cases[] = {
        { "", R"({"k": null})" },
        { "2021-3-7", R"({"k": "2021-03-07"})" },
        { "2021-03-07", R"({"k": "2021-03-07"})" },
        { "07/03/2021", R"({"k": ""})" },
        { "21-3-7", R"({"k": ""})" },
    };

    for (const auto& [text, expected] : cases)
        EXPECT_EQ (writtenWith ([&] (auto& o) { zarn::CloudJson::setDateOrNull (o, "k", text); }), expected) << text;
}
} // namespace
