/*
 * Holds zarn::XmlTree, which parses XML text into nodes of its own, to the behaviour of JUCE's
 * parser as reached through XmlText::parseDocument. The accepting tests parse one text both ways
 * and compare the trees with firstDifference; the refusing ones check that parse fails, mostly
 * with a given message and no root left. Others cover what XmlTree adds: refusal of forbidden
 * characters, nodes that survive a move, look-ups that ignore case, and the release of text no
 * node needs. Nodes belong to their tree, so they are read only while it, or the tree it was moved
 * into, still holds them.
 */
#include "zarn_TestSupport.h"
#include "zarn_XmlTestTexts.h"
#include "zarn_XmlTreeComparison.h"

#include <gtest/gtest.h>

#include <zarn_data_structures/zarn_data_structures.h>

using zarn::XmlText;
using zarn::XmlTree;
using zarn::test::nestedElements;

TEST (XmlTree, GivesTheTreeJucesParserGivesOfTheSameText)
{
    // Each text must be one parseDocument accepts, because the tree it gives is the expected one.
    // A text it refuses stops the whole test at the first ASSERT in the loop, so the cases after
    // it are not run.
    const struct
    {
        const char* name;
        juce::String text;
    } cases[] = {
        { "declaration and white space", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<r a=\"1\">\n  <b>x</b>\n  <c/>\n</r>\n" },
        { "both quotes", "<r a='single \"q\"' b=\"double 'q'\" c = '1' />" },
        { "markup characters in values", "<r a='x > y' b=\"/>\"><c d='&lt;&amp;'/></r>" },
        { "namespace prefixes", "<rin:R xmlns:rin=\"http://example.com/r\"><rin:B rin:k='v'>t</rin:B></rin:R>" },
        { "references", "<r a='&quot;&#x41;&#65;&apos;'>&lt;&gt;&amp;&apos;&quot; &#x20AC; &#128512; &#xe9;</r>" },
        { "text around children", "<r>before<b>in</b>between<c/>after</r>" },
        { "leading and trailing white space kept", "<r><b>  spaced  </b><c>\n\tx\n</c></r>" },
        { "white space only dropped", "<r> <b> \t\n </b>\n<c/>  </r>" },
        { "reference to a space is white space", "<r><b>&#32;&#x9;</b><c> &#x41; </c></r>" },
        { "comments dropped, text joined", "<r>a<!-- c -->b<!-- d --><e/>  <!-- f -->  g</r>" },
        { "comment between white space", "<r>\n  <!-- c -->\n  <b/>\n</r>" },
        { "comment starting with '>' runs to its end", "<r><!-->x<y/>--><z/></r>" },
        { "processing instructions dropped, text joined", "<r>a<?pi x?>b<?pi?><c/><?pi?></r>" },
        { "CDATA as its own text", "<r>x<![CDATA[ <b>&amp; ]]>y<![CDATA[]]><![CDATA[  ]]></r>" },
        { "CDATA only", "<r><![CDATA[a\r\nb]]></r>" },
        { "line ends in text", "<r>a\r\nb\rc\n\rd</r>" },
        { "line ends across a comment", "<r>a\r<!-- c -->\nb</r>" },
        { "line ends kept in attributes", "<r a=\"x\r\ny\" />" },
        { "references with line ends", "<r>&amp;\r\n&lt;\r</r>" },
        { "upper-case tags", "<R><B>x</B></R>" },
        { "UTF-8 text", juce::String::fromUTF8 ("<r n='\xc3\xa9t\xc3\xa9'>\xe2\x82\xac \xf0\x9f\x8e\xb5</r>") },
        { "space before the end of tags", "<r ><b a='1' >x</b ><c a='2'\n/></r\n>" },
        { "comments and instructions outside the root", "<!-- a --><?pi?>\n<r/>\n<!-- b --><?pi?>\n" },
        { "deepest nesting taken", nestedElements (XmlText::maxNestingDepth, "x") },
        { "names with digits, dots, dashes", "<_r><a.b-c1 x_y.z-1='v'/><:d/></_r>" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        std::unique_ptr<juce::XmlElement> expected;
        ASSERT_TRUE (XmlText::parseDocument (c.text, expected)) << "JUCE's parse of the case failed";

        XmlTree tree;
        const auto result = tree.parse (c.text);
        ASSERT_TRUE (result.wasOk()) << result.getErrorMessage();
        EXPECT_EQ (zarn::test::firstDifference (*expected, *tree.getRoot()), juce::String());
    }
}

TEST (XmlTree, ReadsEveryNameRightHoweverManyRepeatOrDiffer)
{
    // Names repeated, differing only in case or length, long ones, and more distinct ones than
    // are kept apart from the text, as tag and attribute names, each used again further on.
    std::string text = "<r>";
    // 64 and 65 times the same letter: the shorter name is the start of the longer one, so they
    // are told apart only if their lengths count too.
    const auto longName = std::string (64, 'L'), longerName = std::string (65, 'L'), longestName = std::string (300, 'M');

    // The second round meets names that the first has already brought in, after all the others
    // have been seen. Each round has 700 names with n and 700 with N, which differ in case alone,
    // and a0 to a6, which come back every seven elements.
    for (int round = 0; round < 2; ++round)
    {
        for (int i = 0; i < 700; ++i)
        {
            const auto name = "n" + std::to_string (i);
            text += "<" + name + " " + name + "='" + std::to_string (round) + "' a" + std::to_string (i % 7) + "='x'>";
            text += "<N" + std::to_string (i) + "/>" + name + "</" + name + ">";
        }

        // Each name is nested in an element of the same name, so the first end tag has to close
        // the inner one. The name r is also the root's, and R differs from it only in case.
        for (const auto& name : { longName, longerName, longestName, std::string ("r"), std::string ("R") })
            text += "<" + name + " " + name + "='" + name + "'><" + name + ">t</" + name + "></" + name + ">";
    }

    text += "</r>";

    std::unique_ptr<juce::XmlElement> expected;
    ASSERT_TRUE (XmlText::parseDocument (juce::String (text), expected));

    XmlTree tree;
    const auto result = tree.parse (text);
    ASSERT_TRUE (result.wasOk()) << result.getErrorMessage();
    EXPECT_EQ (zarn::test::firstDifference (*expected, *tree.getRoot()), juce::String());

    // An end tag is still matched against its own start tag's name.
    for (const auto* mismatched : { "<r><n1></n2></r>", "<r><n1></N1></r>", "<r><LLLL></LLL></r>" })
    {
        SCOPED_TRACE (mismatched);
        EXPECT_TRUE (tree.parse (std::string (mismatched)).failed());
    }
}

TEST (XmlTree, RefusesWhatParseDocumentRefusesAndSaysWhy)
{
    // Some cases sit right beside an accepted one. Eight digits are refused in a reference even
    // though 00000065 is 65, and the last of eleven attributes is caught repeating the fourth. In
    // the case of the lone ampersand, the reference in the attribute value is good, so the refusal
    // comes from the text.
    const struct
    {
        const char* name;
        juce::String text;
        // A part of the expected message, found with a case-sensitive contains, so the rest of the
        // wording is free to change. A bad reference is reported as such in text, but as malformed
        // in an attribute value.
        const char* message;
    } cases[] = {
        { "cut inside text", "<r><b>some text", "cut short" },
        { "cut inside a tag", "<r><b attribute=\"val", "cut short" },
        { "cut after a tag name", "<r><b", "cut short" },
        { "cut after a slash", "<r/", "cut short" },
        { "cut before a name", "<r><", "cut short" },
        { "not closed", "<r><b>x</b>", "\"r\" is not closed" },
        { "wrong end tag", "<r><b>x</c></r>", "does not match" },
        { "end tag of another case", "<r><b>x</B></r>", "does not match" },
        { "end tag alone", "</r>", "does not match" },
        { "two roots", "<r/><s/>", "more than one root" },
        { "text after the root", "<r/>tail", "outside the root" },
        { "text before the root", "x<r/>", "outside the root" },
        { "reference outside the root", "&amp;<r/>", "outside the root" },
        { "CDATA outside the root", "<![CDATA[x]]><r/>", "CDATA" },
        { "document type", "<!DOCTYPE r [<!ENTITY a \"aaaa\">]><r>&a;</r>", "document type" },
        { "entity declaration", "<!ENTITY a \"x\"><r/>", "document type" },
        { "other declaration", "<r><!ELEMENT r ANY></r>", "unknown declaration" },
        { "cut inside a comment", "<r><!-- note", "comment" },
        { "cut inside an instruction", "<r><?pi ", "processing instruction" },
        { "cut inside CDATA", "<r><![CDATA[ text", "CDATA" },
        { "empty", "", "no root" },
        { "white space only", " \n ", "no root" },
        { "too deep", nestedElements (XmlText::maxNestingDepth + 1), "too deeply" },
        { "quote after a tag name", "<r><a\"b\">x</a\"b\"></r>", "malformed" },
        { "attribute without a value", "<r><a b>x</a></r>", "malformed" },
        { "attribute value without quotes", "<r a=1/>", "malformed" },
        { "attributes run together", "<r><a b='1'c='2'>x</a></r>", "malformed" },
        { "slash inside a tag", "<r/ >", "malformed" },
        { "less-than in a value", "<r a='<'/>", "malformed" },
        { "end tag with an attribute", "<r><a>x</a b='1'></r>", "malformed" },
        { "repeated attribute", "<r a='1' a='2'/>", "malformed" },
        { "attribute repeated after many", "<r><a n0='v' n1='v' n2='v' n3='v' n4='v' n5='v' n6='v' n7='v' n8='v' n9='v' n3='w'/></r>", "malformed" },
        { "space before a name", "< r/>", "no name" },
        { "name in another script", juce::String::fromUTF8 ("<r><\xc3\xa9/></r>"), "no name" },
        { "unknown entity", "<r>&foo;</r>", "reference" },
        { "entity of another case", "<r>&AMP;</r>", "reference" },
        { "ampersand alone", "<r a='x &amp; y'>a & b</r>", "reference" },
        { "empty reference", "<r>&;</r>", "reference" },
        { "empty character reference", "<r a='&#;'/>", "malformed" },
        { "unknown entity in a value", "<r a='&b;'/>", "malformed" },
        { "empty hex reference", "<r>&#x;</r>", "reference" },
        { "upper-case hex mark", "<r>&#X41;</r>", "reference" },
        { "too many digits", "<r>&#00000065;</r>", "reference" },
        { "reference split by a comment", "<r>&am<!-- c -->p;</r>", "reference" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        std::unique_ptr<juce::XmlElement> juceRoot;
        // parseDocument has only to refuse the text too; its message is not looked at. The root
        // check further down makes sure that a text refused near its end, such as one with a
        // second root, leaves no half-built tree.
        EXPECT_TRUE (XmlText::parseDocument (c.text, juceRoot).failed());

        XmlTree tree;
        const auto result = tree.parse (c.text);
        EXPECT_TRUE (result.failed());
        EXPECT_EQ (tree.getRoot(), nullptr);
        EXPECT_TRUE (result.getErrorMessage().contains (c.message)) << result.getErrorMessage();
    }
}

// Past the first content the text is searched eight bytes at a time: a reference or a line end
// is found at every place, in a text and in a value.
TEST (XmlTree, FindsReferencesAndLineEndsAnywhereInALongText)
{
    // The reference in the first text starts at offset length + 4, so at 4 to 24. These 21 offsets
    // in a row take in every position within eight bytes at least twice, with runs both shorter
    // and longer than eight.
    for (int length = 0; length <= 20; ++length)
    {
        SCOPED_TRACE (length);
        const auto before = " " + juce::String::repeatedString ("x", length);

        for (const auto& text : { "<r>" + before + "&amp;y&#65;</r>", "<r>" + before + "\r\ny\rz</r>",
                                  "<r a='" + before + "&lt;\r\n'>" + before + "</r>" })
        {
            std::unique_ptr<juce::XmlElement> expected;
            ASSERT_TRUE (XmlText::parseDocument (text, expected));
            XmlTree tree;
            ASSERT_TRUE (tree.parse (text).wasOk()) << text;
            EXPECT_EQ (zarn::test::firstDifference (*expected, *tree.getRoot()), juce::String()) << text;
        }

        for (const auto& text : { "<r>" + before + "&bogus;</r>", "<r a='" + before + "& b'/>" })
        {
            XmlTree tree;
            EXPECT_TRUE (tree.parse (text).failed()) << text;
        }
    }
}

TEST (XmlTree, RefusesReferencesToCharactersXmlDoesNotAllow)
{
    // parseDocument lets these through and JUCE makes a null, a lone surrogate or a code point
    // past Unicode of them; a text with such a character can't be written back as XML.
    for (const auto* text : { "<r>&#0;</r>", "<r>&#x0;</r>", "<r>&#1;</r>", "<r a='&#x1F;'/>", "<r>&#xD800;</r>",
                              "<r>&#xdfff;</r>", "<r>&#xFFFE;</r>", "<r>&#x110000;</r>", "<r>&#xFFFFFF;</r>", "<r>&#1114112;</r>" })
    {
        SCOPED_TRACE (text);
        XmlTree tree;
        const auto result = tree.parse (juce::String (text));
        // A parse that succeeds has an empty message, so this line also fails for a text that was
        // wrongly accepted.
        EXPECT_TRUE (result.getErrorMessage().contains ("does not allow")) << result.getErrorMessage();
        EXPECT_EQ (tree.getRoot(), nullptr);
    }

    // The accepted side of each limit: D7FF and E000 lie on either side of the surrogates, FFFD
    // comes just before the refused FFFE, and 1114111 is 10FFFF in decimal, one below the refused
    // 1114112. The decimal 1000000 shows that seven digits are still taken.
    for (const auto* text : { "<r>&#9;&#xA;&#13;&#x20;</r>", "<r>&#xD7FF;&#xE000;&#xFFFD;</r>", "<r>&#x10000;&#x10FFFF;</r>", "<r a='&#1000000;'>&#1114111;</r>" })
    {
        SCOPED_TRACE (text);
        XmlTree tree;
        EXPECT_TRUE (tree.parse (juce::String (text)).wasOk());
    }

    XmlTree tree;
    ASSERT_TRUE (tree.parse (juce::String ("<r>&#x10FFFF;&#9;</r>")).wasOk());
    // The four bytes F4 8F BF BF are the UTF-8 form of U+10FFFF, the last code point, so the
    // reference must have been turned into the character and not merely let through.
    EXPECT_EQ (tree.getRoot()->getAllSubText(), juce::String::fromUTF8 ("\xf4\x8f\xbf\xbf\t"));
}

TEST (XmlTree, RefusesAnyDepthWithoutRecursion)
{
    // Deep enough to run a recursive parser out of stack; refused as soon as the bound is passed.
    XmlTree tree;
    const auto result = tree.parse (nestedElements (300000));
    EXPECT_TRUE (result.getErrorMessage().contains ("too deeply")) << result.getErrorMessage();

    // Empty elements at the deepest level open nothing, as parseDocument counts.
    const auto atBound = nestedElements (XmlText::maxNestingDepth, "<b/><c/>");
    std::unique_ptr<juce::XmlElement> expected;
    ASSERT_TRUE (XmlText::parseDocument (atBound, expected));
    ASSERT_TRUE (tree.parse (atBound).wasOk());
    EXPECT_EQ (zarn::test::firstDifference (*expected, *tree.getRoot()), juce::String());
}

TEST (XmlTree, NodesStayValidWhenTheTreeMovesAndGoWhenItIsCleared)
{
    // The nodes are views of the tree's text: moving the tree must leave the text where it is, however short.
    XmlTree first;
    // These 14 characters fit inside the std::string object itself in the common standard
    // libraries. Nodes that pointed into such a string would be left with a stale address when the
    // tree moves.
    ASSERT_TRUE (first.parse (std::string ("<r a='1'>x</r>")).wasOk());
    auto* root = first.getRoot();

    XmlTree moved (std::move (first));
    EXPECT_EQ (moved.getRoot(), root);
    EXPECT_EQ (root->getStringAttribute ("a"), "1");
    EXPECT_EQ (root->getAllSubText(), "x");

    XmlTree assigned;
    assigned = std::move (moved);
    EXPECT_EQ (assigned.getRoot()->getAllSubText(), "x");

    // This ends the life of the nodes, so root, taken from the first tree, must not be read from
    // here on.
    assigned.clear();
    EXPECT_EQ (assigned.getRoot(), nullptr);
    EXPECT_EQ (assigned.getTextSize(), 0u);

    // A failed parse leaves nothing of an earlier one.
    ASSERT_TRUE (assigned.parse (std::string ("<r/>")).wasOk());
    EXPECT_TRUE (assigned.parse (std::string ("<r>")).failed());
    EXPECT_EQ (assigned.getRoot(), nullptr);
}

TEST (XmlTree, LooksUpAsTheElementHelpersDo)
{
    // The children of the root are, by index, Party 0, party 1, x:Party 2 and Flags 3, so index 4
    // below is past the end and gives null. Two that differ only in case show which one a look-up
    // takes, and the values of Flags try several spellings of a bool.
    const juce::String text = "<r><Party><PartyId><ISNI>1</ISNI></PartyId><Name>A</Name>t</Party>"
                              "<party><Name>B</Name></party><x:Party/>"
                              "<Flags yes=' yes' one='1' no='false' t='True'/></r>";
    std::unique_ptr<juce::XmlElement> expected;
    ASSERT_TRUE (XmlText::parseDocument (text, expected));
    XmlTree tree;
    ASSERT_TRUE (tree.parse (text).wasOk());
    auto* root = tree.getRoot();

    // Only names of the same case are given to JUCE's look-ups, which assert on any other.
    for (const auto* path : { "Party/PartyId/ISNI", "Party/Name", "Party/Missing", "x:Party", "Party/", "", "Flags" })
    {
        SCOPED_TRACE (path);
        EXPECT_EQ (zarn::getTextByPath (root, path), zarn::ValueTreeHelpers::getTextByPath (expected.get(), path));
        EXPECT_EQ (zarn::getChildByPath (root, path) != nullptr, zarn::ValueTreeHelpers::getChildByPath (expected.get(), path) != nullptr);
        EXPECT_EQ (zarn::getChildText (root, path), zarn::ValueTreeHelpers::getChildText (expected.get(), path));
    }

    // Letter case is ignored at each step and the first match in document order wins: PARTY takes
    // Party, not the later party, so the text is A and not B.
    EXPECT_EQ (zarn::getTextByPath (root, "PARTY/name"), "A");
    EXPECT_EQ (zarn::getChildText (root, "FLAGS"), "");
    EXPECT_EQ (zarn::getChildByPath (root, "X:PARTY"), root->getChildElement (2));

    auto* party = zarn::getChildByPath (root, "Party");
    EXPECT_EQ (zarn::getChildTexts (party), zarn::ValueTreeHelpers::getChildTexts (expected->getChildByName ("Party")));
    EXPECT_EQ (root->getChildElement (2)->getTagNameWithoutNamespace(), "Party");
    EXPECT_EQ (root->getChildElement (4), nullptr);
    EXPECT_EQ (root->getChildByName ("Flags")->getNumAttributes(), 4);

    // The tag is found in another case, but JUCE's own tree is asked with the exact one. The
    // attribute look-ups below are not so lenient.
    auto* flags = root->getChildByName ("flags");
    auto* expectedFlags = expected->getChildByName ("Flags");

    for (const auto* name : { "yes", "one", "no", "t", "missing" })
    {
        SCOPED_TRACE (name);
        EXPECT_EQ (flags->hasAttribute (name), expectedFlags->hasAttribute (name));
        EXPECT_EQ (flags->getBoolAttribute (name), expectedFlags->getBoolAttribute (name));
        // With true as the default, a false value that is present can be told from a missing
        // attribute: no must still read as false, and missing turns to true.
        EXPECT_EQ (flags->getBoolAttribute (name, true), expectedFlags->getBoolAttribute (name, true));
        EXPECT_EQ (flags->getStringAttribute (name, "d"), expectedFlags->getStringAttribute (name, "d"));
    }

    // Attribute names match exactly.
    EXPECT_FALSE (flags->hasAttribute ("YES"));
}

TEST (XmlTree, ALargeTextKeepsOnlyWhatItsNodesNeed)
{
    // Large enough to be pages of its own; the markup, comments and white space between the
    // elements go back once parsed, and every node still reads right, to the last one.
    std::string text = "<r>";
    int elements = 0;

    while (text.size() < zarn::LargeBuffer::mappedSize + 100000)
    {
        text += "\n    <!-- a comment that is not kept -->\n    <e n=\"" + std::to_string (elements) + "\">text &amp; "
            + std::to_string (elements) + "</e>";
        ++elements;
    }

    text += "\n</r>";

    // Compared with the tree JUCE's parser makes of the same text.
    std::unique_ptr<juce::XmlElement> expected;
    ASSERT_TRUE (XmlText::parseDocument (juce::String::fromUTF8 (text.data(), (int) text.size()), expected));

    auto buffer = zarn::LargeBuffer::copyOf (text.data(), text.size());
    // Below the mapped size the rest would not test the giving back of pages, so the test stops
    // here if the buffer is not mapped.
    ASSERT_TRUE (buffer.isMapped());

    XmlTree tree;
    ASSERT_TRUE (tree.parse (std::move (buffer)).wasOk());
    // With a four-digit number an item has 76 characters, and 45 of them are the comment and the
    // white space around it, so the nodes need less than half of the text.
    EXPECT_LT (tree.getTextSize(), text.size() / 2);
    EXPECT_EQ (tree.getRoot()->getNumChildElements(), elements);
    EXPECT_EQ (zarn::test::firstDifference (*expected, *tree.getRoot()), juce::String());

    // Moved, the tree still reads from the same pages.
    XmlTree moved (std::move (tree));
    // The loop walks to the end because the last node lies furthest into the pages. Numbering
    // starts at 0, so its number is elements - 1.
    const zarn::XmlNode* last = nullptr;

    for (auto* child : moved.getRoot()->getChildIterator())
        last = child;

    ASSERT_NE (last, nullptr);
    EXPECT_EQ (last->getStringAttribute ("n"), juce::String (elements - 1));
    EXPECT_EQ (last->getAllSubText(), "text & " + juce::String (elements - 1));
}
