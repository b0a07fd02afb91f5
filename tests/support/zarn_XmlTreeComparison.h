// Compares a parsed XmlTree node with the element juce::XmlDocument makes of the same text;
// shared by the tests and the differential fuzz target.
#pragma once

#include <zarn_data_structures/zarn_data_structures.h>

namespace zarn::test
{
/** The first difference between the two trees (tag names, attributes in order, text nodes,
    children), or the empty text when they are the same. */
inline juce::String firstDifference (const juce::XmlElement& expected, const XmlNode& node, const juce::String& where = "/")
{
    if (expected.isTextElement() != node.isTextElement())
        return where + ": text node against element";

    if (expected.isTextElement())
        return expected.getText() == node.getText() ? juce::String() : where + ": text \"" + node.getText() + "\", expected \"" + expected.getText() + "\"";

    const auto here = where + expected.getTagName() + "/";

    if (expected.getTagName() != node.getTagName())
        return here + ": tag " + node.getTagName();

    if (expected.getNumAttributes() != node.getNumAttributes())
        return here + ": " + juce::String (node.getNumAttributes()) + " attributes";

    for (int i = 0; i < expected.getNumAttributes(); ++i)
        if (expected.getAttributeName (i) != node.getAttributeName (i) || expected.getAttributeValue (i) != node.getAttributeValue (i))
            return here + ": attribute " + node.getAttributeName (i) + "=\"" + node.getAttributeValue (i) + "\"";

    if (expected.getNumChildElements() != node.getNumChildElements())
        return here + ": " + juce::String (node.getNumChildElements()) + " children, expected " + juce::String (expected.getNumChildElements());

    auto* child = node.getFirstChildElement();

    for (auto* expectedChild : expected.getChildIterator())
    {
        if (auto difference = firstDifference (*expectedChild, *child, here); difference.isNotEmpty())
            return difference;

        child = child->getNextElement();
    }

    if (expected.getAllSubText() != node.getAllSubText())
        return here + ": all text \"" + node.getAllSubText() + "\"";

    return {};
}
} // namespace zarn::test
