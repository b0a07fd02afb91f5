namespace zarn
{
namespace
{
    juce::String textOf (const juce::var& value)
    {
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
    auto& user = result.user;
    user.id = textOf (account["id"]);
    user.email = textOf (account["email"]);
    user.lastName = textOf (account["last_name"]);
    user.imagePath = textOf (account["image_path"]);
    user.thumbnailPath = textOf (account["thumbnail_path"]);
    user.name = textOf (account["name"]);

    if (user.name.isEmpty())
        user.name = textOf (account["first_name"]);

    const auto& token = reply["token"];
    user.token = token.isObject() ? textOf (token["key"]) : textOf (token);
    return result;
}
} // namespace zarn
