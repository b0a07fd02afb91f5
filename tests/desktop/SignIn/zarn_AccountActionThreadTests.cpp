#include "SignIn/zarn_AccountActionThread.h"

#include <gtest/gtest.h>

TEST (AccountActionThread, ReadsTheAccountReply)
{
    struct Case
    {
        const char* reply;
        int responseCode;
        juce::String message, id, name, token;
    };

    const Case cases[] = {
        { R"({"response_code": 200, "response_message": "Hi", "user": {"id": 5, "name": "Ann", "first_name": "A"},
              "token": {"key": "k1"}})", 200, "Hi", "5", "Ann", "k1" },
        { R"({"response_code": "200", "user": {"id": "6", "name": "", "first_name": "Bo"}, "token": "plain"})",
          200, "", "6", "Bo", "plain" },
        { R"({"response_code": "200abc", "user": {"id": "7"}})", 200, "", "7", "", "" },
        { R"({"response_code": 403, "response_message": "Nope", "user": {"id": "8"}, "token": "t"})", 403, "Nope", "", "", "" },
        { "not json", 0, "", "", "", "" },
        { "", 0, "", "", "", "" },
    };

    for (auto& c : cases)
    {
        SCOPED_TRACE (c.reply);
        AccountActionThread thread (nullptr, nullptr, AccountActionThread::none);
        EXPECT_EQ (thread.status, 304);

        thread.readReply (c.reply);
        EXPECT_EQ (thread.responseCode, c.responseCode);
        EXPECT_EQ (thread.responseMessage, c.message);
        EXPECT_EQ (thread.user.id, c.id);
        EXPECT_EQ (thread.user.name, c.name);
        EXPECT_EQ (thread.user.token, c.token);
    }
}
