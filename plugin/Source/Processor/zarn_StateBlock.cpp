#include "zarn_StateBlock.h"

#include "zarn_StateXml.h"

#include <zarn_data_structures/zarn_data_structures.h>

#include <algorithm>

juce::MemoryBlock StateBlock::write (const juce::ValueTree& tree)
{
    juce::MemoryBlock block;

    if (tree.isValid())
    {
        {
            juce::MemoryOutputStream out (block, false);
            out.writeInt ((int) magicNumber);
            out.writeInt (0);
            StateXml::write (tree, out);
            out.writeByte (0);
        }

        const auto length = juce::ByteOrder::swapIfBigEndian ((juce::uint32) block.getSize() - 9);
        block.copyFrom (&length, 4, 4);
    }

    return block;
}

juce::ValueTree StateBlock::read (const void* data, int sizeInBytes)
{
    if (data == nullptr || sizeInBytes <= 8)
        return {};

    const auto* bytes = static_cast<const char*> (data);

    if (juce::ByteOrder::littleEndianInt (bytes) != magicNumber)
        return {};

    const auto length = (int) juce::ByteOrder::littleEndianInt (bytes + 4);

    if (length <= 0)
        return {};

    // A host hands back any bytes. The text ends at its zero byte, as JUCE's own reader has it,
    // and what is not UTF-8 becomes U+FFFD, so a restored tree saves and restores as itself.
    const auto* start = bytes + 8;
    const auto* end = start + juce::jmin (sizeInBytes - 8, length);
    end = std::find (start, end, '\0');
    const auto text = zarn::Utf8Text::fromBytes (start, (size_t) (end - start));

    auto tree = StateXml::read (text);
    tree.removeProperty (parameterAttribute, nullptr);
    return tree;
}
