#include "zarn_FileStamp.h"

#include <juce_cryptography/juce_cryptography.h>

FileStamp FileStamp::of (const juce::File& file)
{
    FileStamp stamp;

    if (! zarn::RegularFile::isRegular (file))
        return stamp;

    stamp.exists = true;
    stamp.size = file.getSize();
    stamp.modifiedMs = file.getLastModificationTime().toMilliseconds();

    juce::MemoryBlock bytes;

    if (zarn::RegularFile::read (file, zarn::RinDocumentReader::maxFileSize, bytes).wasOk())
        stamp.digest = juce::SHA256 (bytes).toHexString();

    return stamp;
}

bool FileStamp::operator== (const FileStamp& other) const noexcept
{
    return exists == other.exists && size == other.size && modifiedMs == other.modifiedMs && digest == other.digest;
}
