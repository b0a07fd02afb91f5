/*
 * Pins down which XML texts XmlText accepts and what tree it makes of them. parse() answers with a
 * tree or null, while parseDocument() fills a root and returns a result whose message gives the
 * reason for a refusal. Tables pair texts with their expected outcomes, and a loop runs them under
 * SCOPED_TRACE so that a failure shows its case. Accepted texts are compared with a tree known
 * beforehand: one JUCE parses from the same text, one the test wrote out itself, or the same
 * document without its declaration.
 */
#include "zarn_TestSupport.h"
#include "zarn_XmlTestTexts.h"

#include <gtest/gtest.h>

#include <zarn_data_structures/zarn_data_structures.h>

using zarn::XmlText;
using zarn::test::nestedElements;

TEST (XmlText, NestingDepthCountsElementsOnly)
{
    const struct
    {
        const char* text;
        // The greatest number of elements open at once, so siblings add nothing: a holding an
        // empty b, then a b holding c, gives 3. Tags inside comments or CDATA don't count, and a
        // closing bracket inside a quoted value doesn't end its tag.
        int depth;
    } cases[] = {
        { "", 0 },
        { "plain text", 0 },
        { "<a/>", 1 },
        { "<a></a>", 1 },
        { "<a><b/><b><c/></b></a>", 3 },
        { "<?xml version=\"1.0\"?><a><!-- <b><c> --><b/></a>", 2 },
        { "<a><![CDATA[<b><c><d>]]></a>", 1 },
        { "<!DOCTYPE a><a x=\"1 > 0\" y='/>'><b/></a>", 2 },
        { "<a><b></b><b></b><b></b></a>", 2 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.text);
        EXPECT_EQ (XmlText::getNestingDepth (c.text), c.depth);
    }
}

TEST (XmlText, ParsesOrdinaryDocumentsAndRefusesDeepOnes)
{
    auto shallow = XmlText::parse ("<root><child name=\"x\">text</child></root>");
    ASSERT_NE (shallow, nullptr);
    EXPECT_EQ (shallow->getChildByName ("child")->getAllSubText(), "text");

    // The limit itself is accepted and one level more is refused, which fixes the comparison as
    // inclusive.
    EXPECT_NE (XmlText::parse (nestedElements (XmlText::maxNestingDepth)), nullptr);
    EXPECT_EQ (XmlText::parse (nestedElements (XmlText::maxNestingDepth + 1)), nullptr);

    // Deep enough to run a recursive parser out of stack.
    EXPECT_EQ (XmlText::parse (nestedElements (300000)), nullptr);
}

TEST (XmlText, NeverOpensAnExternalDocumentType)
{
    zarn::test::TemporaryFolder folder;
    const auto outside = folder.getChildFile ("outside.xml");
    // The file has to exist with readable content; otherwise a null result could come from a path
    // that leads nowhere.
    ASSERT_TRUE (outside.replaceWithText ("<secret>leaked</secret>"));

    // Nor does it expand internal entities: a document type declaration is refused whole.
    for (const auto& text : { "<!DOCTYPE root SYSTEM \"" + outside.getFullPathName() + "\"><root/>",
                              juce::String ("<!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]><r>&b;</r>") })
    {
        SCOPED_TRACE (text);
        // In the second text b stands for ten times a, and a for 10 characters, so expanding it
        // would give 100; each further level of this kind would multiply that by ten.
        EXPECT_EQ (XmlText::parse (text), nullptr);
    }
}

