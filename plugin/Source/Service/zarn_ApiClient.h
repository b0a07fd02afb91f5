#pragma once

#include <juce_core/juce_core.h>

#include <functional>
#include <optional>
#include <memory>

/**
    The plug-in's client of the service: four blocking calls, each one request, made only on the
    request threads; the records the plug-in passes around for the service; and the session file
    that keeps the signed-in user.
*/
struct ApiClient
{
    /** The signed-in user; both texts empty means nobody is signed in. */
    struct User
    {
        User() = default;
        User (juce::String emailToUse, juce::String tokenToUse)
            : email (std::move (emailToUse)), token (std::move (tokenToUse)) {}

        juce::String email;
        juce::String token;
    };

    /** The outcome of one call: the HTTP status (0 when no connection was made) and the reply
        parsed as JSON (void when empty, not JSON, or larger or deeper than any reply of ours). */
    struct Response
    {
        int status = 0;
        juce::var json;

        bool isSuccess() const noexcept { return status >= 200 && status <= 299; }
    };

    struct Publisher
    {
        juce::String name, ipi, pro;
    };

    struct AssociatedStudio
    {
        juce::String name, country;
    };

    /** A profile found by a lookup. */
    struct CloudProfile
    {
        CloudProfile() = default;
        CloudProfile (const CloudProfile& other);
        CloudProfile& operator= (const CloudProfile& other);
        CloudProfile (CloudProfile&&) = default;
        CloudProfile& operator= (CloudProfile&&) = default;

        juce::StringArray aliases;
        juce::String email;
        juce::String legalName, country, isni, ipiCae;
        bool isOrganisation = false;
        juce::Array<Publisher> publishers;
        std::unique_ptr<AssociatedStudio> associatedStudio;
    };

    /** Returns true to give up a request that is under way. */
    using AbortCheck = std::function<bool()>;

    static Response login (const juce::String& email, const juce::String& password, const AbortCheck& shouldAbort = {});
    static Response logout (const User& user, const AbortCheck& shouldAbort = {});
    static Response lookupCloudProfile (const User& user, const juce::String& lookup, const AbortCheck& shouldAbort = {});
    static Response sendCloudProject (const User& user, const juce::String& receivingEmail, const juce::String& title,
                                      const juce::String& artistName, const juce::String& albumTitle,
                                      const juce::var& recording, const AbortCheck& shouldAbort = {});

    /** The profile in a successful lookup's reply; the e-mail is the lookup text. */
    static CloudProfile parseCloudProfile (const juce::var& json, juce::String lookup);

    /** "" for 2xx; the account text for other statuses from 100 to 599; else the connection text. */
    static juce::String connectionErrorText (int status);

    static juce::var userToVar (const User& user);
    static User userFromVar (const juce::var& json);

    /** The user a sign-in reply names: its "email" and "token" when zarn::SignInText takes both
        (an absent one gives an empty text); nothing when it refuses either. */
    static std::optional<User> userFromReply (const juce::var& json);

    /** The developer's record of one exchange, every secret masked as the request log masks
        it (zarn::RequestLog::maskSecrets). */
    static juce::String describeExchange (const juce::String& callName, const juce::String& url,
                                          const juce::String& headerText, const juce::String& requestBody,
                                          int status, const juce::String& replyText);

    /** The service's API base address followed by the path segments, one "/" between each. */
    static juce::String buildUrl (const juce::StringArray& segments);

    /** The reply text as JSON; void when empty, invalid, over maxReplyBytes or nested deeper
        than maxReplyDepth. */
    static juce::var parseReply (const juce::String& text);

    static constexpr int maxReplyBytes = 4 * 1024 * 1024;
    static constexpr int maxReplyDepth = 64;

    // Session file ------------------------------------------------------------------------

    /** The application-data folder + "Orvane/<folderName>/session.ovd"; the folders are made
        (0700) when missing. */
    static juce::File getSessionFile (const juce::String& applicationFolderName);

    /** Replaces the file's content, in one step and readable by the user only, with
        {"user": {"email", "token"}}, the token protected. A token that can't be protected is
        not stored. */
    static void saveSession (const juce::File& file, const User& user);

    /** Posts saveSession with copies of both to the message thread. */
    static void saveSessionAsync (const juce::File& file, const User& user);

    /** Replaces the file's content with nothing; the file stays. */
    static void clearSessionFile (const juce::File& file);

    /** The stored user, or empty texts. A token that does not unprotect is used as stored. */
    static User readSession (const juce::File& file);

    /** True when the stored e-mail and token are both non-empty. */
    static bool isLoggedIn (const juce::File& file);

    static juce::File getOrCreateOrvaneFolder (const juce::File& base);
    static juce::File getOrCreateChildFolder (const juce::File& parent, const juce::String& name);

    /** Larger session files read as signed out. */
    static constexpr juce::int64 maxSessionFileBytes = 64 * 1024;
};
