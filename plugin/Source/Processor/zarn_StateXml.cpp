#include "zarn_StateXml.h"

#include <zarn_data_structures/zarn_data_structures.h>

#include <unordered_map>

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

constexpr const char* base64Prefix = "base64:";

// JUCE takes the size a binary value's text declares before its dot (a "base64:" name), whatever
// the text holds: true when that is negative or more than the rest of the text could hold.
bool declaresOversizedBinary (const juce::String& name, const juce::String& value)
{
    if (! name.startsWith (base64Prefix))
        return false;

    const auto dot = value.indexOfChar ('.');

    if (dot < 0)
        return false;

    const auto declared = value.substring (0, dot).getIntValue();
    return declared < 0 || (size_t) declared > (size_t) (value.length() - dot) * 3 / 4 + 1;
}

// True when an attribute of the element or of its children does.
bool holdsOversizedBinary (const zarn::XmlNode& element)
{
    for (int i = 0; i < element.getNumAttributes(); ++i)
        if (declaresOversizedBinary (element.getAttributeName (i), element.getAttributeValue (i)))
            return true;

    for (const auto* child : element.getChildIterator())
        if (! child->isTextElement() && holdsOversizedBinary (*child))
            return true;

    return false;
}

// The same of a parsed element, which it takes apart: an attribute reached by its index walks
// all before it, so each is taken off the front in turn.
bool takesOversizedBinary (juce::XmlElement& element)
{
    for (auto count = element.getNumAttributes(); count > 0; --count)
    {
        const auto name = element.getAttributeName (0);

        if (declaresOversizedBinary (name, element.getAttributeValue (0)))
            return true;

        element.removeAttribute (name);
    }

    for (auto* child : element.getChildIterator())
        if (takesOversizedBinary (*child))
            return true;

    return false;
}

// Up to this many properties a node, setting them one by one, each looked up among those before
// it, costs less than JUCE's one pass from an element's attributes.
constexpr int maxPropertiesSetOneByOne = 64;

bool hasNodeOfManyProperties (const zarn::XmlNode& element)
{
    if (element.getNumAttributes() > maxPropertiesSetOneByOne)
        return true;

    for (const auto* child : element.getChildIterator())
        if (! child->isTextElement() && hasNodeOfManyProperties (*child))
            return true;

    return false;
}

// Makes the nodes of a parsed text. The few names the text repeats are each made an Identifier
// once: JUCE's pool of them would be searched for every node and property otherwise.
class NodeReader
{
public:
    juce::ValueTree makeNode (const zarn::XmlNode& element)
    {
        const auto count = element.getNumAttributes();
        juce::ValueTree node (identifier (element.getTagName()));

        for (int i = 0; i < count; ++i)
        {
            auto name = element.getAttributeName (i);
            juce::var value (element.getAttributeValue (i));

            // As JUCE reads them: binary data under the name without its prefix.
            if (name.startsWith (base64Prefix))
            {
                if (declaresOversizedBinary (name, value.toString()))
                {
                    oversized = true;
                    return node;
                }

                juce::MemoryBlock data;

                if (data.fromBase64Encoding (value.toString()))
                {
                    name = name.substring ((int) std::strlen (base64Prefix));
                    value = std::move (data);
                }
            }

            // A name given twice reads as its first, as JUCE's lookup of the property has it.
            const auto key = identifier (name);

            if (! node.hasProperty (key))
                node.setProperty (key, value, nullptr);
        }

        return node;
    }

    bool tookOversizedBinary() const noexcept { return oversized; }

    // Each node goes in before its children, so a child's arrival is told to no more than it.
    void addChildren (const zarn::XmlNode& element, juce::ValueTree& node)
    {
        for (const auto* child : element.getChildIterator())
        {
            if (child->isTextElement())
                continue;

            auto childNode = makeNode (*child);
            node.appendChild (childNode, nullptr);
            addChildren (*child, childNode);
        }
    }

private:
    struct TextHash
    {
        size_t operator() (const juce::String& text) const noexcept { return (size_t) text.hash(); }
    };

    juce::Identifier identifier (const juce::String& name)
    {
        const auto found = names.find (name);
        return found != names.end() ? found->second : names.emplace (name, juce::Identifier (name)).first->second;
    }

    std::unordered_map<juce::String, juce::Identifier, TextHash> names;
    bool oversized = false;
};
} // namespace

void StateXml::dropTexts (juce::XmlElement& element)
{
    element.deleteAllTextElements();

    for (auto* child : element.getChildIterator())
        dropTexts (*child);
}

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

juce::ValueTree StateXml::read (const juce::String& text)
{
    zarn::XmlTree document;

    // The one-pass parser refuses references to characters XML does not allow, such as control
    // characters, which the writer writes as references all the same: such a text goes the
    // way of XmlText::parse, and is refused only where that refuses it. So does a text with a
    // node of many properties, which JUCE's route sets in one pass. Either way a binary value
    // declaring more than its text holds, which would take any amount of memory, is refused
    // on the values as parsed, before any is decoded.
    const auto parsed = document.parse (text).wasOk();

    if (! parsed || hasNodeOfManyProperties (*document.getRoot()))
    {
        if (parsed && holdsOversizedBinary (*document.getRoot()))
            return {};

        document.clear();
        const auto element = zarn::XmlText::parse (text);

        if (element == nullptr)
            return {};

        if (! parsed)
            if (juce::XmlElement copy (*element); takesOversizedBinary (copy))
                return {};

        dropTexts (*element);
        return juce::ValueTree::fromXml (*element);
    }

    NodeReader reader;
    const auto& root = *document.getRoot();
    auto tree = reader.makeNode (root);
    reader.addChildren (root, tree);
    return reader.tookOversizedBinary() ? juce::ValueTree() : tree;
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
