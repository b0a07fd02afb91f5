#include "zarn_SessionTypeKey.h"

#include <zarn_rin/zarn_rin.h>

namespace
{
// The fixed keys of the DDEX session types, by display name.
const juce::StringPairArray& knownKeys()
{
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

// The character's bytes as juce::String::charToString gives them (none for a null).
void appendCharacter (std::string& text, juce::juce_wchar c)
{
    if (c > 0 && c < 0x80)
        text += (char) c;
    else
        text += juce::String::charToString (c).toRawUTF8();
}

// The bytes as they are, as a text.
juce::String textOf (const std::string& bytes)
{
    return juce::String (juce::CharPointer_UTF8 (bytes.data()), juce::CharPointer_UTF8 (bytes.data() + bytes.size()));
}
} // namespace

juce::String SessionTypeKey::encode (const juce::String& sessionType)
{
    if (sessionType.isEmpty())
        return noSessionType;

    const auto& keys = knownKeys();

    if (keys.containsKey (sessionType))
        return keys[sessionType];

    // "_", then letters and digits as they are, "-" for a space and ".<hex>." for anything else.
    // The key is built in a buffer that grows by doubling: a juce::String grows by exactly what
    // is added, so building it piece by piece copies all before each piece.
    std::string key;
    key.reserve ((size_t) sessionType.getNumBytesAsUTF8() + 8);
    key += (char) escapeMark;

    for (auto p = sessionType.getCharPointer(); ! p.isEmpty();)
    {
        const auto c = p.getAndAdvance();

        if (isPlainCharacter (c))
        {
            key += (char) c;
        }
        else if (c == ' ')
        {
            key += '-';
        }
        else
        {
            key += (char) codeMark;
            key += juce::String::toHexString ((int) c).toRawUTF8();
            key += (char) codeMark;
        }
    }

    return textOf (key);
}

juce::String SessionTypeKey::decode (const juce::String& key)
{
    if (key == noSessionType || key == importedRoles || key.isEmpty())
        return {};

    if (key[0] != escapeMark)
    {
        const auto& keys = knownKeys();

        for (int i = 0; i < keys.size(); ++i)
            if (keys.getAllValues()[i] == key)
                return keys.getAllKeys()[i];

        return key.replaceCharacter ('-', ' ');
    }

    std::string text;
    text.reserve ((size_t) key.getNumBytesAsUTF8());

    for (auto p = key.getCharPointer() + 1; ! p.isEmpty();)
    {
        const auto c = p.getAndAdvance();

        if (c == '-')
        {
            text += ' ';
        }
        else if (c == codeMark)
        {
            const auto start = p;

            while (! p.isEmpty() && *p != codeMark)
                ++p;

            const auto hex = juce::String (start, p);

            if (! p.isEmpty())
                ++p;

            appendCharacter (text, (juce::juce_wchar) hex.getHexValue32());
        }
        else
        {
            appendCharacter (text, c);
        }
    }

    return textOf (text);
}
