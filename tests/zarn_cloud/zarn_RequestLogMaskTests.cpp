/*
 * Checks which names RequestLog treats as secret and how maskSecrets blanks their values in log
 * text. The text may be header lines, form lines or JSON, whole or cut off, and what isn't a
 * secret value has to come through unchanged, spacing included. The last test uses extreme nesting
 * to show that the end of a value is found at any such depth.
 */
#include <gtest/gtest.h>

#include <zarn_cloud/zarn_cloud.h>

using zarn::RequestLog;

TEST (RequestLogMask, SecretNames)
{
    // Case doesn't matter, and a longer name such as "refresh_token" counts too.
    for (const auto* name : { "password", "Password", "token", "Vellomar-User-Token", "Orvane-Quenbrook-Token", "refresh_token",
                              "ACCESS_TOKEN", "ssn", "SSN", "social_security_number" })
        EXPECT_TRUE (RequestLog::isSecretName (name)) << name;

    // Near misses: containing "password" or "ssn" doesn't make a name secret.
    for (const auto* name : { "", "email", "user_id", "Vellomar-User-Id", "passwords_set", "ssn_last_four", "name" })
        EXPECT_FALSE (RequestLog::isSecretName (name)) << name;
}

TEST (RequestLogMask, SecretValuesAreMaskedWhereverTheyStandAndTheRestIsKept)
{
    struct Case
    {
        const char* name;
        const char* text;
        const char* expected;
    };

    // A header value is masked to the end of its line, so "abc def" goes as a whole, while a form
    // line keeps its closing " ;". In JSON the mask is a quoted text whatever the value's type
    // was. A bracket inside a string doesn't end a list, and "token" standing as a value or list
    // element is left alone. A cut-off value gets its closing quote but no missing braces; a key
    // with nothing after it stays as it is.
    const Case cases[] = {
        { "header lines", "Content-Type: application/json\nVellomar-User-Id: 17\nVellomar-User-Token: abc def\nX: 1",
          "Content-Type: application/json\nVellomar-User-Id: 17\nVellomar-User-Token: ********\nX: 1" },
        { "indented header line, no space", "A: 1\n\tOrvane-Quenbrook-Token:t\n", "A: 1\n\tOrvane-Quenbrook-Token:********\n" },
        { "form lines", "user_id : 17 ;\ntoken : zzz ;\npassword : p ;\nemail : e ;\n",
          "user_id : 17 ;\ntoken : ******** ;\npassword : ******** ;\nemail : e ;\n" },
        { "JSON members of every type at any depth",
          R"({"password": "p", "user": {"refresh_token": {"key": "k", "list": [1, "]"]}, "ids": [1, "token"]}, "ssn": 123456789, "name": "token"})",
          R"({"password": "********", "user": {"refresh_token": "********", "ids": [1, "token"]}, "ssn": "********", "name": "token"})" },
        { "escaped quote, space before the colon", R"({"ssn": "123-45-6789", "list": [ { "social_security_number" : "987\"654321", "name": "ssn" } ]})",
          R"({"ssn": "********", "list": [ { "social_security_number" : "********", "name": "ssn" } ]})" },
        { "pretty JSON", "{\n  \"token\": true,\n  \"a\": null\n}", "{\n  \"token\": \"********\",\n  \"a\": null\n}" },
        { "cut-off value", R"({"token": "abc)", R"({"token": "********")" },
        { "cut-off object", R"({"token": {"a": [1, )", R"({"token": "********")" },
        { "key at the end", R"({"token":)", R"({"token":)" },
        { "nothing secret", "transfer_id: 9\nplain text \"with a quote\nemail : e ;", "transfer_id: 9\nplain text \"with a quote\nemail : e ;" },
        { "empty", "", "" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        EXPECT_EQ (RequestLog::maskSecrets (c.text), juce::String (c.expected));
    }
}

TEST (RequestLogMask, DeeplyNestedValuesAreMaskedWhole)
{
    // At this depth, code that calls itself once per bracket could exhaust the stack. The member
    // after the list shows that masking stops at the matching bracket.
    const auto depth = 100000;
    const auto text = "{\"token\": " + juce::String::repeatedString ("[", depth) + juce::String::repeatedString ("]", depth) + ", \"a\": 1}";
    EXPECT_EQ (RequestLog::maskSecrets (text), "{\"token\": \"********\", \"a\": 1}");
}
