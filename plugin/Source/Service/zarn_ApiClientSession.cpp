/*
 * Keeps the signed-in user on disk as one small JSON file. Saving protects the token, wraps it
 * with the e-mail in a "user" object and replaces the whole file. Reading takes the same steps
 * backwards and gives empty texts when the file can't be read or holds no JSON object, which is
 * how an emptied file comes to mean signed out.
 */
#include "zarn_ApiClient.h"

#include <zarn_cloud/zarn_cloud.h>
#include <juce_events/juce_events.h>

juce::File ApiClient::getOrCreateOrvaneFolder (const juce::File& base)
{
    return getOrCreateChildFolder (base, "Orvane");
}

juce::File ApiClient::getOrCreateChildFolder (const juce::File& parent, const juce::String& name)
{
    const auto folder = parent.getChildFile (name);
    zarn::DataFolder::createPrivateFolder (folder);
    return folder;
}

juce::File ApiClient::getSessionFile (const juce::String& applicationFolderName)
{
    const auto base = juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory);
    return getOrCreateChildFolder (getOrCreateOrvaneFolder (base), applicationFolderName).getChildFile ("session.ovd");
}

void ApiClient::saveSession (const juce::File& file, const User& user)
{
    // A token that can't be protected is left out rather than stored in the clear.
    const auto protectedToken = zarn::TokenProtector().protect (user.token);

    // The juce::var built below takes ownership of this reference-counted object, so nothing here
    // deletes it.
    auto* root = new juce::DynamicObject();
    root->setProperty ("user", userToVar ({ user.email, protectedToken }));

    // Line ends are reduced to \n first, so that an existing \r\n doesn't become \r\r\n.
    const auto text = juce::JSON::toString (juce::var (root), false).replace ("\r\n", "\n").replace ("\n", "\r\n");
    zarn::DataFolder::replaceFilePrivately (file, text);
}

void ApiClient::saveSessionAsync (const juce::File& file, const User& user)
{
    // Captured by value, since the lambda runs after the caller's references may have gone.
    juce::MessageManager::callAsync ([file, user] { saveSession (file, user); });
}

void ApiClient::clearSessionFile (const juce::File& file)
{
    zarn::DataFolder::replaceFilePrivately (file, juce::String());
}

ApiClient::User ApiClient::readSession (const juce::File& file)
{
    juce::String text;

    if (zarn::RegularFile::readText (file, maxSessionFileBytes, text).failed())
        return {};

    const auto parsed = parseReply (text);

    if (! parsed.isObject())
        return {};

    auto user = userFromVar (parsed.getProperty ("user", {}));

    // A token stored before it was protected is used as it stands; the next save protects it.
    if (auto token = zarn::TokenProtector().unprotect (user.token))
        user.token = *token;

    return user;
}

bool ApiClient::isLoggedIn (const juce::File& file)
{
    const auto user = readSession (file);
    // A session saved without its token, because it couldn't be protected, counts as signed out.
    return user.email.isNotEmpty() && user.token.isNotEmpty();
}
