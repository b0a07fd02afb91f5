#pragma once

#include <juce_data_structures/juce_data_structures.h>

/**
    The state block a host keeps in its project: magic number 0x21324356 and the XML text's
    length (both 32-bit little-endian), the tree as single-line XML, a zero byte. The host
    parameter's value is no part of it; some older versions wrote it as the root attribute
    "savePromptParameter", which reading drops.
*/
struct StateBlock
{
    static constexpr juce::uint32 magicNumber = 0x21324356;

    /** The root attribute in which older versions kept the parameter's value. */
    static inline const juce::Identifier parameterAttribute { "savePromptParameter" };

    /** The block of the tree. */
    static juce::MemoryBlock write (const juce::ValueTree& tree);

    /** The tree inside a block, with every property as text and without the root's
        parameterAttribute; an invalid tree when the block is 8 bytes or fewer, has another
        magic number, a length of 0 or less, XML that does not parse (or nests deeper than
        any state of ours) or a binary value declaring more bytes than its text holds. A length
        beyond the block reads only the bytes present. */
    static juce::ValueTree read (const void* data, int sizeInBytes);
};
