/*
 * Feeds XmlStreamWriter one element at a time and compares the text with what juceText gives for
 * the same juce::XmlElement tree, which spares the tests from spelling out whole layouts. A tree
 * is parsed or built, stream() walks it into the writer, and finish() yields the text to compare.
 * Where forbidden characters are replaced, the comparison is with a second tree that already holds
 * spaces in their place. Calls on the writer follow document order: open, attributes, content,
 * close, with finish() last.
 */
#include "zarn_TestSupport.h"
#include "zarn_XmlTestTexts.h"

#include <gtest/gtest.h>

#include <zarn_data_structures/zarn_data_structures.h>

using zarn::XmlStreamWriter;
using zarn::test::juceText;

namespace
{
// Drives the writer through the same tree element by element; the tags live in the tree.
void stream (XmlStreamWriter& writer, const juce::XmlElement& element)
{
    writer.openElement (element.getTagName().toRawUTF8());

    // Attributes have to go in before any child, since content ends the start tag they belong to.
    // Index order keeps them as the tree has them, and the points where lines wrap depend on that
    // order.
    for (int i = 0; i < element.getNumAttributes(); ++i)
        writer.attribute (element.getAttributeName (i).toRawUTF8(), element.getAttributeValue (i));

    for (auto* child = element.getFirstChildElement(); child != nullptr; child = child->getNextElement())
    {
        // JUCE holds a text as a child node without a tag name of its own, so it goes to text()
        // and not through the recursion. Texts and elements are taken in one pass because their
        // order matters in mixed content.
        if (child->isTextElement())
            writer.text (child->getText());
        else
            stream (writer, *child);
    }

    writer.closeElement();
}

std::string streamed (const juce::XmlElement& root, bool replaceForbidden = false)
{
    XmlStreamWriter writer (replaceForbidden);
    stream (writer, root);
    // This has to be read before finish(), which closes whatever is still open and would hide a
    // missing closeElement().
    EXPECT_EQ (writer.getDepth(), 0u);
    return writer.finish();
}

std::unique_ptr<juce::XmlElement> parse (const char* xml)
{
    auto element = juce::parseXML (juce::String::fromUTF8 (xml));
    EXPECT_NE (element, nullptr) << xml;
    return element;
}

// An element holding the text, as a child of a root.
std::unique_ptr<juce::XmlElement> withText (const juce::String& text)
{
    auto root = std::make_unique<juce::XmlElement> ("Root");
    auto* leaf = root->createNewChildElement ("Leaf");
    // The same text goes in twice because the two places have different escaping needs: under the
    // XML standard a reader turns a raw line break in an attribute into a space, but keeps it in
    // an element's text.
    leaf->setAttribute ("Value", text);
    leaf->addTextElement (text);
    return root;
}

// A tree with a text value (as a text child and as an attribute) at several depths, beside
// element-only children, a mixed-content element and attributes long enough to wrap.
std::unique_ptr<juce::XmlElement> treeWith (const juce::String& value)
{
    auto root = std::make_unique<juce::XmlElement> ("rin:Root");
    // The 50 characters of the address, with the name, the equals sign and the quotes, make 62,
    // past the 60 after which a line wraps, so the attributes that follow land beyond a wrap.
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
    // Here the value sits four elements deep, inside an element that follows a text; the next line
    // puts it between two sibling elements.
    mixed->createNewChildElement ("Inner")->createNewChildElement ("Deeper")->addTextElement (value);
    mixed->addTextElement (value);
    mixed->createNewChildElement ("After");
    return root;
}
} // namespace

TEST (XmlStreamWriter, WritesWhatJuceWritesForTheSameTree)
{
    const char* const documents[] = {
        "<Root/>",
        "<Root A=\"1\"/>",
        "<Root><Empty/></Root>",
        "<Root><Leaf>text</Leaf></Root>",
        // Attributes wrapped after 60 characters, at the root and deeper down.
        "<rin:Root xmlns:rin=\"http://example.com/a/namespace/long/enough/to/wrap\" B=\"2\" C=\"3\">"
        "<Section><Inner First=\"a value that is long enough to pass the limit of the line\" Second=\"x\" "
        "Third=\"y\"><Deeper/></Inner></Section></rin:Root>",
        // Mixed content: an element after a text starts unindented, its children relative to it.
        "<Root><Mixed>before <Inner><Deeper>deep</Deeper><Other/></Inner>after<After/></Mixed></Root>",
        "<Root><A><B><C><D>four</D></C></B></A><E SequenceNumber=\"1\">x</E></Root>",
    };

    for (auto* document : documents)
    {
        const auto tree = parse (document);
        EXPECT_EQ (streamed (*tree), juceText (*tree)) << document;
    }
}

