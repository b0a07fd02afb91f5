/*
 * Checks how tokens are sealed for storage and how private files are written. TokenProtector makes
 * its key file when it first protects a token and reads it back later, so sealed text can be
 * opened by another protector on the same file but not with a different key. DataFolder creates
 * missing folders and replaces files with owner-only access. The tests read real permission bits
 * through stat.
 */
#include <zarn_cloud/zarn_cloud.h>

#include "zarn_TestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace
{
int modeOf (const juce::File& file)
{
    // Zeroed first, so a failed stat gives mode 0 instead of leftover memory.
    struct stat info
    {};
    ::stat (file.getFullPathName().toRawUTF8(), &info);
    // Keeps the nine permission bits and drops the file type, which st_mode also holds.
    return (int) (info.st_mode & 0777);
}
} // namespace

TEST (TokenProtector, RoundTripsTokensAndKeepsThemOutOfTheProtectedText)
{
    zarn::test::TemporaryFolder folder;
    const zarn::TokenProtector protector (folder.getChildFile ("keys").getChildFile ("token.key"));

    for (const auto& token : juce::StringArray { "k!", "3f9c2a1b-secret-token", juce::String::fromUTF8 ("t\xc3\xb6ken \xe2\x82\xac"),
                                                 juce::String::repeatedString ("x", 5000) })
    {
        // Only the beginning is traced, as the last token has 5000 characters.
        SCOPED_TRACE (token.substring (0, 20));
        const auto stored = protector.protect (token);

        EXPECT_TRUE (stored.isNotEmpty());
        EXPECT_FALSE (stored.contains (token));
        EXPECT_EQ (protector.unprotect (stored), std::optional<juce::String> (token));

        // A fresh nonce every time.
        EXPECT_NE (protector.protect (token), stored);
    }

    // An empty token stays empty instead of being sealed.
    EXPECT_EQ (protector.protect ({}), "");
}

TEST (TokenProtector, KeyIsMadeOncePrivately)
{
    zarn::test::TemporaryFolder folder;
    const auto keyFile = folder.getChildFile ("keys").getChildFile ("token.key");
    const zarn::TokenProtector protector (keyFile);

    // The text is properly sealed, but with another key. Trying to open it must fail and must not
    // create this protector's key, as the next line checks.
    EXPECT_FALSE (protector.unprotect (zarn::TokenProtector (folder.getChildFile ("other.key")).protect ("x")).has_value());
    EXPECT_FALSE (keyFile.exists());

    const auto stored = protector.protect ("token");
    ASSERT_TRUE (keyFile.existsAsFile());
    EXPECT_EQ (keyFile.getSize(), 32);
    EXPECT_EQ (modeOf (keyFile), 0600);
    EXPECT_EQ (modeOf (keyFile.getParentDirectory()), 0700);

    juce::MemoryBlock key;
    keyFile.loadFileAsData (key);
    // A second token must reuse the key: a new one would make the text stored before unreadable.
    protector.protect ("another");
    juce::MemoryBlock keyAfter;
    keyFile.loadFileAsData (keyAfter);
    EXPECT_EQ (key, keyAfter);

    // A new protector on the same file stands for a later run of the program.
    EXPECT_EQ (zarn::TokenProtector (keyFile).unprotect (stored), std::optional<juce::String> ("token"));
}

TEST (TokenProtector, TextsNotSealedWithThisKeyAreRefused)
{
    zarn::test::TemporaryFolder folder;
    const zarn::TokenProtector protector (folder.getChildFile ("mine.key"));
    const zarn::TokenProtector other (folder.getChildFile ("theirs.key"));

    const auto stored = protector.protect ("token");
    auto tampered = stored;
    // Changes the one character at index 10 and keeps the length. An 'A' becomes 'B' and anything
    // else 'A', so the text is sure to differ.
    tampered = tampered.substring (0, 10) + (tampered[10] == 'A' ? "B" : "A") + tampered.substring (11);

    for (const auto& text : juce::StringArray { juce::String ("plain-token"), juce::String ("not base64 !"), tampered,
                                                other.protect ("token"), juce::String ("AQ==") })
    {
        SCOPED_TRACE (text);
        EXPECT_FALSE (protector.unprotect (text).has_value());
    }
}

TEST (TokenProtector, AKeyFileOfTheWrongSizeIsReplaced)
{
    zarn::test::TemporaryFolder folder;
    const auto keyFile = folder.getChildFile ("token.key");
    // Five bytes instead of 32, so the file can't serve as a key.
    ASSERT_TRUE (keyFile.replaceWithText ("short"));

    const zarn::TokenProtector protector (keyFile);
    const auto stored = protector.protect ("token");

    EXPECT_EQ (keyFile.getSize(), 32);
    EXPECT_EQ (protector.unprotect (stored), std::optional<juce::String> ("token"));
}

TEST (TokenProtector, TheDefaultKeyLivesInTheProgramFolder)
{
    EXPECT_EQ (zarn::TokenProtector::getDefaultKeyFile(),
               juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory)
                   .getChildFile ("Orvane/Trellisk/keys/token.key"));
}

TEST (DataFolder, PrivateWritesLeaveExistingFoldersAsTheyAre)
{
    zarn::test::TemporaryFolder folder;
    ::chmod (folder.getFolder().getFullPathName().toRawUTF8(), 0755);

    // Neither "new" nor "deeper" exists yet, so the first write has to create both.
    const auto target = folder.getChildFile ("new/deeper/profile.ovd");
    ASSERT_TRUE (zarn::DataFolder::replaceFilePrivately (target, juce::String ("first")));
    // Writes once more over the existing file, which must replace the content and keep the mode.
    ASSERT_TRUE (zarn::DataFolder::replaceFilePrivately (target, juce::String ("second")));

    EXPECT_EQ (target.loadFileAsString(), "second");
    EXPECT_EQ (modeOf (target), 0600);
    EXPECT_EQ (modeOf (target.getParentDirectory()), 0700);
    EXPECT_EQ (modeOf (folder.getChildFile ("new")), 0700);
    // The folder that was there before keeps its 0755; only the newly made ones are private.
    EXPECT_EQ (modeOf (folder.getFolder()), 0755);
    // Just the target is left, so replacing it leaves no helper file beside it.
    EXPECT_EQ (target.getParentDirectory().getNumberOfChildFiles (juce::File::findFiles, "*"), 1);
}