TEST (XmlText, ParseDocumentRefusesWhatIsNotOneClosedElementTree)
{
    struct Case
    {
        const char* name;
        juce::String text;
        bool parsed;
        const char* message;
    };

    // Two distinctions to keep: a document that stops inside a tag or a run of text is cut short,
    // while one that stops right after an end tag names the element still open. A bad reference in
    // an element's text is reported as a reference, but an empty character reference in an
    // attribute value counts as malformed.
    const Case cases[] = {
        { "whole", "<?xml version=\"1.0\"?>\n<r a='1'><b>x</b><c/></r>\n", true, "" },
        { "cut inside text", "<r><b>some text", false, "cut short" },
        { "cut inside a tag", "<r><b attribute=\"val", false, "cut short" },
        { "not closed", "<r><b>x</b>", false, "\"r\" is not closed" },
        { "wrong end tag", "<r><b>x</c></r>", false, "does not match" },
        { "two roots", "<r/><s/>", false, "more than one root" },
        { "text after the root", "<r/>tail", false, "outside the root" },
        { "document type", "<!DOCTYPE r [<!ENTITY a \"aaaa\">]><r>&a;</r>", false, "document type" },
        { "entity declaration", "<!ENTITY a \"x\"><r/>", false, "document type" },
        { "cut inside a comment", "<r><!-- note", false, "comment" },
        { "cut inside CDATA", "<r><![CDATA[ text", false, "CDATA" },
        { "empty", "", false, "no root" },
        { "too deep", nestedElements (XmlText::maxNestingDepth + 1), false, "too deeply" },
        // JUCE's parser loops for ever on a tag it can't read (found by fuzzing).
        { "quote after a tag name", "<r><a\"b\">x</a\"b\"></r>", false, "malformed" },
        { "attribute without a value", "<r><a b>x</a></r>", false, "malformed" },
        { "attributes run together", "<r><a b='1'c='2'>x</a></r>", false, "malformed" },
        { "end tag with an attribute", "<r><a>x</a b='1'></r>", false, "malformed" },
        { "name in another script", juce::String::fromUTF8 ("<r><\xc3\xa9/></r>"), false, "no name" },
        { "unknown entity", "<r>&foo;</r>", false, "reference" },
        { "ampersand alone", "<r a='x &amp; y'>a & b</r>", false, "reference" },
        // Found by fuzzing: empty references once threw.
        { "empty reference", "<r>&;</r>", false, "reference" },
        { "empty character reference", "<r a='&#;'/>", false, "malformed" },
        { "empty hex reference", "<r>&#x;</r>", false, "reference" },
        { "references that exist", "<r a='&quot;&#x41;'>&lt;&gt;&amp;&apos;&#65;</r>", true, "" },
    };

    for (auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // A new pointer for each case, since the check below expects it to stay null after a
        // refusal and a tree left from an earlier case would break that.
        std::unique_ptr<juce::XmlElement> root;
        const auto result = XmlText::parseDocument (c.text, root);
        EXPECT_EQ (result.wasOk(), c.parsed);
        EXPECT_EQ (root != nullptr, c.parsed);
        EXPECT_TRUE (result.getErrorMessage().contains (c.message)) << result.getErrorMessage();
    }
}

