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

    /** A node of the type holding the properties in the given order (names must differ). */
    static juce::ValueTree makeNode (const juce::Identifier& type, const std::vector<std::pair<juce::Identifier, juce::String>>& properties);

    /** The node's property values as text, in property order. */
    static juce::StringArray readValues (const juce::ValueTree& node);
};
