#include "zarn_StateXml.h"

#include <zarn_data_structures/zarn_data_structures.h>

namespace
{
// The characters JUCE's XML writer writes as they are.
bool isPlain (juce::juce_wchar c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
        || (c < 128 && std::strchr (" .,;:-()_+=?!$#@[]/|*%~{}'\\", (int) c) != nullptr && c != 0);
}

// An attribute value escaped as JUCE's writer escapes it: line ends and every character outside
// its plain set as decimal character references.
void appendEscaped (std::string& out, const juce::String& text)
{
    for (auto p = text.getCharPointer(); ! p.isEmpty();)
    {
        const auto c = p.getAndAdvance();

        if (isPlain (c))
        {
            out += (char) c;
            continue;
        }

        switch (c)
        {
            case '&':
                out += "&amp;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '<':
                out += "&lt;";
                break;
            default:
                out += "&#";
                out += std::to_string ((juce::uint32) c);
                out += ';';
                break;
        }
    }
}

// The node's property values in property order, in one pass: JUCE looks a property up by name
// among all of the node's, and copying them into a new node does so for each.
juce::Array<juce::var> propertyValues (const juce::ValueTree& node)
{
    juce::Array<juce::var> values;
    const auto count = node.getNumProperties();
    values.ensureStorageAllocated (count);

    if (count <= 16)
    {
        for (int i = 0; i < count; ++i)
            values.add (node[node.getPropertyName (i)]);

        return values;
    }

    // The binary form lists the properties in order with their values.
    juce::MemoryOutputStream binary;
    node.writeToStream (binary);

    juce::MemoryInputStream in (binary.getData(), binary.getDataSize(), false);
    in.readString();
    const auto numProperties = in.readCompressedInt();

    for (int i = 0; i < numProperties && ! in.isExhausted(); ++i)
    {
        in.readString();
        values.add (juce::var::readFromStream (in));
    }

    return values;
}

void appendAttribute (std::string& out, const juce::String& name, const juce::String& value)
{
    out += ' ';
    out += name.toStdString();
    out += "=\"";
    appendEscaped (out, value);
    out += '"';
}

void appendProperty (std::string& out, const juce::String& name, const juce::var& value)
{
    if (const auto* data = value.getBinaryData())
        appendAttribute (out, "base64:" + name, data->toBase64Encoding());
    else
        appendAttribute (out, name, value.toString());
}

constexpr size_t flushBytes = 1 << 16;

// Writes the node that comes next in the tree's binary form (ValueTree::writeToStream: type,
// properties with their values in order, children), so no property is looked up by name.
void writeNode (juce::MemoryInputStream& in, std::string& out, juce::OutputStream& stream)
{
    const auto type = in.readString().toStdString();
    out += '<';
    out += type;
    const auto numProperties = in.readCompressedInt();

    for (int i = 0; i < numProperties && ! in.isExhausted(); ++i)
    {
        const auto name = in.readString();
        const auto value = juce::var::readFromStream (in);
        appendProperty (out, name, value);
    }

    if (out.size() >= flushBytes)
    {
        stream.write (out.data(), out.size());
        out.clear();
    }

    const auto numChildren = in.isExhausted() ? 0 : in.readCompressedInt();

    if (numChildren <= 0)
    {
        out += "/>";
        return;
    }

    out += '>';

    for (int i = 0; i < numChildren && ! in.isExhausted(); ++i)
        writeNode (in, out, stream);

    out += "</";
    out += type;
    out += '>';
}
} // namespace

void StateXml::write (const juce::ValueTree& tree, juce::OutputStream& out)
{
    juce::MemoryOutputStream binary;
    tree.writeToStream (binary);
    juce::MemoryInputStream in (binary.getData(), binary.getDataSize(), false);

    std::string text ("<?xml version=\"1.0\" encoding=\"UTF-8\"?> ");
    text.reserve (flushBytes * 2);
    writeNode (in, text, out);
    out.write (text.data(), text.size());
}

juce::ValueTree StateXml::makeNode (const juce::Identifier& type, const std::vector<std::pair<juce::Identifier, juce::String>>& properties)
{
    constexpr size_t fewProperties = 16;

    if (properties.size() <= fewProperties)
    {
        juce::ValueTree node (type);

        for (const auto& [name, value] : properties)
            node.setProperty (name, value, nullptr);

        return node;
    }

    // JUCE's parser appends attributes and fromXml copies them, both in one pass.
    std::string text ("<");
    text += type.toString().toStdString();

    for (const auto& [name, value] : properties)
        appendAttribute (text, name.toString(), value);

    text += "/>";

    if (auto xml = zarn::XmlText::parse (juce::String::fromUTF8 (text.data(), (int) text.size())))
        return juce::ValueTree::fromXml (*xml);

    return {};
}

juce::StringArray StateXml::readValues (const juce::ValueTree& node)
{
    juce::StringArray texts;

    for (const auto& value : propertyValues (node))
        texts.add (value.toString());

    return texts;
}