TEST (XmlText, RefusesAnAttributeNameGivenTwiceOnOneElement)
{
    // Attributes a0 .. a(count - 1), then the extra text: past the first few, names are checked
    // through a hash set, so repeats far into a long list are cases of their own.
    const auto attributes = [] (int count, const juce::String& extra) {
        juce::String list;

        // Each entry starts with a space, so the list can follow the tag name directly: a count of
        // 2 gives a0 with value 0 and a1 with value 1.
        for (int i = 0; i < count; ++i)
            list << " a" << i << "=\"" << i << "\"";

        return list + extra;
    };

    struct Case
    {
        const char* name;
        juce::String text;
        bool parsed;
    };

    // Eight attributes followed by a second a7 make the repeat the ninth, while 20 and 5000 put it
    // far down a long list. Names are compared whole, prefix and case included, and each element
    // starts afresh, so S and both its T children may carry a.
    const Case cases[] = {
        { "root, same value", "<S a=\"1\" a=\"1\"/>", false },
        { "root, other value", "<S a=\"1\" a=\"2\"/>", false },
        { "other quotes", "<S a='1' b=\"2\" a='3'></S>", false },
        { "with references", "<S a=\"&amp;\" a=\"&#x1F600;\"/>", false },
        { "child element", "<S><T x=\"1\"/><T x=\"1\" y=\"2\" x=\"3\">t</T></S>", false },
        { "last of the few", "<S" + attributes (8, " a7=\"x\"") + "/>", false },
        { "first, after many", "<S" + attributes (20, " a0=\"x\"") + "/>", false },
        { "late, after many", "<S" + attributes (5000, " a4321=\"x\"") + "/>", false },
        { "names differing in case", "<S a=\"1\" A=\"2\"/>", true },
        { "names differing in prefix", "<S a=\"1\" x:a=\"2\" xmlns:x=\"u\"/>", true },
        { "same name on other elements", "<S a=\"1\"><T a=\"2\"/><T a=\"3\"/></S>", true },
        { "many names, each once", "<S" + attributes (5000, {}) + "/>", true },
    };

    for (auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        std::unique_ptr<juce::XmlElement> root;
        const auto result = XmlText::parseDocument (c.text, root);
        EXPECT_EQ (result.wasOk(), c.parsed) << result.getErrorMessage();
        EXPECT_EQ (root != nullptr, c.parsed);

        if (! c.parsed)
        {
            EXPECT_TRUE (result.getErrorMessage().contains ("malformed")) << result.getErrorMessage();
        }
    }

    // What is accepted keeps every value: a state tree made of it saves and restores as it was.
    auto parsed = XmlText::parse ("<S" + attributes (5000, {}) + "/>");
    ASSERT_NE (parsed, nullptr);
    const auto tree = juce::ValueTree::fromXml (*parsed);
    // ValueTree turns each attribute into a property, and a repeated name would fall into one, so
    // the full 5000 shows that nothing was merged.
    EXPECT_EQ (tree.getNumProperties(), 5000);
    EXPECT_EQ (tree["a4321"].toString(), "4321");
    EXPECT_TRUE (juce::ValueTree::fromXml (*XmlText::parse (tree.toXmlString())).isEquivalentTo (tree));
}

TEST (XmlText, ParseDocumentDropsProcessingInstructionsButNotCdataOrComments)
{
    std::unique_ptr<juce::XmlElement> root;
    ASSERT_TRUE (XmlText::parseDocument ("<r><?pi x?>text<a><![CDATA[keep <?this?> & <b>]]></a><!-- <?c?> --></r>", root));
    EXPECT_EQ (root->getChildByName ("a")->getAllSubText(), "keep <?this?> & <b>");
    // getAllSubText() joins the texts of all descendants, so what comes before the CDATA's first
    // word must be exactly the root's own text, with no trace of the processing instruction.
    EXPECT_EQ (root->getAllSubText().upToFirstOccurrenceOf ("keep", false, false), "text");
}

TEST (XmlText, ParseDocumentGivesTheSameTreeWhateverTheDeclaration)
{
    // A leading declaration is parsed in place; other processing instructions are stripped first.
    const juce::String body = "<r a=\"1\">\n  <b>x &amp; y</b>\n  <c/>\n</r>\n";
    std::unique_ptr<juce::XmlElement> expected;
    ASSERT_TRUE (XmlText::parseDocument (body, expected));

    // The encoding named has no effect, since the text is already a decoded juce::String. Spaces
    // ahead of the declaration or around its equals sign, and a comment before it, must not lead
    // to a refusal either.
    for (const auto& declaration : { juce::String ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"),
                                     juce::String ("  <?xml version='1.0' encoding = 'utf-8'?>"),
                                     juce::String ("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"),
                                     juce::String ("<?xml version=\"1.0\"?>\n<?xml-stylesheet href=\"s.xsl\"?>\n"),
                                     juce::String ("<?xml-stylesheet href=\"s.xsl\"?>\n"),
                                     juce::String ("<!-- c --><?xml version=\"1.0\"?>") })
    {
        SCOPED_TRACE (declaration);
        std::unique_ptr<juce::XmlElement> root;
        ASSERT_TRUE (XmlText::parseDocument (declaration + body, root));
        EXPECT_TRUE (root->isEquivalentTo (expected.get(), false));
    }
}

