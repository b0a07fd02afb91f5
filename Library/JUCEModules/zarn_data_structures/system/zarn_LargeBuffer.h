#pragma once

namespace zarn
{
/**
    A buffer for large passing data: a document's text, a parse tree's blocks.

    From mappedSize up it takes whole pages from the system (huge pages where the system gives
    them), and freeing or shrinking it hands them straight back, whatever the heap would keep;
    it never splits the heap either. Smaller
    buffers come from the heap, whose warm memory costs less to reuse than fresh pages.
*/
class LargeBuffer
{
public:
    /** Buffers of this size and more are pages of their own. */
    static constexpr size_t mappedSize = 4 * 1024 * 1024;

    LargeBuffer() = default;

    /** Takes size bytes, of no given value; throws std::bad_alloc when there are none to give. */
    explicit LargeBuffer (size_t size);

    /** A buffer holding a copy of the bytes. */
    static LargeBuffer copyOf (const void* data, size_t size);

    ~LargeBuffer();

    LargeBuffer (LargeBuffer&&) noexcept;
    LargeBuffer& operator= (LargeBuffer&&) noexcept;

    char* data() const noexcept { return bytes; }
    size_t size() const noexcept { return numBytes; }

    /** Keeps the first newSize bytes (at most size()) where they are; a buffer of pages hands
        the whole pages after them back. */
    void shrink (size_t newSize) noexcept;

    /** True when the buffer is pages of its own. */
    bool isMapped() const noexcept { return mappedBytes > 0; }

private:
    void release() noexcept;

    char* bytes = nullptr;
    size_t numBytes = 0, mappedBytes = 0;

    JUCE_DECLARE_NON_COPYABLE (LargeBuffer)
};
} // namespace zarn
