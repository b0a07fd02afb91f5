// How often a parse allocates, and how large a block a tree copy asks for, counted by the global
// allocation functions and the malloc this test program defines (on the C library's own). JUCE's parser builds an attribute value one
// reference at a time into a string that grows by exactly what is added: each reference then
// costs an allocation and a copy of the value so far. A value the parser is handed with its
// characters written out costs a few allocations, whatever its length.
#include <gtest/gtest.h>

#include <zarn_data_structures/zarn_data_structures.h>

#include <cstdlib>
#include <new>

namespace
{
thread_local bool counting = false;
thread_local long allocations = 0;
thread_local std::size_t largestAllocation = 0;

void* allocate (std::size_t size)
{
    if (counting)
        ++allocations;

    if (auto* p = std::malloc (size == 0 ? 1 : size))
        return p;

    throw std::bad_alloc();
}

// The allocations on this thread while the work runs.
template <typename Work>
long allocationsOf (Work&& work)
{
    allocations = 0;
    largestAllocation = 0;
    counting = true;
    work();
    counting = false;
    return allocations;
}
} // namespace

// JUCE's heap blocks (a tree's properties among them) come from malloc itself, so it is
// replaced too, handing on to glibc's own; it notes the largest block asked for. Not under the
// address sanitizer, whose own malloc and free must stay paired.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool mallocIsReplaced = false;
#else
constexpr bool mallocIsReplaced = true;

extern "C" void* __libc_malloc (std::size_t size);

extern "C" void* malloc (std::size_t size)
{
    if (counting)
        largestAllocation = std::max (largestAllocation, size);

    return __libc_malloc (size);
}
#endif

void* operator new (std::size_t size)
{
    return allocate (size);
}
void* operator new[] (std::size_t size) { return allocate (size); }
void operator delete (void* p) noexcept { std::free (p); }
void operator delete[] (void* p) noexcept { std::free (p); }
void operator delete (void* p, std::size_t) noexcept { std::free (p); }
void operator delete[] (void* p, std::size_t) noexcept { std::free (p); }

TEST (XmlTextAllocations, AValueOfManyReferencesCostsAFewAllocations)
{
    constexpr int references = 20000;

    struct Case
    {
        const char* name;
        juce::String value;
    };

    // Values as JUCE's writer writes them: every character below a reference.
    const Case cases[] = {
        { "emoji", juce::String::repeatedString (juce::String::fromUTF8 ("\xf0\x9f\x98\x80"), references) },
        { "ampersands", juce::String::repeatedString ("&", references) },
        { "quotes and ampersands", juce::String::repeatedString ("\"'&<", references / 4) },
        { "accented text", juce::String::repeatedString (juce::String::fromUTF8 ("caf\xc3\xa9 "), references) },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        juce::XmlElement written ("STATE");
        written.setAttribute ("plain", "x");
        written.setAttribute ("value", c.value);
        const auto text = written.toString();

        std::unique_ptr<juce::XmlElement> parsed;
        const auto count = allocationsOf ([&] { parsed = zarn::XmlText::parse (text); });

        ASSERT_NE (parsed, nullptr);
        EXPECT_EQ (parsed->getStringAttribute ("value"), c.value);
        EXPECT_LT (count, references / 20);
    }
}

// A copy of a model of 32 properties, as a reader makes one for each new participant: JUCE's
// own copy reserves 56 places, a block of over 1 KiB, which glibc serves on its slow path.
TEST (TreeCopyAllocations, ACopyOfManyPropertiesAsksForNoLargeBlock)
{
    if (! mallocIsReplaced)
        GTEST_SKIP() << "malloc is the address sanitizer's here";

    juce::ValueTree model ("Model");

    for (int i = 0; i < 32; ++i)
        model.setProperty ("p" + juce::String (i), juce::String(), nullptr);

    model.appendChild (juce::ValueTree ("Child"), nullptr);
    const zarn::ValueTreeHelpers::TreeCopies copies (model);
    juce::ValueTree copy;

    allocationsOf ([&] { copy = model.createCopy(); });
    EXPECT_GT (largestAllocation, 1024u) << "JUCE's copy no longer reserves a large block";

    // glibc's large blocks start at 1,024 bytes with their 8-byte header, rounded up to 16.
    allocationsOf ([&] { copy = copies.make(); });
    EXPECT_LE (largestAllocation, 1000u);
    EXPECT_TRUE (copy.isEquivalentTo (model));
}
