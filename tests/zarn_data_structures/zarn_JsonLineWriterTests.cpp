/*
 * Holds JsonLineWriter to the single-line output of juce::JSON::toString, byte for byte. A
 * juce::var is walked recursively and turned into begin, member, value and end calls on the
 * writer, which appends to a std::string; the same var is given to JUCE and both texts are
 * compared. The expected text is thus never written out by hand.
 */
#include "zarn_TestSupport.h"

#include <gtest/gtest.h>

#include <zarn_data_structures/zarn_data_structures.h>

using zarn::JsonLineWriter;

namespace
{
// Writes the value through the writer (strings, flags, void, arrays and objects).
void write (JsonLineWriter& writer, const juce::var& value)
{
    // Objects and arrays are tried first because they recurse. Whatever is neither of them, nor a
    // flag, nor void ends up as a quoted string, numbers included, so the test values contain no
    // numbers.
    if (auto* object = value.getDynamicObject())
    {
        writer.beginObject();

        for (auto& property : object->getProperties())
        {
            // The name has to be announced before its value. No commas are passed here: the writer
            // places them itself.
            writer.member (property.name.toString());
            write (writer, property.value);
        }

        writer.endObject();
    }
    else if (auto* array = value.getArray())
    {
        writer.beginArray();

        for (auto& item : *array)
            write (writer, item);

        writer.endArray();
    }
    else if (value.isBool())
    {
        writer.flag ((bool) value);
    }
    else if (value.isVoid())
    {
        writer.null();
    }
    else
    {
        writer.string (value.toString());
    }
}

std::string written (const juce::var& value)
{
    std::string text;
    JsonLineWriter writer (text);
    write (writer, value);
    return text;
}

juce::var object (std::initializer_list<std::pair<const char*, juce::var>> members)
{
    // The var holds a counted reference to the object. Members keep the order in which they are
    // set, so both outputs list them alike.
    auto result = juce::var (new juce::DynamicObject());

    for (auto& [name, value] : members)
        result.getDynamicObject()->setProperty (name, value);

    return result;
}
} // namespace

TEST (JsonLineWriter, EscapesStringsAsJuceDoes)
{
    const juce::String texts[] = {
        "",
        "plain text, with (punctuation) + signs: 50% #1 @ [x] {y} | ~ * / '",
        "quote \" and backslash \\",
        "bell\a back\b form\f tab\t return\r newline\n",
        juce::String::fromUTF8 ("control \x01 and \x1f and delete \x7f"),
        juce::String::fromUTF8 ("Bj\xc3\xb6rk \xe2\x82\xac \xe4\xb8\xad \xef\xbf\xbd"),
        juce::String::fromUTF8 ("above the plane \xf0\x9f\x8e\xb8 and \xf4\x8f\xbf\xbf"),
    };

    for (const auto& text : texts)
    {
        EXPECT_EQ (written (text), juce::JSON::toString (text, true).toStdString()) << text;

        // As a member name too.
        const auto named = object ({ { text.isEmpty() ? "x" : text.toRawUTF8(), true } });
        // An empty text is swapped for "x" because a juce::Identifier, which holds the member
        // name, must not be empty.
        EXPECT_EQ (written (named), juce::JSON::toString (named, true).toStdString()) << text;
    }
}

TEST (JsonLineWriter, WritesNestedValuesOnOneLineAsJuceDoes)
{
    // Includes the empty object and array, both alone and nested, and void in member and item
    // position, where the writer's null() is used.
    const juce::var values[] = {
        object ({}),
        juce::var (juce::Array<juce::var>()),
        object ({ { "a", "x" }, { "b", true }, { "c", false }, { "d", juce::var() } }),
        object ({ { "list", juce::Array<juce::var> { "one", juce::var(), "three" } },
                  { "inner", object ({ { "P-00003", "half" }, { "P-00004", "rest" } }) },
                  { "objects", juce::Array<juce::var> { object ({ { "category", "Brass" } }), object ({}) } },
                  { "last", "end" } }),
    };

    for (const auto& value : values)
    {
        const auto expected = juce::JSON::toString (value, true).toStdString();
        EXPECT_EQ (written (value), expected) << expected;
    }
}