TEST (XmlText, AttributeValuesReadAsJuceReadsThem)
{
    // Every value JUCE's writer makes, whatever its characters, comes back as it was.
    juce::StringArray values { "", "plain", "a & b", "say \"hi\"", "it's", "both \" and ' and & and < >", "line\nend\r\nand\rcr\ttab",
                               juce::String::fromUTF8 ("caf\xc3\xa9 \xf0\x9f\x98\x80 \xe4\xb8\xad"), juce::String::charToString (1) + "control",
                               // written as seven-digit references: U+F4240 and the last character, U+10FFFF
                               juce::String::fromUTF8 ("\xf3\xb4\x89\x80 \xf4\x8f\xbf\xbf") };

    // Long values with a reference for every character: written with references, or put in
    // after the parse when that would cost JUCE's parser too much; placed late in a long list.
    values.add (juce::String::repeatedString (juce::String::fromUTF8 ("\xf0\x9f\x98\x80"), 20000));
    // Each ampersand is written as a five-character reference, so this value takes 100,000
    // characters of text.
    values.add (juce::String::repeatedString ("&", 20000));
    values.add (juce::String::repeatedString ("\"'&<", 5000));

    juce::XmlElement written ("root");
    juce::XmlElement* child = written.createNewChildElement ("child");
    written.createNewChildElement ("other")->setAttribute ("x", "&");

    // The pads push v0 to the 201st place, and every second one holds a reference, so values with
    // and without references alternate ahead of the long ones.
    for (int i = 0; i < 200; ++i)
        child->setAttribute ("pad" + juce::String (i), i % 2 == 0 ? "x" : "x&y");

    for (int i = 0; i < values.size(); ++i)
        child->setAttribute ("v" + juce::String (i), values[i]);

    // With 13 values this is index 11, the 20,000 ampersands, so a long value also has to reach a
    // nested element and not only its parent.
    child->createNewChildElement ("grandchild")->setAttribute ("y", values[values.size() - 2]);
    const auto text = written.toString();

    auto parsed = XmlText::parse (text);
    ASSERT_NE (parsed, nullptr);
    // With false the order of attributes counts as well, so a value that comes back in the wrong
    // place in the list shows up here.
    EXPECT_TRUE (parsed->isEquivalentTo (&written, false));

    const auto* parsedChild = parsed->getChildByName ("child");
    ASSERT_NE (parsedChild, nullptr);

    for (int i = 0; i < values.size(); ++i)
    {
        SCOPED_TRACE (i);
        EXPECT_EQ (parsedChild->getStringAttribute ("v" + juce::String (i)), values[i]);
    }

    // The same tree as JUCE's own parser makes of the text, single-quoted values and character
    // references of every form included.
    const juce::String handWritten ("<r a='x \"&amp;&#x26;&#38; &apos;' b=\"&#0;&#x1F600;&#65;&lt;&gt;\" c=\"&#13;&#10;\r\n\"><e f='&quot;'/>t&amp;t</r>");
    // JUCE's own result is the measure because b starts with a reference to character 0, for which
    // no reading is fixed here.
    auto expected = juce::XmlDocument (handWritten).getDocumentElement();
    auto ours = XmlText::parse (handWritten);
    ASSERT_NE (expected, nullptr);
    ASSERT_NE (ours, nullptr);
    EXPECT_TRUE (ours->isEquivalentTo (expected.get(), false)) << ours->toString() << "\n"
                                                               << expected->toString();
    // The value holds a carriage return and line feed twice, first as references and then raw.
    // Both pairs are kept as they are, where the XML standard would have the raw one read as a
    // space.
    EXPECT_EQ (ours->getStringAttribute ("c"), "\r\n\r\n");

    // References to what is no character are refused.
    for (const auto* bad : { "<r a=\"&#xD800;\"/>", "<r a=\"&#x110000;\"/>", "<r>&#55296;</r>" })
    {
        SCOPED_TRACE (bad);
        // D800 is a surrogate, which stands for no character alone, and 55296 is the same number
        // in decimal, tried in an element's text; 110000 is one past the last code point, 10FFFF.
        EXPECT_EQ (XmlText::parse (bad), nullptr);
    }
}
