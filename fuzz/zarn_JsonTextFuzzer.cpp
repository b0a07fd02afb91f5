// Parses arbitrary UTF-8 text with zarn::JsonText and, where the door takes it (so JUCE's own
// parser is safe on it), with JUCE's parser too, and traps when both take it and the values
// differ. Texts the door refuses only by its bounds are not compared.
#include <zarn_data_structures/zarn_data_structures.h>

#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    const auto text = zarn::Utf8Text::fromBytes (reinterpret_cast<const char*> (data), size);

    juce::var ours;
    const auto result = zarn::JsonText::parse (text, ours);
    zarn::JsonText::parseValue (text);

    // JUCE's parser drops an escaped NUL's whole text and writes a lone surrogate half as it is;
    // the door keeps the rest and writes a replacement character.
    if (result.failed() || text.containsIgnoreCase ("\\u0") || text.containsIgnoreCase ("\\ud"))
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
