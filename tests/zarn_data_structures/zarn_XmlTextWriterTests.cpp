/*
 * Compares the text zarn::XmlTextWriter makes of a juce::XmlElement tree with the text juceText
 * gives for such a tree. The helper treeWith plants one value as an attribute and as text at
 * several depths, so a single comparison covers it in each of these places. The first test runs
 * the writer with its flag off over ordinary and odd texts; the second runs it with the flag on
 * and expects what a tree with spaces in place of the forbidden characters would give.
 */
#include "zarn_TestSupport.h"
#include "zarn_XmlTestTexts.h"

#include <gtest/gtest.h>

#include <zarn_data_structures/zarn_data_structures.h>

using zarn::XmlTextWriter;
using zarn::test::juceText;

namespace
{
// A tree with a text value (as a text child and as an attribute) at several depths, beside
// element-only children, a mixed-content element and attributes long enough to wrap.
std::unique_ptr<juce::XmlElement> treeWith (const juce::String& value)
{
    auto root = std::make_unique<juce::XmlElement> ("rin:Root");
    root->setAttribute ("xmlns:rin", "http://example.com/a/namespace/long/enough/to/wrap");
    root->setAttribute ("Value", value);
    root->setAttribute ("Third", "after the wrap");

    auto* section = root->createNewChildElement ("Section");
    section->createNewChildElement ("Empty");
    auto* leaf = section->createNewChildElement ("Leaf");
    leaf->setAttribute ("SequenceNumber", 1);
    leaf->addTextElement (value);

    auto* mixed = root->createNewChildElement ("Mixed");
    mixed->addTextElement ("before ");
    mixed->createNewChildElement ("Inner")->createNewChildElement ("Deeper")->addTextElement (value);
    mixed->addTextElement (value);
    mixed->createNewChildElement ("After");
    return root;
}
} // namespace

TEST (XmlTextWriter, WritesWhatJuceWritesForAnyText)
{
    const juce::String values[] = {
        "",
        "plain text, with (punctuation) + signs: 50% #1 @ [x] {y} | ~ * / \\ ' ! ? $ =",
        "& < > \" in markup",
        "line\nbreak\rand\ttab",
        juce::String::fromUTF8 ("Bj\xc3\xb6rk \xe2\x82\xac \xf0\x9f\x8e\xb8 \xe4\xb8\xad"),
        "vertical\vtab and form\ffeed",
        juce::String::fromUTF8 ("noncharacter \xef\xbf\xbe end"),
        juce::String ("x").paddedRight ('y', 200),
    };

    for (const auto& value : values)
    {
        const auto tree = treeWith (value);
        EXPECT_EQ (XmlTextWriter (false).write (*tree), juceText (*tree)) << value;
    }
}

TEST (XmlTextWriter, WritesForbiddenCharactersAsSpacesWhenAsked)
{
    // The literal is split because a hex escape takes in all the hex digits that follow it:
    // unsplit, \x0b and the letter b would be read as one escape.
    const auto value = juce::String::fromUTF8 ("a\x0b"
                                               "b\x1f"
                                               "c\xef\xbf\xbe"
                                               "d\tkept\n");
    const auto tree = treeWith (value);
    const auto expected = treeWith ("a b c d\tkept\n");

    const auto written = XmlTextWriter (true).write (*tree);
    EXPECT_EQ (written, juceText (*expected));
    // 11 is the vertical tab, gone without a reference, while the tab, which XML allows, is still
    // written as one.
    EXPECT_EQ (written.find ("&#11;"), std::string::npos);
    EXPECT_NE (written.find ("&#9;"), std::string::npos);
}
