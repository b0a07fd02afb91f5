#pragma once

namespace zarn
{
/** Text made from bytes that come from outside the program.

    juce::String::fromUTF8 copies the bytes as they are, and JUCE's character pointers step
    over a truncated sequence past the end of the text. fromBytes keeps valid UTF-8 as it is and
    replaces each byte that starts no valid sequence by U+FFFD; NUL bytes are dropped.
*/
struct Utf8Text
{
    static juce::String fromBytes (const char* data, size_t numBytes);

    /** Appends the null-terminated UTF-8 text to out: each run of bytes that isPlain accepts
        is copied as it is, and every other character is decoded and handed to escape, which
        appends what stands for it. isPlain is only asked about bytes other than NUL. */
    template <typename IsPlain, typename Escape>
    static void appendEscaped (std::string& out, const char* utf8, IsPlain&& isPlain, Escape&& escape)
    {
        auto* p = reinterpret_cast<const unsigned char*> (utf8);

        for (;;)
        {
            auto* run = p;

            while (*p != 0 && isPlain (*p))
                ++p;

            out.append (reinterpret_cast<const char*> (run), (size_t) (p - run));

            if (*p == 0)
                return;

            juce::juce_wchar c;

            if (*p < 128)
            {
                c = *p++;
            }
            else
            {
                juce::CharPointer_UTF8 character (reinterpret_cast<const char*> (p));
                c = character.getAndAdvance();
                p = reinterpret_cast<const unsigned char*> (character.getAddress());
            }

            escape (c);
        }
    }
};
} // namespace zarn
