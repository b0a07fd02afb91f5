/*
 * Checks a byte buffer that takes its memory from the heap below LargeBuffer::mappedSize and from
 * mapped pages from that size on. The tests fill a buffer with a pattern that depends on the
 * position, then copy, shrink or move it and read the pattern back. Start addresses are noted
 * beforehand and compared afterwards, to show that the bytes stayed in place. Whether released
 * pages have left the process is asked of the kernel, right after the release and before another
 * mapping could take the same address.
 */
#include <gtest/gtest.h>

#include <zarn_data_structures/zarn_data_structures.h>

#include <sys/mman.h>
#include <unistd.h>

using zarn::LargeBuffer;

namespace
{
// Page sizes differ between machines, so the kept sizes and the rounding below use the one the
// system reports.
const size_t pageSize = (size_t)::sysconf (_SC_PAGESIZE);

void fillWithPattern (LargeBuffer& buffer)
{
    // As 7 is odd, the pattern runs through all 256 byte values before it repeats, so bytes
    // shifted by any distance but a multiple of 256 are noticed.
    for (size_t i = 0; i < buffer.size(); ++i)
        buffer.data()[i] = (char) (i * 7 + 3);
}

bool holdsPattern (const LargeBuffer& buffer)
{
    // An empty buffer passes without a look at data(), so the callers check the size first.
    for (size_t i = 0; i < buffer.size(); ++i)
        if (buffer.data()[i] != (char) (i * 7 + 3))
            return false;

    return true;
}

// True when the page holding the address belongs to the process (mincore refuses unmapped ones).
bool isMapped (const char* address)
{
    unsigned char resident = 0;
    // mincore takes only page-aligned addresses, so round down: with pages of 4096, address 10000
    // becomes 8192. The resident flag is ignored, because a page can be mapped without being in
    // memory.
    const auto page = reinterpret_cast<uintptr_t> (address) / pageSize * pageSize;
    return ::mincore (reinterpret_cast<void*> (page), pageSize, &resident) == 0;
}
} // namespace

TEST (LargeBuffer, SmallBuffersComeFromTheHeapAndLargeOnesArePages)
{
    for (const auto size : { (size_t) 1, (size_t) 4096, LargeBuffer::mappedSize - 1, LargeBuffer::mappedSize, LargeBuffer::mappedSize + 12345 })
    {
        SCOPED_TRACE (size);
        LargeBuffer buffer (size);
        ASSERT_EQ (buffer.size(), size);
        EXPECT_EQ (buffer.isMapped(), size >= LargeBuffer::mappedSize);
        fillWithPattern (buffer);
        EXPECT_TRUE (holdsPattern (buffer));

        const auto copy = LargeBuffer::copyOf (buffer.data(), buffer.size());
        ASSERT_EQ (copy.size(), size);
        EXPECT_TRUE (holdsPattern (copy));
    }

    EXPECT_EQ (LargeBuffer (0).data(), nullptr);
}

TEST (LargeBuffer, ShrinkingKeepsTheBytesInPlaceAndHandsTheRestBack)
{
    const auto size = LargeBuffer::mappedSize + 3 * pageSize + 100;

    // Kept sizes at, just before and just past page bounds, and none at all.
    for (const auto kept : { pageSize, pageSize + 1, 2 * pageSize - 1, size - 1, (size_t) 0 })
    {
        SCOPED_TRACE (kept);
        LargeBuffer buffer (size);
        fillWithPattern (buffer);
        // Noted before shrinking, because data() is null once nothing is kept.
        auto* const start = buffer.data();

        buffer.shrink (kept);
        ASSERT_EQ (buffer.size(), kept);

        if (kept == 0)
        {
            EXPECT_EQ (buffer.data(), nullptr);
            EXPECT_FALSE (isMapped (start));
            continue;
        }

        EXPECT_EQ (buffer.data(), start);
        EXPECT_TRUE (holdsPattern (buffer));

        // Rounds the kept size up to whole pages: with pages of 4096, keeping 4097 bytes puts the
        // first free page at start + 8192. This counts on start being page-aligned.
        const auto firstFreePage = start + (kept + pageSize - 1) / pageSize * pageSize;
        EXPECT_TRUE (isMapped (start + kept - 1));

        // Keeping all but one byte can round up past the end, where no page of this buffer is left
        // to ask about.
        if (firstFreePage < start + size)
        {
            EXPECT_FALSE (isMapped (firstFreePage));
        }
    }

    // A heap buffer only gets shorter; growing is no shrink.
    LargeBuffer small (1000);
    fillWithPattern (small);
    small.shrink (10);
    EXPECT_EQ (small.size(), 10u);
    EXPECT_TRUE (holdsPattern (small));
    small.shrink (500);
    EXPECT_EQ (small.size(), 10u);
}

TEST (LargeBuffer, MovingKeepsTheBytesWhereTheyAre)
{
    for (const auto size : { (size_t) 100, LargeBuffer::mappedSize })
    {
        LargeBuffer buffer (size);
        fillWithPattern (buffer);
        auto* const start = buffer.data();

        LargeBuffer moved (std::move (buffer));
        EXPECT_EQ (moved.data(), start);
        EXPECT_EQ (buffer.size(), 0u);

        LargeBuffer assigned (10);
        // The target already owns ten bytes, so the assignment has to replace them and still take
        // over the moved memory without copying.
        assigned = std::move (moved);
        EXPECT_EQ (assigned.data(), start);
        EXPECT_EQ (assigned.size(), size);
        EXPECT_TRUE (holdsPattern (assigned));

        // A buffer that is freed hands its pages back.
        assigned = LargeBuffer();

        // Only mapped buffers are asked, because freed heap memory may well stay mapped in the
        // process.
        if (size >= LargeBuffer::mappedSize)
        {
            EXPECT_FALSE (isMapped (start));
        }
    }
}
