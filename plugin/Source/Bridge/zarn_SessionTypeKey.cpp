/*
 * Translates session types to and from keys that can serve as the type name of a tree node. Types
 * in the DDEX list get a readable key with hyphens for spaces; other types get a key that starts
 * with an underscore and escapes what is not a plain character. decode uses that first character
 * to choose its method, so the two functions must change together.
 */
#include "zarn_SessionTypeKey.h"

#include <zarn_rin/zarn_rin.h>

namespace
{
// The fixed keys of the DDEX session types, by display name.
const juce::StringPairArray& knownKeys()
{
    // Built once on first use. The false makes the lookup case-sensitive, so a type that differs
    // from a listed one in case alone is encoded as a custom type and keeps its spelling.
    static const auto keys = [] {
        juce::StringPairArray pairs (false);

        for (const auto& value : zarn::DdexValues::getValuesForCategory ("Studio"))
            pairs.set (value.displayName, value.displayName.replaceCharacter (' ', '-'));

        return pairs;
    }();

    return keys;
}

bool isPlainCharacter (juce::juce_wchar c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

constexpr juce::juce_wchar escapeMark = '_';
constexpr juce::juce_wchar codeMark = '.';
} // namespace

juce::String SessionTypeKey::encode (const juce::String& sessionType)
{
    if (sessionType.isEmpty())
        return noSessionType;

    const auto& keys = knownKeys();

    if (keys.containsKey (sessionType))
        return keys[sessionType];

    // "_", then letters and digits as they are, "-" for a space and ".<hex>." for anything else.
    juce::String key;
    key.preallocateBytes ((size_t) sessionType.getNumBytesAsUTF8() + 8);
    key << juce::String::charToString (escapeMark);

    for (auto p = sessionType.getCharPointer(); ! p.isEmpty();)
    {
        const auto c = p.getAndAdvance();

        // "R&B Mix" becomes "_R.26.B-Mix". Hyphens, dots and underscores in the type are escaped
        // too, a hyphen as ".2d.", so the marks stay unambiguous for decode.
        if (isPlainCharacter (c))
            key << juce::String::charToString (c);
        else if (c == ' ')
            key << "-";
        else
            key << juce::String::charToString (codeMark) << juce::String::toHexString ((int) c)
                << juce::String::charToString (codeMark);
    }

    return key;
}

juce::String SessionTypeKey::decode (const juce::String& key)
{
    // These keys stand for roles without a session type, which callers see as an empty text.
    if (key == noSessionType || key == importedRoles || key.isEmpty())
        return {};

    if (key[0] != escapeMark)
    {
        const auto& keys = knownKeys();

        for (int i = 0; i < keys.size(); ++i)
            if (keys.getAllValues()[i] == key)
                return keys.getAllKeys()[i];

        // A key outside the list that lacks the underscore is read as a type with hyphens for
        // spaces.
        return key.replaceCharacter ('-', ' ');
    }

    juce::String text;

    for (auto p = key.getCharPointer() + 1; ! p.isEmpty();)
    {
        const auto c = p.getAndAdvance();

        if (c == '-')
        {
            text << " ";
        }
        else if (c == codeMark)
        {
            juce::String hex;

            while (! p.isEmpty() && *p != codeMark)
                hex << juce::String::charToString (p.getAndAdvance());

            // Steps over the closing dot. A key that ends inside an escape has none, and the
            // digits collected so far are used.
            if (! p.isEmpty())
                ++p;

            text << juce::String::charToString ((juce::juce_wchar) hex.getHexValue32());
        }
        else
        {
            text << juce::String::charToString (c);
        }
    }

    return text;
}
