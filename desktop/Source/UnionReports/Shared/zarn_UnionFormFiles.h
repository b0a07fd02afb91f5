#pragma once

#include <juce_data_structures/juce_data_structures.h>

namespace zarn
{
/**
    The union forms' files in the program's data folder (remembered numbers, representative
    profiles): XML in JUCE's default text format, written atomically and readable by the user
    only.

    Reading is bounded in size and nesting. A file that is there but cannot be read or parsed is
    kept aside as a ".damaged" copy and logged; while no copy could be made, the file must not be
    replaced (mayReplace is false).
*/
struct UnionFormFiles
{
    /** Larger files are not read. */
    static constexpr juce::int64 maxFileSize = 8 * 1024 * 1024;

    /** The program's data folder. */
    static juce::File getDataFolder();

    /** A file of that name in the program's data folder. */
    static juce::File getDataFile (const juce::String& fileName);

    /** What reading a file gave. */
    struct ReadResult
    {
        std::unique_ptr<juce::XmlElement> xml; ///< null when there is no usable document
        bool damaged = false; ///< the file was there but not usable
        bool mayReplace = true; ///< false when a damaged file could not be kept aside
    };

    /** Reads the file as an XML document. No file, a folder or an empty file give no document and
        nothing damaged. */
    static ReadResult readXml (const juce::File& file);

    /** A tree read from a file, and whether the file may be replaced (see ReadResult). */
    struct LoadedTree
    {
        juce::ValueTree tree;
        bool mayReplace = true;
    };

    /** Reads the file into a tree: the tree made from its document, whatever the root's name, or
        an empty tree of the root type. */
    static LoadedTree readTree (const juce::File& file, const juce::Identifier& rootType);

    /** Writes the document in the default text format (declaration naming UTF-8, lines wrapped at
        60, "\r\n") atomically and owner-only. False when the file was not replaced. */
    static bool writeXml (const juce::XmlElement& xml, const juce::File& file);
};
} // namespace zarn
