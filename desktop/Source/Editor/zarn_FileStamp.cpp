#include "zarn_FileStamp.h"

#include <functional>
#include <string_view>

FileStamp FileStamp::of (const juce::File& file)
{
    FileStamp stamp;

    if (! zarn::RegularFile::isRegular (file))
        return stamp;

    stamp.exists = true;
    stamp.size = file.getSize();
    stamp.modifiedMs = file.getLastModificationTime().toMilliseconds();

    juce::MemoryBlock bytes;

    // A fast 64-bit hash tells a changed file from the one shown, beside its size and time; a
    // cryptographic digest of a large document took nearly as long as reading it.
    if (zarn::RegularFile::read (file, zarn::RinDocumentReader::maxFileSize, bytes).wasOk())
        stamp.digest = juce::String::toHexString ((juce::int64) std::hash<std::string_view> {}(
            std::string_view (static_cast<const char*> (bytes.getData()), bytes.getSize())));

    return stamp;
}

bool FileStamp::operator== (const FileStamp& other) const noexcept
{
    return exists == other.exists && size == other.size && modifiedMs == other.modifiedMs && digest == other.digest;
}
