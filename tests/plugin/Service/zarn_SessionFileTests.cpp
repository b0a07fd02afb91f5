/*
 * Checks how a signed-in user is kept on disk: where the session file lies, who may read it, how
 * its token is stored and which contents count as signed out. Each test starts with the file at
 * PluginSession::file() deleted, writes it through ApiClient or as raw text, and reads it back
 * through readSession and isLoggedIn. The tests share that one path, so they must not run side by
 * side, and a session already stored there is lost.
 */
#include "zarn_TestSupport.h"

#include "Service/zarn_PluginSession.h"

#include <zarn_cloud/zarn_cloud.h>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace
{
// Returns the permission bits, or -1 when stat fails, so that a missing file cannot pass for one
// with mode 0.
int modeOf (const juce::File& file)
{
    struct stat info
    {};
    return ::stat (file.getFullPathName().toRawUTF8(), &info) == 0 ? (int) (info.st_mode & 0777) : -1;
}

struct SessionFileTest : public ::testing::Test
{
    void SetUp() override
    {
        file = PluginSession::file();
        file.deleteFile();
    }

    juce::File file;
};

TEST_F (SessionFileTest, LivesInAPrivateFolderAndRoundTripsWithTheTokenProtected)
{
    EXPECT_EQ (file, juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory).getChildFile ("Orvane/QuenbrookPlus/session.ovd"));
    // Nothing has been saved yet in this test, so the folder must already exist with owner-only
    // access once PluginSession::file() has returned.
    EXPECT_EQ (modeOf (file.getParentDirectory()), 0700);

    // Saved twice so that the second call meets an existing file and has to replace the user
    // entry.
    ApiClient::saveSession (file, { "user@example.com", "very-secret-token" });
    ApiClient::saveSession (file, { "user@example.com", "very-secret-token" });

    EXPECT_EQ (modeOf (file), 0600);
    const auto text = file.loadFileAsString();
    EXPECT_FALSE (text.contains ("very-secret-token"));
    EXPECT_TRUE (text.contains ("user@example.com"));
    EXPECT_TRUE (text.contains ("\r\n"));
    // The two positions are also equal when the key is absent (-1 both times); the parse below
    // rules that out.
    EXPECT_EQ (text.indexOf ("\"user\""), text.lastIndexOf ("\"user\"")); // one user object after two saves

    const auto json = juce::JSON::parse (text);
    EXPECT_EQ (json["user"]["email"].toString(), "user@example.com");
    EXPECT_TRUE (zarn::TokenProtector().unprotect (json["user"]["token"].toString()).has_value());

    const auto user = ApiClient::readSession (file);
    EXPECT_EQ (user.email, "user@example.com");
    EXPECT_EQ (user.token, "very-secret-token");
    EXPECT_TRUE (ApiClient::isLoggedIn (file));
}

TEST_F (SessionFileTest, OldPlainTokenStillSignsInAndIsProtectedOnTheNextSave)
{
    ASSERT_TRUE (file.replaceWithText ("{\r\n  \"user\": {\r\n    \"email\": \"old@example.com\",\r\n    \"token\": \"plain-old-token\"\r\n  }\r\n}"));

    const auto user = ApiClient::readSession (file);
    EXPECT_EQ (user.token, "plain-old-token");
    EXPECT_TRUE (ApiClient::isLoggedIn (file));

    ApiClient::saveSession (file, user);
    EXPECT_FALSE (file.loadFileAsString().contains ("plain-old-token"));
    EXPECT_EQ (ApiClient::readSession (file).token, "plain-old-token");
}

TEST_F (SessionFileTest, ClearedOrDamagedFilesReadAsSignedOut)
{
    ApiClient::saveSession (file, { "user@example.com", "t" });
    // Clearing empties the file but leaves it in place, so signed out is judged by content, not by
    // existence.
    ApiClient::clearSessionFile (file);
    EXPECT_TRUE (file.existsAsFile());
    EXPECT_EQ (file.getSize(), 0);
    EXPECT_FALSE (ApiClient::isLoggedIn (file));

    // The "too large" case is valid JSON with an email and a token. Its padding alone is
    // maxSessionFileBytes long, so only the size limit can reject it.
    const std::pair<const char*, juce::String> cases[] = {
        { "array", "[{\"user\":{\"email\":\"a\",\"token\":\"b\"}}]" },
        { "not JSON", "{\"user\": " },
        { "scalar", "42" },
        { "no token", "{\"user\":{\"email\":\"a@b.com\"}}" },
        { "user not an object", "{\"user\":\"a@b.com\"}" },
        { "too large", "{\"user\":{\"email\":\"a@b.com\",\"token\":\"t\"},\"pad\":\"" + juce::String::repeatedString ("x", (int) ApiClient::maxSessionFileBytes) + "\"}" },
    };

    for (const auto& [name, content] : cases)
    {
        SCOPED_TRACE (name);
        ASSERT_TRUE (file.replaceWithText (content));
        EXPECT_FALSE (ApiClient::isLoggedIn (file));
    }

    // The file still holds the oversized case, so not even its email may come back. A small file
    // without a token does give its email, though it is not signed in.
    EXPECT_EQ (ApiClient::readSession (file).email, "");
    ASSERT_TRUE (file.replaceWithText ("{\"user\":{\"email\":\"a@b.com\"}}"));
    EXPECT_EQ (ApiClient::readSession (file).email, "a@b.com");

    // Nesting behind a single-quoted string, and a FIFO in the file's place, are no session
    // (and block nothing).
    ASSERT_TRUE (file.replaceWithText ("{\"user\": '\"', \"x\": " + juce::String::repeatedString ("[", 60000)));
    EXPECT_EQ (ApiClient::readSession (file).email, "");

    file.deleteFile();
    // Opening a FIFO for reading normally waits for a writer, and there is none here, so reading
    // it like a plain file would hang the test. The path must be free first, or mkfifo fails.
    ASSERT_EQ (::mkfifo (file.getFullPathName().toRawUTF8(), 0600), 0);
    EXPECT_EQ (ApiClient::readSession (file).email, "");

    file.deleteFile();
    EXPECT_FALSE (ApiClient::isLoggedIn (file));
}

TEST_F (SessionFileTest, AsyncSaveHappensOnTheMessageThread)
{
    ApiClient::saveSessionAsync (file, { "later@example.com", "t2" });
    // The file is still missing right after the call: the save waits until messages are pumped.
    EXPECT_FALSE (file.existsAsFile());
    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([this] { return ApiClient::isLoggedIn (file); }));
    EXPECT_EQ (ApiClient::readSession (file).email, "later@example.com");
}
} // namespace
