// Texts the XML tests build and compare.
#pragma once

#include <juce_core/juce_core.h>

#include <string>

namespace zarn::test
{
/** Elements nested to the depth, with the given text at the innermost level. */
inline juce::String nestedElements (int depth, const char* inner = "")
{
    juce::MemoryOutputStream text;

    for (int i = 0; i < depth; ++i)
        text << "<a>";

    text << inner;

    for (int i = 0; i < depth; ++i)
        text << "</a>";

    return text.toString();
}

/** What juce::XmlElement::writeTo writes of the tree with the default format. */
inline std::string juceText (const juce::XmlElement& root)
{
    juce::MemoryOutputStream out;
    root.writeTo (out, juce::XmlElement::TextFormat());
    return out.toString().toStdString();
}
} // namespace zarn::test
