/*
 * Turns a link into a file name and puts files under names that are still free. nameFromLink cuts,
 * unescapes and cleans the text; makeUnderFreeName then walks through the numbered forms and lets
 * its callback try to make each one. The making is itself the test for a free name, so no other
 * program can take the name between a check and its use. placeWithoutReplacing builds on this with
 * hard links.
 */
#include "zarn_ReportFileNames.h"

#include <zarn_data_structures/zarn_data_structures.h>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace ReportFileNames
{
namespace
{
int hexValue (char c)
{
    // Through unsigned char, so a byte above 127 doesn't turn negative; a character that is no
    // hexadecimal digit gives -1.
    return juce::CharacterFunctions::getHexDigitValue ((juce::juce_wchar) (unsigned char) c);
}

juce::String lastSegment (const juce::String& text)
{
    // With neither separator both searches give -1, and the substring from 0 is the whole text.
    const auto from = juce::jmax (text.lastIndexOfChar ('/'), text.lastIndexOfChar ('\\'));
    return text.substring (from + 1);
}
} // namespace

juce::String unescape (const juce::String& text)
{
    juce::MemoryOutputStream bytes;
    // Works on bytes because one character may be spread over several escapes: "%C3%A9" gives the
    // two bytes of a single "é".
    const auto utf8 = text.toStdString();

    for (size_t i = 0; i < utf8.size(); ++i)
    {
        const auto c = utf8[i];

        if (c == '+')
        {
            bytes.writeByte (' ');
        }
        else if (c == '%' && i + 2 < utf8.size() && hexValue (utf8[i + 1]) >= 0 && hexValue (utf8[i + 2]) >= 0)
        {
            bytes.writeByte ((char) (hexValue (utf8[i + 1]) * 16 + hexValue (utf8[i + 2])));
            i += 2;
        }
        else
        {
            bytes.writeByte (c);
        }
    }

    return zarn::Utf8Text::fromBytes (static_cast<const char*> (bytes.getData()), bytes.getDataSize());
}

juce::String legalName (const juce::String& text)
{
    return zarn::SafeFileName::make (text);
}

juce::String nameFromLink (const juce::String& link, const juce::String& fallback)
{
    // Cut before unescaping, so an escaped "?" or "#" stays part of the name.
    const auto path = link.upToFirstOccurrenceOf ("#", false, false).upToFirstOccurrenceOf ("?", false, false);
    // The inner cut works on the link's own slashes, the outer one on those that unescaping brings
    // out: "x/a%2Fb.pdf" gives "a%2Fb.pdf", then "a/b.pdf", then "b.pdf".
    const auto name = legalName (lastSegment (unescape (lastSegment (path))));

    if (name.isNotEmpty())
        return name;

    const auto fallbackName = legalName (fallback);
    return fallbackName.isNotEmpty() ? fallbackName : juce::String ("Report");
}

juce::String numberedName (const juce::String& name, int n)
{
    if (n == 0)
        return name;

    // Only the last dot counts: "a.tar.gz" with 2 becomes "a.tar (2).gz", and "Report" with 1
    // becomes "Report (1)".
    const auto dot = name.lastIndexOfChar ('.');
    const auto extension = dot >= 0 ? name.substring (dot) : juce::String();
    return name.dropLastCharacters (extension.length()) + " (" + juce::String (n) + ")" + extension;
}

bool isDirectlyInside (const juce::File& file, const juce::File& folder)
{
    return file != juce::File() && folder != juce::File() && file.getParentDirectory() == folder
        && file.getFileName().isNotEmpty() && file.getFileName() != "." && file.getFileName() != "..";
}

juce::File makeUnderFreeName (const juce::File& folder, const juce::String& name,
                              const std::function<int (const juce::File&)>& make)
{
    for (int n = 0; n < maxAttempts; ++n)
    {
        // Checked before anything is made: the name can't lead out of the folder.
        const auto candidate = zarn::SafeFileName::childOf (folder, numberedName (name, n));

        if (candidate == juce::File())
            return {};

        const auto result = make (candidate);

        if (result == 0)
            return candidate;

        if (result != EEXIST)
            return {};
    }

    return {};
}

int createExclusively (const juce::File& file)
{
    return ::open (file.getFullPathName().toRawUTF8(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
}

bool writeAll (int descriptor, const char* data, size_t numBytes)
{
    while (numBytes > 0)
    {
        const auto written = ::write (descriptor, data, numBytes);

        // A signal came before anything was written, so the same bytes are tried again.
        if (written < 0 && errno == EINTR)
            continue;

        if (written <= 0)
            return false;

        // write may take fewer bytes than asked; the loop goes on with the rest.
        data += written;
        numBytes -= (size_t) written;
    }

    return true;
}

juce::File placeWithoutReplacing (const juce::File& written, const juce::File& folder, const juce::String& name)
{
    if (! isDirectlyInside (written, folder))
        return {};

    // link() fails with EEXIST rather than replace a file, a folder or a symbolic link.
    const auto placed = makeUnderFreeName (folder, name, [&written] (const juce::File& candidate) {
        return ::link (written.getFullPathName().toRawUTF8(), candidate.getFullPathName().toRawUTF8()) == 0 ? 0 : errno;
    });

    // Removed only after the link exists, so the content has a name at every moment.
    if (placed != juce::File())
        ::unlink (written.getFullPathName().toRawUTF8());

    return placed;
}
} // namespace ReportFileNames
