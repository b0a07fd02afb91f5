#pragma once

#include <cstdint>

#if defined (__SSE__) || defined (_M_X64) || defined (_M_IX86)
 #include <xmmintrin.h>
 #define ZARN_FLUSH_SSE 1
#elif defined (__aarch64__) || defined (__arm64__)
 #define ZARN_FLUSH_ARM64 1
#endif

/**
    Sets the floating-point mode to flush denormal results and inputs to zero for the life of the
    object and restores the previous mode afterwards. The control register is written only when
    those bits aren't set already, as they usually are on a host's audio thread, so that case
    costs one read.
*/
class ScopedFlushDenormals
{
public:
    ScopedFlushDenormals() noexcept
    {
        if ((previous & flushMask) != flushMask)
        {
            writeMode (previous | flushMask);
            changed = true;
        }
    }

    ~ScopedFlushDenormals() noexcept
    {
        if (changed)
            writeMode (previous);
    }

   #if ZARN_FLUSH_SSE
    static constexpr std::uintptr_t flushMask = 0x8040;   // FTZ and DAZ of MXCSR
   #elif ZARN_FLUSH_ARM64
    static constexpr std::uintptr_t flushMask = std::uintptr_t (1) << 24;   // FZ of FPCR
   #else
    static constexpr std::uintptr_t flushMask = 0;
   #endif

    /** The calling thread's floating-point control register (0 where there is none). */
    static std::uintptr_t readMode() noexcept
    {
       #if ZARN_FLUSH_SSE
        return _mm_getcsr();
       #elif ZARN_FLUSH_ARM64
        std::uintptr_t mode;
        asm volatile ("mrs %0, fpcr" : "=r"(mode));
        return mode;
       #else
        return 0;
       #endif
    }

    static void writeMode (std::uintptr_t mode) noexcept
    {
       #if ZARN_FLUSH_SSE
        _mm_setcsr ((unsigned int) mode);
       #elif ZARN_FLUSH_ARM64
        asm volatile ("msr fpcr, %0" : : "r"(mode));
       #else
        (void) mode;
       #endif
    }

private:
    const std::uintptr_t previous = readMode();
    bool changed = false;

    ScopedFlushDenormals (const ScopedFlushDenormals&) = delete;
    ScopedFlushDenormals& operator= (const ScopedFlushDenormals&) = delete;
};
