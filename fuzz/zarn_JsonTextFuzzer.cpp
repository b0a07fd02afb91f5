// Parses arbitrary UTF-8 text with zarn::JsonText and, where the door takes it (so JUCE's own
// parser is safe on it), with JUCE's parser too, and traps when both take it and the values
// differ. Texts the door refuses only by its bounds are not compared, nor texts JUCE's parser
// can't read safely.
#include <zarn_data_structures/zarn_data_structures.h>

#include <cstdio>

// JUCE's parser reads the whole part of every number, decimals too, into a 64-bit integer, which
// overflows past 18 digits; the door reads such decimals as doubles. Counted in the text as both
// parsers see it (bytes that aren't UTF-8 are gone from it).
static bool hasLongDigitRun (const juce::String& text)
{
    int run = 0;

    for (auto p = text.getCharPointer(); ! p.isEmpty(); ++p)
    {
        run = juce::CharacterFunctions::isDigit (*p) && *p < 128 ? run + 1 : 0;

        if (run > 18)
            return true;
    }

    return false;
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    const auto text = zarn::Utf8Text::fromBytes (reinterpret_cast<const char*> (data), size);

    juce::var ours;
    const auto result = zarn::JsonText::parse (text, ours);
    zarn::JsonText::parseValue (text);

    // JUCE's parser drops an escaped NUL's whole text and writes a lone surrogate half as it is;
    // the door keeps the rest and writes a replacement character.
    if (result.failed() || text.containsIgnoreCase ("\\u0") || text.containsIgnoreCase ("\\ud")
        || hasLongDigitRun (text))
        return 0;

    juce::var juces;

    if (juce::JSON::parse (text, juces).failed())
    {
        std::fprintf (stderr, "JUCE refused what the door took\n");
        __builtin_trap();
    }

    if (juce::JSON::toString (ours, true) != juce::JSON::toString (juces, true))
    {
        std::fprintf (stderr, "door: %s\nJUCE: %s\n", juce::JSON::toString (ours, true).toRawUTF8(),
                      juce::JSON::toString (juces, true).toRawUTF8());
        __builtin_trap();
    }

    return 0;
}
