/*
 * Reads and writes small XML files so that content which can't be read is not lost on the next
 * save. readTree builds on readXml, which calls keepAside for an unusable file; the outcome
 * travels back as mayReplace, and the caller must heed it, since writeXml does not check it.
 */
#include "zarn_UnionFormFiles.h"

#include <zarn_cloud/zarn_cloud.h>

#include <zarn_widgets/zarn_widgets.h>

namespace zarn
{
juce::File UnionFormFiles::getDataFolder()
{
    return DataFolder::getProgramFolder();
}

juce::File UnionFormFiles::getDataFile (const juce::String& fileName)
{
    return getDataFolder().getChildFile (fileName);
}

namespace
{
// Copies the file beside itself once; an identical copy kept earlier counts.
bool keepAside (const juce::File& file)
{
    const auto aside = file.getSiblingFile (file.getFileName() + ".damaged");

    if (aside.existsAsFile() && aside.hasIdenticalContentTo (file))
        return true;

    // An earlier copy with other content keeps its name; this one gets the next free name.
    const auto target = aside.getNonexistentSibling (false);
    const bool kept = file.copyFileTo (target);

    AppLogger::write (AppLogger::warn, "Unreadable file " + file.getFullPathName(),
                      kept ? "Kept as " + target.getFullPathName() : juce::String ("Could not keep a copy; the file is left unchanged"));
    return kept;
}
} // namespace

UnionFormFiles::ReadResult UnionFormFiles::readXml (const juce::File& file)
{
    ReadResult result;

    if (file.getFullPathName().isEmpty() || ! file.existsAsFile())
        return result;

    // An empty file holds nothing to keep, so it counts as absent and may be replaced.
    if (file.getSize() == 0 && RegularFile::isRegular (file))
        return result;

    // A failed read and a failed parse both leave xml null and are handled alike below.
    if (juce::String text; RegularFile::readText (file, maxFileSize, text).wasOk())
        result.xml = XmlText::parse (text);

    if (result.xml == nullptr)
    {
        result.damaged = true;
        result.mayReplace = keepAside (file);
    }

    return result;
}

UnionFormFiles::LoadedTree UnionFormFiles::readTree (const juce::File& file, const juce::Identifier& rootType)
{
    auto read = readXml (file);
    // Starting from an empty tree means that callers get a valid tree even when nothing could be
    // read.
    LoadedTree loaded { juce::ValueTree (rootType), read.mayReplace };

    if (read.xml != nullptr)
        if (auto tree = juce::ValueTree::fromXml (*read.xml); tree.isValid())
            loaded.tree = tree;

    return loaded;
}

bool UnionFormFiles::writeXml (const juce::XmlElement& xml, const juce::File& file)
{
    if (file.getFullPathName().isEmpty())
        return false;

    return DataFolder::replaceFilePrivately (file, xml.toString());
}
} // namespace zarn
