#pragma once

namespace zarn
{
/**
    The rule for the texts of a sign-in reply that every later request carries in its header
    lines (the e-mail address, the token, the user's id), shared by the desktop program and the
    plug-in. Such a text must be a plain JSON string (an id may also be a whole number) of sane
    length without control characters: a line break would add header lines of its own, and an
    object or array would be sent as its description.
*/
struct SignInText
{
    static constexpr int maxEmailBytes = 320;
    static constexpr int maxTokenBytes = 4096;
    static constexpr int maxIdBytes = 256;

    /** The text of a reply member when it may be used; an absent member (void) gives the empty
        text. Nothing for anything else: another type, a text longer than maxBytes in UTF-8,
        or one holding a control character (C0, DEL, C1, or a line or paragraph separator).
        With numberAllowed a whole number is taken as its decimal text. */
    static std::optional<juce::String> read (const juce::var& value, int maxBytes, bool numberAllowed = false);

    /** True for a text that read() would take as it is. */
    static bool isPlain (const juce::String& text, int maxBytes);

    /** What the user is told when a sign-in reply's texts are refused. */
    static juce::String refusedText();
};
} // namespace zarn
