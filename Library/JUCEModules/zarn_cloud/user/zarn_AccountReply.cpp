/*
 * Parses an account reply and accepts it in steps: the message and code first, then, for code 200,
 * the three values that later requests depend on, and last the descriptive fields. The user is
 * filled only after those three have passed.
 */
namespace zarn
{
namespace
{
juce::String textOf (const juce::var& value)
{
    // An undefined var would otherwise turn into the word "undefined".
    return value.isVoid() || value.isUndefined() ? juce::String() : value.toString();
}
} // namespace

AccountReply AccountReply::read (const juce::String& body)
{
    juce::var reply;
    JsonText::parse (body, reply);

    AccountReply result;
    result.message = textOf (reply["response_message"]);
    result.code = textOf (reply["response_code"]).getIntValue();

    if (result.code != 200)
        return result;

    const auto& account = reply["user"];
    const auto& tokenValue = reply["token"];

    // What later requests carry in their header lines must be plain texts.
    const auto id = SignInText::read (account["id"], SignInText::maxIdBytes, true);
    const auto email = SignInText::read (account["email"], SignInText::maxEmailBytes);
    // The token may come as a plain value or as an object holding it under "key".
    const auto token = SignInText::read (tokenValue.isObject() && ! tokenValue.isArray() ? tokenValue["key"] : tokenValue, SignInText::maxTokenBytes);

    if (! id || ! email || ! token)
    {
        // Clears the 200, so that a caller testing the code doesn't take an empty user for a
        // signed-in one.
        result.code = 0;
        result.message = SignInText::refusedText();
        return result;
    }

    auto& user = result.user;
    user.id = *id;
    user.email = *email;
    user.lastName = textOf (account["last_name"]);
    user.imagePath = textOf (account["image_path"]);
    user.thumbnailPath = textOf (account["thumbnail_path"]);
    user.name = textOf (account["name"]);

    if (user.name.isEmpty())
        user.name = textOf (account["first_name"]);
    user.token = *token;
    return result;
}
} // namespace zarn
