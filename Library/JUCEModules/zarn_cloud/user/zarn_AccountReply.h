#pragma once

namespace zarn
{
/** What the service answers to a sign-in, a session check or a sign-out: its message and code
    and, with code 200, the account. A plain value. */
struct AccountReply
{
    juce::String message; ///< "response_message"
    int code = 0; ///< "response_code"; 0 when missing or not a number
    UserRecord user; ///< filled only when the code is 200

    /** Reads a reply text. A text that is no JSON or nests too deeply gives code 0, no message
        and no user; a code-200 reply whose id, e-mail or token SignInText refuses gives code 0,
        SignInText's message and no user. */
    static AccountReply read (const juce::String& body);
};
} // namespace zarn
