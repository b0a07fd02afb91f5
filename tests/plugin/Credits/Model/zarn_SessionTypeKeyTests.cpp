#include "Credits/Model/zarn_SessionTypeKey.h"

#include <zarn_data_structures/zarn_data_structures.h>

#include <gtest/gtest.h>

TEST (SessionTypeKey, KnownTypesKeepTheirKeysAndHostileNamesStaySavable)
{
    struct Case
    {
        const char* sessionType;
        const char* key;
    };
    const Case known[] = {
        { "Artist Vocals", "Artist-Vocals" },
        { "Pre-Production", "Pre-Production" },
        { "Transfers And Safeties", "Transfers-And-Safeties" },
        { "", "NONE" },
    };

    for (const auto& c : known)
    {
        SCOPED_TRACE (c.sessionType);
        EXPECT_EQ (SessionTypeKey::encode (c.sessionType), c.key);
        EXPECT_EQ (SessionTypeKey::decode (c.key), c.sessionType);
    }

    EXPECT_EQ (SessionTypeKey::decode ("RINIMPORT"), "");
    EXPECT_EQ (SessionTypeKey::decode ("Old-User-Type"), "Old User Type"); // an older state's key

    const char* hostile[] = { "NONE", "RINIMPORT", "Artist-Vocals", "Pre Production", "<b>\"&'", "a/b:c", "1st session",
                              "x y\tz", "_escaped", "-leading", "Ünïcødé 🎵", "a.b", "xml", " " };

    juce::StringArray keys;

    for (const auto* sessionType : hostile)
    {
        SCOPED_TRACE (sessionType);
        const juce::String text = juce::CharPointer_UTF8 (sessionType);
        const auto key = SessionTypeKey::encode (text);
        EXPECT_EQ (SessionTypeKey::decode (key), text);
        keys.addIfNotAlreadyThere (key);

        // The key makes a tree whose XML reads back.
        juce::ValueTree node (key);
        node.setProperty ("role0", "Engineer", nullptr);
        auto xml = zarn::XmlText::parse (node.toXmlString());
        ASSERT_NE (xml, nullptr);
        EXPECT_EQ (xml->getTagName(), key);
    }

    EXPECT_EQ (keys.size(), (int) std::size (hostile));

    // A long type of every kind of character comes back whole (a file may hold one of any
    // length: the plug-in's benchmark shows the keys' cost grows with it, no faster).
    const auto piece = juce::String (juce::CharPointer_UTF8 ("[a b\xc3\xa9\xf0\x9f\x8e\xb5%\\.-_"));
    const auto longType = juce::String::repeatedString (piece, 5000);
    const auto longKey = SessionTypeKey::encode (longType);
    EXPECT_TRUE (longKey.startsWith ("_.5b.a-b.e9..1f3b5..25..5c..2e..2d..5f..5b."));
    EXPECT_EQ (SessionTypeKey::decode (longKey), longType);

    // Keys no encoding makes read as before: a null code is nothing, a code without its end
    // mark ends the key, other characters are themselves.
    const std::pair<const char*, const char*> crafted[] = {
        { "_.5b..0..e9.", "[\xc3\xa9" },
        { "_a.41", "aA" },
        { "_.", "" },
        { "_x\xc3\xa9y", "x\xc3\xa9y" },
    };

    for (const auto& [key, text] : crafted)
    {
        SCOPED_TRACE (key);
        EXPECT_EQ (SessionTypeKey::decode (juce::CharPointer_UTF8 (key)), juce::String (juce::CharPointer_UTF8 (text)));
    }
}
