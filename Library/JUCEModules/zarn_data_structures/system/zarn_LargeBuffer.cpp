/*
 * Gets a buffer's memory either as anonymous pages of its own (Linux and BSD, from mappedSize up)
 * or from malloc, and gives it back the matching way. The constructor makes that choice once and
 * records it in mappedBytes: zero means heap, anything else is the exact length to unmap. shrink
 * and release go by that field and not by the size, so a mapped buffer shrunk below mappedSize is
 * still unmapped. On other platforms every buffer comes from the heap.
 */
#if JUCE_LINUX || JUCE_BSD
    #include <sys/mman.h>
    #include <unistd.h>
    #define ZARN_LARGE_BUFFER_MAPS_PAGES 1
#else
    #define ZARN_LARGE_BUFFER_MAPS_PAGES 0
#endif

namespace zarn
{
namespace
{
#if ZARN_LARGE_BUFFER_MAPS_PAGES
size_t pageSize() noexcept
{
    static const auto size = (size_t)::sysconf (_SC_PAGESIZE);
    return size;
}

constexpr size_t hugePageSize = 2 * 1024 * 1024;
#endif
} // namespace

LargeBuffer::LargeBuffer (size_t size) : numBytes (size)
{
    if (size == 0)
        return;

#if ZARN_LARGE_BUFFER_MAPS_PAGES
    if (size >= mappedSize)
    {
        // The buffer starts on a huge page and asks for huge pages: a fresh page costs a fault
        // (in a virtual machine a costly one), and a huge page stands for 512 of them.
        const auto length = (size + pageSize() - 1) / pageSize() * pageSize();
        const auto span = length + hugePageSize;
        auto* mapped = static_cast<char*> (::mmap (nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));

        if (mapped == MAP_FAILED)
            throw std::bad_alloc();

        // mmap only promises page alignment, so the span holds one huge page extra and the start
        // is rounded up within it: mapped at 0x7f0000101000, start becomes 0x7f0000200000 and head
        // is 0xff000. The unused head and tail are then unmapped, leaving exactly length bytes.
        auto* start = reinterpret_cast<char*> ((reinterpret_cast<uintptr_t> (mapped) + hugePageSize - 1) & ~(uintptr_t) (hugePageSize - 1));
        const auto head = (size_t) (start - mapped);

        if (head > 0)
            ::munmap (mapped, head);

        if (span - head > length)
            ::munmap (start + length, span - head - length);

    #ifdef MADV_HUGEPAGE
        ::madvise (start, length, MADV_HUGEPAGE);
    #endif

    #ifdef MADV_POPULATE_WRITE
        // The pages are taken at once: the buffer is written right away.
        ::madvise (start, length, MADV_POPULATE_WRITE);
    #endif

        bytes = start;
        mappedBytes = length;
        return;
    }
#endif

    bytes = static_cast<char*> (std::malloc (size));

    if (bytes == nullptr)
        throw std::bad_alloc();
}

LargeBuffer LargeBuffer::copyOf (const void* data, size_t size)
{
    LargeBuffer copy (size);

    if (size > 0)
        std::memcpy (copy.bytes, data, size);

    return copy;
}

LargeBuffer::~LargeBuffer()
{
    release();
}

LargeBuffer::LargeBuffer (LargeBuffer&& other) noexcept
    : bytes (std::exchange (other.bytes, nullptr)),
      numBytes (std::exchange (other.numBytes, 0)),
      mappedBytes (std::exchange (other.mappedBytes, 0))
{
}

LargeBuffer& LargeBuffer::operator= (LargeBuffer&& other) noexcept
{
    // Without this check a self-move would release the bytes it is about to keep.
    if (this != &other)
    {
        release();
        bytes = std::exchange (other.bytes, nullptr);
        numBytes = std::exchange (other.numBytes, 0);
        mappedBytes = std::exchange (other.mappedBytes, 0);
    }

    return *this;
}

void LargeBuffer::shrink (size_t newSize) noexcept
{
    numBytes = std::min (newSize, numBytes);

#if ZARN_LARGE_BUFFER_MAPS_PAGES
    if (mappedBytes == 0)
        return;

    const auto page = pageSize();
    // Rounded up, so a partly used page stays: with 4096-byte pages, shrinking to 4097 bytes keeps
    // 8192.
    const auto keptPages = (numBytes + page - 1) / page * page;

    if (keptPages >= mappedBytes)
        return;

    // No page is left to keep, so release also nulls the pointer to the unmapped range.
    if (keptPages == 0)
    {
        release();
        return;
    }

    ::munmap (bytes + keptPages, mappedBytes - keptPages);
    mappedBytes = keptPages;
#endif
}

void LargeBuffer::release() noexcept
{
    if (bytes != nullptr)
    {
#if ZARN_LARGE_BUFFER_MAPS_PAGES
        if (mappedBytes > 0)
            ::munmap (bytes, mappedBytes);
        else
#endif
            std::free (bytes);
    }

    bytes = nullptr;
    numBytes = 0;
    mappedBytes = 0;
}
} // namespace zarn

#undef ZARN_LARGE_BUFFER_MAPS_PAGES
