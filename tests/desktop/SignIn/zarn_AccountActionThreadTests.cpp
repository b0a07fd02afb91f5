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
              "token": {"key": "k1"}})",
          200, "Hi", "5", "Ann", "k1" },
        { R"({"response_code": "200", "user": {"id": "6", "name": "", "first_name": "Bo"}, "token": "plain"})",
          200, "", "6", "Bo", "plain" },
        { R"({"response_code": "200abc", "user": {"id": "7"}})", 200, "", "7", "", "" },
        { R"({"response_code": 403, "response_message": "Nope", "user": {"id": "8"}, "token": "t"})", 403, "Nope", "", "", "" },
        { "not json", 0, "", "", "", "" },
        { "", 0, "", "", "", "" },
    };

    // Texts that later requests carry in their header lines: anything but a plain, short text
    // is a failed sign-in that says so.
    const auto refused = zarn::SignInText::refusedText();
    const juce::String hugeToken (std::string (3 * 1024 * 1024, 't'));
    const Case refusals[] = {
        { R"({"response_code": 200, "user": {"id": "5"}, "token": "tok\r\nX-Injected: 1"})",
          0, refused, "", "", "" },
        { R"({"response_code": 200, "user": {"id": "5"}, "token": {"key": {"a": 1}}})", 0, refused, "", "", "" },
        { R"({"response_code": 200, "user": {"id": "5"}, "token": ["k"]})", 0, refused, "", "", "" },
        { R"({"response_code": 200, "user": {"id": "5\n6"}, "token": "k"})",
          0, refused, "", "", "" },
        { R"({"response_code": 200, "user": {"id": {"x": 5}}, "token": "k"})", 0, refused, "", "", "" },
        { R"({"response_code": 200, "user": {"id": "5", "email": ["a@b.c"]}, "token": "k"})", 0, refused, "", "", "" },
        { R"({"response_code": 200, "user": {"id": "5", "email": "a@b.c"}, "token": "k"})", 0, refused, "", "", "" },
    };

    std::vector<Case> all (std::begin (cases), std::end (cases));
    all.insert (all.end(), std::begin (refusals), std::end (refusals));
    const auto hugeReply = R"({"response_code": 200, "user": {"id": "5"}, "token": ")" + hugeToken.toStdString() + "\"}";
    all.push_back ({ hugeReply.c_str(), 0, refused, "", "", "" });

    for (auto& c : all)
    {
        const auto reply = juce::String::fromUTF8 (c.reply);
        SCOPED_TRACE (reply.substring (0, 200));
        AccountActionThread thread (nullptr, nullptr, AccountActionThread::none);
        EXPECT_EQ (thread.status, 304);

        thread.readReply (reply);
        EXPECT_EQ (thread.responseCode, c.responseCode);
        EXPECT_EQ (thread.responseMessage, c.message);
        EXPECT_EQ (thread.user.id, c.id);
        EXPECT_EQ (thread.user.name, c.name);
        EXPECT_EQ (thread.user.token, c.token);
    }
}