TEST (XmlStreamWriter, EscapesTextsAndValuesAsJuceDoes)
{
    const juce::String values[] = {
        "& < > \" ' in markup",
        "line\nbreak\rand\ttab",
        juce::String::fromUTF8 ("Bj\xc3\xb6rk \xe2\x82\xac \xf0\x9f\x8e\xb8 \xe4\xb8\xad"),
        juce::String ("x").paddedRight ('y', 200),
    };

    for (const auto& value : values)
    {
        const auto tree = withText (value);
        EXPECT_EQ (streamed (*tree), juceText (*tree)) << value;
    }
}

TEST (XmlStreamWriter, KeepsAnEmptyTextAsContent)
{
    // An element given an empty text is written open and closed, not as an empty element.
    juce::XmlElement root ("Root");
    root.createNewChildElement ("Leaf")->addTextElement ({});

    XmlStreamWriter writer (false);
    writer.openElement ("Root");
    writer.textElement ("Leaf", {});
    writer.closeElement();
    const auto written = writer.finish();

    EXPECT_EQ (written, juceText (root));
    // Equality alone would also hold if both sides wrote an empty-element tag, so the open and
    // close form is looked for as well.
    EXPECT_NE (written.find ("<Leaf></Leaf>"), std::string::npos);
}

TEST (XmlStreamWriter, WritesForbiddenCharactersAsSpacesWhenAsked)
{
    // The literal is split because a hex escape takes in every hex digit after it: unsplit, the b
    // would join the 0b before it. The three bytes of U+FFFE become one space, not three, and the
    // tab stays.
    const auto tree = withText (juce::String::fromUTF8 ("a\x0b"
                                                        "b\xef\xbf\xbe"
                                                        "c\tkept"));
    const auto expected = withText ("a b c\tkept");

    EXPECT_EQ (streamed (*tree, true), juceText (*expected));
}

TEST (XmlStreamWriter, FinishClosesWhatIsStillOpen)
{
    XmlStreamWriter writer (false);
    writer.openElement ("Root");
    writer.openElement ("Child");
    writer.attribute ("N", 3);

    juce::XmlElement root ("Root");
    root.createNewChildElement ("Child")->setAttribute ("N", 3);
    EXPECT_EQ (writer.finish(), juceText (root));
}

TEST (XmlStreamWriter, TextPassedToASinkInPiecesIsTheSameDocument)
{
    // Pieces as small as a few bytes cut through open tags, attributes and texts.
    const auto tree = parse ("<rin:Root xmlns:rin=\"http://example.com/a/namespace/long/enough/to/wrap\" B=\"2\">"
                             "<Section><Inner First=\"a value that is long enough to pass the limit of the line\" "
                             "Second=\"x\"><Deeper/></Inner></Section><Mixed>before <Inner/>after</Mixed>"
                             "<Leaf>&amp; &lt; text</Leaf><Empty/></rin:Root>");

    for (const size_t chunkBytes : { (size_t) 1, (size_t) 7, (size_t) 64, (size_t) 65536 })
    {
        std::string pieces;
        int calls = 0;

        XmlStreamWriter writer (false);
        // Set before the first element, so nothing is written ahead of it. The sink takes the
        // early pieces, and finish() returns the rest, which must go on the end.
        writer.sendTo ([&] (const char* data, size_t numBytes) { pieces.append (data, numBytes); ++calls; }, chunkBytes);
        stream (writer, *tree);
        pieces += writer.finish();

        EXPECT_EQ (pieces, juceText (*tree)) << chunkBytes;

        // Larger sizes get no such count, as the document may go out in few pieces or wait for
        // finish().
        if (chunkBytes < 64)
        {
            EXPECT_GT (calls, 5) << "the text went out as it was written";
        }
    }
}

TEST (XmlStreamWriter, WritesWhatJuceWritesForAnyTextInATree)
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
        EXPECT_EQ (streamed (*tree), juceText (*tree)) << value;
    }
}

TEST (XmlStreamWriter, WritesForbiddenCharactersAsSpacesThroughoutATree)
{
    const auto value = juce::String::fromUTF8 ("a\x0b"
                                               "b\x1f"
                                               "c\xef\xbf\xbe"
                                               "d\tkept\n");
    const auto tree = treeWith (value);
    const auto expected = treeWith ("a b c d\tkept\n");

    const auto written = streamed (*tree, true);
    EXPECT_EQ (written, juceText (*expected));
    // Character 11 is the 0b from above as a decimal reference, which must be gone; 9 is the tab,
    // which the attribute values still carry as a reference.
    EXPECT_EQ (written.find ("&#11;"), std::string::npos);
    EXPECT_NE (written.find ("&#9;"), std::string::npos);
}
