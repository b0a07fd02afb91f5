#include "zarn_StateBlock.h"

#include "zarn_StateXml.h"

#include <zarn_data_structures/zarn_data_structures.h>

juce::MemoryBlock StateBlock::write (const juce::ValueTree& tree, float parameterValue)
{
    juce::MemoryBlock block;

    if (tree.isValid())
    {
        {
            juce::MemoryOutputStream out (block, false);
            out.writeInt ((int) magicNumber);
            out.writeInt (0);
            StateXml::write (tree, out, parameterAttribute, parameterValue >= 0.5f ? "1" : "0");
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

    const auto text = juce::String::fromUTF8 (bytes + 8, juce::jmin (sizeInBytes - 8, length));

    if (auto xml = zarn::XmlText::parse (text))
        return juce::ValueTree::fromXml (*xml);

    return {};
}

float StateBlock::takeParameterValue (juce::ValueTree& tree)
{
    const auto value = tree.getProperty (parameterAttribute, 0);
    tree.removeProperty (parameterAttribute, nullptr);
    return static_cast<bool> (value) ? 1.0f : 0.0f;
}
