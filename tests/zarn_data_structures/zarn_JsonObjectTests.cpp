// JsonObject: construction, by-name reads and the handling of values that hold no object.

#include <gtest/gtest.h>

#include <zarn_data_structures/zarn_data_structures.h>

#include "zarn_TestSupport.h"

using zarn::JsonObject;
using zarn::JsonText;

TEST (JsonObject, PairsKeepOrderAndRepeatedNamesReplaceInPlace)
{
    // The repeated "title" replaces the value but keeps the member's first position, so "T2" still
    // stands ahead of "version".
    JsonObject object { { "title", "T" }, { "version", "V" }, { "title", "T2" } };
    // Parsing the text again and writing it on one line compares members and order without
    // depending on the layout that toString chose.
    EXPECT_EQ (juce::JSON::toString (juce::JSON::fromString (object.toString()), true), R"({"title": "T2", "version": "V"})");
    EXPECT_TRUE (object.toString().containsChar ('\n')) << "written over several lines";

    // Built without arguments, it holds an object with no members, unlike one built from text that
    // can't be read.
    JsonObject empty;
    ASSERT_NE (empty.getDynamicObject(), nullptr);
    EXPECT_EQ (empty.getDynamicObject()->getProperties().size(), 0);
}

TEST (JsonObject, ReadsOfMissingMembersAreEmptyStrings)
{
    JsonObject object (juce::String (R"({"n": 7, "flag": true, "list": [1, 2], "text": "x", "nothing": null})"));

    // A missing member reads as an empty string and not as a void var, so callers can use the
    // result as text without a check.
    EXPECT_TRUE (object.getProperty ("missing").isString());
    EXPECT_EQ (object.getProperty ("missing").toString(), "");
    // Other types go through juce::var's text conversion: 7 reads as "7", and true as "1" rather
    // than "true".
    EXPECT_EQ (object.getString ("n"), "7");
    EXPECT_EQ (object.getStringProperty ("flag"), "1");
    EXPECT_EQ (object.getString ("missing"), "");

    ASSERT_NE (object.getArray ("list"), nullptr);
    EXPECT_EQ (object.getArray ("list")->size(), 2);
    // A member of another type gives null, just as a missing one does. The empty name stands for
    // the root value itself, which is an object here and so gives null too.
    EXPECT_EQ (object.getArray ("text"), nullptr);
    EXPECT_EQ (object.getArray ("missing"), nullptr);
    EXPECT_EQ (object.getArray (""), nullptr);

    // The array is shared with the member.
    object.getArray ("list")->add (3);
    EXPECT_EQ (object.getArray ("list")->size(), 3);
}

TEST (JsonObject, ValuesThatAreNoObject)
{
    struct Case
    {
        const char* text;
        bool isArray;
    };

    const Case cases[] = { { "not json", false }, { "[1, 2, 3]", true }, { "42", false }, { "", false } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.text);
        JsonObject object ((juce::String (c.text)));

        EXPECT_EQ (object.getDynamicObject(), nullptr);
        EXPECT_EQ (object.getString ("a"), "");
        EXPECT_EQ (object.getProperty ("a").toString(), "");
        EXPECT_EQ (object.getArray ("a"), nullptr);
        // Asking for the empty name reaches the root, so "[1, 2, 3]" is the one case that gives an
        // array.
        EXPECT_EQ (object.getArray ("") != nullptr, c.isArray);
    }
}

TEST (JsonObject, TextsNestedDeeperThanTheLimitAreRefusedWithoutRecursing)
{
    EXPECT_TRUE (JsonObject (juce::String::repeatedString ("[", 60000)).getProperty ("a").isString());
    EXPECT_EQ (JsonObject (juce::String::repeatedString ("[", 60000)).getArray (""), nullptr);

    const auto nested = [] (int depth) {
        return juce::String::repeatedString ("[", depth) + juce::String::repeatedString ("]", depth);
    };

    // The limit is inclusive: maxNestingDepth brackets are still read, and one more leaves no
    // array at all.
    EXPECT_NE (JsonObject (nested (JsonText::maxNestingDepth)).getArray (""), nullptr);
    EXPECT_EQ (JsonObject (nested (JsonText::maxNestingDepth + 1)).getArray (""), nullptr);
}

TEST (JsonObject, MoveLeavesTheSourceVoid)
{
    JsonObject source { { "a", "1" } };
    JsonObject target (std::move (source));

    EXPECT_EQ (target.getString ("a"), "1");
    // After the move the source holds a void value, not an empty object, which is why it is
    // written as "null".
    EXPECT_EQ (source.getString ("a"), "");
    EXPECT_EQ (source.getDynamicObject(), nullptr);
    EXPECT_EQ (source.toString(), "null");
}

TEST (JsonObject, SetPropertyOnAValueWithoutObjectMakesAnObject)
{
    JsonObject notJson (juce::String ("not json"));
    notJson.setProperty ("a", 1);
    EXPECT_EQ (notJson.getString ("a"), "1");

    JsonObject array (juce::String ("[1]"));
    // The root can't be an array and hold named members at once, so the array gives way to an
    // object.
    array.setProperty ("b", "x");
    EXPECT_EQ (array.getString ("b"), "x");

    JsonObject source;
    JsonObject target (std::move (source));
    // A moved-from object can be used again, since setting a property gives it a new object.
    source.setProperty ("c", true);
    EXPECT_EQ (source.getString ("c"), "1");
}

TEST (JsonObject, Append)
{
    JsonObject object { { "a", 1 } };
    // Appending to an object drops its members: "a" is gone, and the root becomes an array of one
    // entry.
    object.append ("first");
    ASSERT_NE (object.getArray (""), nullptr);
    EXPECT_EQ (object.getArray ("")->size(), 1);
    object.append ("second");
    EXPECT_EQ (juce::JSON::toString (juce::JSON::fromString (object.toString()), true), R"(["first", "second"])");

    // Appending to a void value keeps the appended value.
    JsonObject invalid (juce::String ("not json"));
    invalid.append (5);
    ASSERT_NE (invalid.getArray (""), nullptr);
    EXPECT_EQ (invalid.getArray ("")->size(), 1);
    EXPECT_EQ ((int) invalid.getArray ("")->getFirst(), 5);

    JsonObject number (juce::String ("42"));
    // A size of 1 rather than 2 shows that the old number and the appended one are not both kept.
    number.append (1);
    EXPECT_EQ (number.getArray ("")->size(), 1);
}
