#pragma once

#include <juce_data_structures/juce_data_structures.h>

/**
    The state tree as XML text and nodes with many properties, each in one pass.

    JUCE's own routes cost time that grows with the square of a node's number of properties
    (each property is looked up among those already there as it is added), so a node holding
    tens of thousands of them, as a session of many roles does, would stall every save.
*/
struct StateXml
{
    /** Writes the tree as tree.createXml() written with XmlElement::TextFormat().singleLine()
        would be, byte for byte. Nodes nest no deeper than the tree does. */
    static void write (const juce::ValueTree& tree, juce::OutputStream& out);

    /** The tree of an XML text, as juce::ValueTree::fromXml makes it of the element
        XmlText::parse gives (attributes named "base64:" and a name hold that name's binary
        value, text is left out), in one pass without building the element where zarn::XmlTree
        takes the text. An invalid tree when XmlText::parse refuses the text or a binary value
        declares more bytes than its text holds. */
    static juce::ValueTree read (const juce::String& text);

    /** A node of the type holding the properties in the given order (names must differ). */
    static juce::ValueTree makeNode (const juce::Identifier& type, const std::vector<std::pair<juce::Identifier, juce::String>>& properties);

    /** The node's property values as text, in property order. */
    static juce::StringArray readValues (const juce::ValueTree& node);

    /** Removes the text between tags, at every depth: a state tree has no place for it (JUCE's
        fromXml asserts on it and drops it). The depth is the parser's, which is bounded. */
    static void dropTexts (juce::XmlElement& element);
};
