// Writes what the RIN writer makes of every RIN fixture under tests/data and of the benchmark
// documents into a folder, with the file id and creation time (which differ on every save) set
// to fixed texts, so that the output of two builds can be compared byte for byte:
//     zarn_rin_output_check <tests/data folder> <output folder>
#include "zarn_RinBenchDocuments.h"

namespace
{
juce::String withFixedHeader (juce::String text)
{
    for (auto* tag : { "FileId", "FileCreatedDateTime" })
    {
        const auto open = "<" + juce::String (tag) + ">", close = "</" + juce::String (tag) + ">";
        const auto start = text.indexOf (open), end = text.indexOf (close);

        if (start >= 0 && end > start)
            text = text.substring (0, start + open.length()) + "fixed" + text.substring (end);
    }

    return text;
}

void writeCheckedCopy (const zarn::Rin& rin, const juce::File& target)
{
    const auto result = zarn::saveRinFile (rin, target);

    if (result.failed())
        target.replaceWithText ("save failed: " + result.getErrorMessage());
    else
        target.replaceWithText (withFixedHeader (target.loadFileAsString()));
}
} // namespace

int main (int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf (stderr, "usage: zarn_rin_output_check <tests/data folder> <output folder>\n");
        return 2;
    }

    const juce::File data (juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]));
    const juce::File output (juce::File::getCurrentWorkingDirectory().getChildFile (argv[2]));
    output.createDirectory();
    int written = 0;

    for (const auto& entry : juce::RangedDirectoryIterator (data, true, "*", juce::File::findFiles))
    {
        const auto file = entry.getFile();
        auto loaded = zarn::loadRinFile (file);

        if (! loaded.loaded)
            continue;

        const auto name = file.getRelativePathFrom (data).replaceCharacter ('/', '_');
        writeCheckedCopy (loaded.rin, output.getChildFile (name + ".out"));
        ++written;
    }

    for (int participants : { 100, 1000, 10000 })
    {
        const auto rin = zarn::bench::makeRinDocument (participants);
        const auto target = output.getChildFile ("bench-" + juce::String (participants) + ".out");
        writeCheckedCopy (rin, target);
        // The document read back and written again goes through the reader as well.
        writeCheckedCopy (zarn::loadRinFile (target).rin, output.getChildFile ("bench-" + juce::String (participants) + "-again.out"));
        written += 2;
    }

    std::printf ("%d outputs written to %s\n", written, output.getFullPathName().toRawUTF8());
    return 0;
}
