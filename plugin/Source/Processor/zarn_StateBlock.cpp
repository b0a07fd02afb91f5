#include "zarn_StateBlock.h"

#include "zarn_StateXml.h"

#include <zarn_data_structures/zarn_data_structures.h>

#include <algorithm>
#include <charconv>
#include <cmath>

juce::MemoryBlock StateBlock::write (const juce::ValueTree& tree, float parameterValue)
{
    juce::MemoryBlock block;

    if (tree.isValid())
    {
        {
            juce::MemoryOutputStream out (block, false);
            out.writeInt ((int) magicNumber);
            out.writeInt (0);
            StateXml::write (tree, out, parameterAttribute, parameterText (parameterValue));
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

    if (auto xml = zarn::XmlText::parse (text))
        return juce::ValueTree::fromXml (*xml);

    return {};
}

juce::String StateBlock::parameterText (float value)
{
    // The shortest text that reads back as the same float: "0", "1", "0.46".
    const auto kept = std::isfinite (value) ? juce::jlimit (0.0f, 1.0f, value) : 0.0f;
    char text[32];
    const auto written = std::to_chars (std::begin (text), std::end (text), kept);
    return juce::String (text, (size_t) (written.ptr - text));
}

float StateBlock::takeParameterValue (juce::ValueTree& tree)
{
    const auto value = tree.getProperty (parameterAttribute, 0);
    tree.removeProperty (parameterAttribute, nullptr);

    const auto text = value.toString().toStdString();
    float number = 0.0f;
    const auto read = std::from_chars (text.data(), text.data() + text.size(), number);

    if (read.ec == std::errc() && read.ptr == text.data() + text.size() && std::isfinite (number))
        return juce::jlimit (0.0f, 1.0f, number);

    // Not a number: read as the on or off that older versions wrote ("true" among them).
    return static_cast<bool> (value) ? 1.0f : 0.0f;
}
