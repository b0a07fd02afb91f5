#pragma once

#include <juce_data_structures/juce_data_structures.h>

/**
    The state block a host keeps in its project: magic number 0x21324356 and the XML text's
    length (both 32-bit little-endian), the tree as single-line XML, a zero byte. The root's
    last attribute, "savePromptParameter", holds the host parameter's value exactly as the
    shortest decimal text of the float ("0", "1", "0.46"), so a restore gives the parameter back
    as the host set it; older versions wrote "0" or "1" or nothing.
*/
struct StateBlock
{
    static constexpr juce::uint32 magicNumber = 0x21324356;

    /** The root attribute of the parameter's value. */
    static inline const juce::Identifier parameterAttribute { "savePromptParameter" };

    /** The block of the tree with the parameter's value. */
    static juce::MemoryBlock write (const juce::ValueTree& tree, float parameterValue);

    /** Takes the parameter's value out of a tree that read gave: the number, kept within 0..1;
        a text that is no number counts as on (1) or off (0) as a boolean property reads, none
        as 0. The attribute is removed. */
    static float takeParameterValue (juce::ValueTree& tree);

    /** The attribute's text for a value: the shortest decimal that reads back as the same
        float, within 0..1 (anything not finite gives "0"). */
    static juce::String parameterText (float value);

    /** The tree inside a block, with every property as text; an invalid tree when the block is
        8 bytes or fewer, has another magic number, a length of 0 or less, or XML that does not
        parse (or nests deeper than any state of ours). A length beyond the block reads only the
        bytes present. */
    static juce::ValueTree read (const void* data, int sizeInBytes);
};
