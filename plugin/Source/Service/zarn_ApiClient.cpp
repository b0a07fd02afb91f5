/*
 * Builds the requests to the web service and reads its replies. A call makes its JSON body and
 * header lines, gets its address from buildUrl and goes through perform, which returns the status
 * with the parsed JSON. parseCloudProfile, userFromReply and connectionErrorText turn those parts
 * into a profile, a signed-in user or a message to show. No sign-in is remembered here, so the
 * user is passed in wherever a request needs an identity.
 */
#include "zarn_ApiClient.h"

#include <zarn_cloud/zarn_cloud.h>

namespace
{
const juce::String emailHeader ("Orvane-Quenbrook-Email");
const juce::String tokenHeader ("Orvane-Quenbrook-Token");
const juce::String contentTypeHeader ("Content-Type: application/json\n");

// Ends with a newline, as contentTypeHeader does, so that header blocks can simply be joined.
juce::String identityHeaders (const ApiClient::User& user)
{
    return zarn::ServiceCredentials::identityLines ({ { emailHeader, user.email }, { tokenHeader, user.token } }).joinIntoString ("\n") + "\n";
}

juce::var makeObject (std::initializer_list<std::pair<const char*, juce::var>> properties)
{
    auto* object = new juce::DynamicObject();

    for (const auto& [key, value] : properties)
        object->setProperty (key, value);

    return juce::var (object);
}

// The developer's record shows a JSON text on one line.
juce::String oneLineJson (const juce::String& text)
{
    const auto parsed = ApiClient::parseReply (text);

    // Anything else, such as an empty text or a bare number, is shown as it came.
    if (parsed.isObject() || parsed.isArray())
        return juce::JSON::toString (parsed, true);

    return text;
}

// Each header on a line of its own, empty lines left out.
juce::String headerLines (const juce::String& headerText)
{
    juce::String lines;

    for (const auto& line : juce::StringArray::fromTokens (headerText, "\n", {}))
        if (line.isNotEmpty())
            lines << line << "\n";

    return lines;
}

ApiClient::Response perform ([[maybe_unused]] const char* callName, const juce::String& url, const juce::String& verb,
                             const juce::String& headerText, const juce::String& body,
                             const ApiClient::AbortCheck& shouldAbort)
{
    zarn::HttpExchange exchange;
    exchange.address = url;
    exchange.method = verb;
    exchange.headerText = headerText;
    exchange.body = body;
    exchange.hasBody = true;
    exchange.carriesIdentity = true;
    exchange.shouldAbort = shouldAbort;

    const auto reply = exchange.perform();

    ApiClient::Response response;

    // Without a reply the Response keeps its defaults and nothing is logged. With one, the status
    // can be a success while json is void, for example after an empty body, so callers have to
    // look at both.
    if (reply.received)
    {
        response.status = reply.status;
        response.json = ApiClient::parseReply (reply.body);
        DBG (ApiClient::describeExchange (callName, url, headerText, body, reply.status, reply.body));
    }

    return response;
}
} // namespace

// The unique_ptr rules out the default copy, so the studio is cloned and each profile owns its
// own. A field added to CloudProfile must be added here too, or copies lose it.
ApiClient::CloudProfile::CloudProfile (const CloudProfile& other)
    : aliases (other.aliases), email (other.email), legalName (other.legalName), country (other.country),
      isni (other.isni), ipiCae (other.ipiCae), isOrganisation (other.isOrganisation), publishers (other.publishers),
      associatedStudio (other.associatedStudio != nullptr ? std::make_unique<AssociatedStudio> (*other.associatedStudio) : nullptr)
{
}

ApiClient::CloudProfile& ApiClient::CloudProfile::operator= (const CloudProfile& other)
{
    if (this != &other)
    {
        // Copying first leaves this profile untouched if the copy throws. The std::move is
        // essential: a plain assignment would call this operator again without end.
        auto copy = other;
        *this = std::move (copy);
    }

    return *this;
}

// With a base of "root", the segments "/a" and "b" give "root/a/b": a slash is added where the
// address does not end in one, and one leading slash is dropped from a segment. Segments are not
// percent-encoded; the calls below pass fixed words.
juce::String ApiClient::buildUrl (const juce::StringArray& segments)
{
    auto url = zarn::ApiEndpoints::current().apiBaseUrl();

    for (auto segment : segments)
    {
        if (! url.endsWithChar ('/'))
            url << "/";

        url << (segment.startsWithChar ('/') ? segment.substring (1) : segment);
    }

    return url;
}

ApiClient::Response ApiClient::login (const juce::String& email, const juce::String& password, const AbortCheck& shouldAbort)
{
    // No token exists yet, so the credentials travel in the body and the headers name only the
    // content type.
    const auto body = juce::JSON::toString (makeObject ({ { "email", email }, { "password", password }, { "is_kiosk", true } }), true);
    return perform ("login", buildUrl ({ "account", "quen-brook", "token", "request" }), "POST",
                    contentTypeHeader, body, shouldAbort);
}

ApiClient::Response ApiClient::logout (const User& user, const AbortCheck& shouldAbort)
{
    return perform ("logout", buildUrl ({ "account", "quen-brook", "token", "clear" }), "PUT",
                    identityHeaders (user), {}, shouldAbort);
}

ApiClient::Response ApiClient::lookupCloudProfile (const User& user, const juce::String& lookup, const AbortCheck& shouldAbort)
{
    const auto body = juce::JSON::toString (makeObject ({ { "lookup", lookup } }), true);
    return perform ("lookupCloudProfile", buildUrl ({ "profile", "quenbrook-lookup" }), "POST",
                    contentTypeHeader + identityHeaders (user), body, shouldAbort);
}

ApiClient::Response ApiClient::sendCloudProject (const User& user, const juce::String& receivingEmail, const juce::String& title,
                                                 const juce::String& artistName, const juce::String& albumTitle,
                                                 const juce::var& recording, const AbortCheck& shouldAbort)
{
    // The recording is written to text first and sent as a string, not as a nested object, so its
    // quotes are escaped within the body: {"a": 1} goes out as "{\"a\": 1}".
    const auto body = juce::JSON::toString (makeObject ({ { "receiving_email", receivingEmail },
                                                          { "title", title },
                                                          { "artist_name", artistName },
                                                          { "album_title", albumTitle },
                                                          { "recording", juce::JSON::toString (recording, true) } }),
                                            true);
    return perform ("sendCloudProject", buildUrl ({ "quenbrook", "send" }), "POST",
                    contentTypeHeader + identityHeaders (user), body, shouldAbort);
}

ApiClient::CloudProfile ApiClient::parseCloudProfile (const juce::var& json, juce::String lookup)
{
    CloudProfile profile;
    // The email is the text that was looked up, not a value from the reply.
    profile.email = std::move (lookup);

    // A missing key, or a reply that is no object, gives an empty text, so a partial reply still
    // makes a profile. The lists below stay empty in the same way, since getArray gives null for a
    // value that is no array.
    const auto text = [&json] (const char* key) { return json.getProperty (key, {}).toString(); };

    profile.legalName = text ("legal_name");
    profile.country = text ("country");
    profile.isni = text ("isni");
    profile.ipiCae = text ("ipi_cae");

    if (auto* aliases = json.getProperty ("aliases", {}).getArray())
        for (const auto& alias : *aliases)
            profile.aliases.add (alias.toString());

    // The match is exact, case included, and a missing class counts as no organisation.
    profile.isOrganisation = text ("class") == "organization";

    if (auto* publishers = json.getProperty ("publishers", {}).getArray())
        for (const auto& publisher : *publishers)
            profile.publishers.add ({ publisher.getProperty ("name", {}).toString(),
                                      publisher.getProperty ("ipi", {}).toString(),
                                      publisher.getProperty ("pro", {}).toString() });

    // A null associatedStudio means there is none; a country that comes without a name is dropped.
    if (const auto studioName = text ("associated_studio_name"); studioName.isNotEmpty())
        profile.associatedStudio = std::make_unique<AssociatedStudio> (AssociatedStudio { studioName, text ("associated_studio_country") });

    return profile;
}

juce::String ApiClient::connectionErrorText (int status)
{
    // Must come before the wider range below, which contains it. So 204 gives no message, 401 the
    // account message, and a status outside 100 to 599, such as 0, the connection message.
    if (status >= 200 && status <= 299)
        return {};

    if (status >= 100 && status <= 599)
        return "No account found using that username and password.";

    return "No internet connection detected.\nMake sure you have an active network connection, and try again.";
}

juce::var ApiClient::userToVar (const User& user)
{
    return makeObject ({ { "email", user.email }, { "token", user.token } });
}

// Reads the form that userToVar writes. A field that SignInText::read refuses becomes empty while
// the other is kept, whereas userFromReply then rejects the whole reply.
ApiClient::User ApiClient::userFromVar (const juce::var& json)
{
    if (! json.isObject())
        return {};

    // Texts only: another value would be read as its description ("Object 0x...").
    const auto text = [&json] (const char* key, int maxBytes) { return zarn::SignInText::read (json.getProperty (key, {}), maxBytes).value_or (juce::String()); };

    return { text ("email", zarn::SignInText::maxEmailBytes), text ("token", zarn::SignInText::maxTokenBytes) };
}

std::optional<ApiClient::User> ApiClient::userFromReply (const juce::var& json)
{
    const auto email = zarn::SignInText::read (json.getProperty ("email", {}), zarn::SignInText::maxEmailBytes);
    const auto token = zarn::SignInText::read (json.getProperty ("token", {}), zarn::SignInText::maxTokenBytes);

    if (! email || ! token)
        return std::nullopt;

    return User { *email, *token };
}

juce::String ApiClient::describeExchange (const juce::String& callName, const juce::String& url,
                                          const juce::String& headerText, const juce::String& requestBody,
                                          int status, const juce::String& replyText)
{
    juce::String text;
    // Headers, request and reply can hold the token or the password, so each goes through
    // maskSecrets. The URL is written as it is and must carry neither.
    text << juce::String::repeatedString ("=", 58) << "\n"
         << "ApiClient::" << callName << "\n"
         << "    URL: " << url << "\n"
         << "    Request headers: " << zarn::RequestLog::maskSecrets (headerLines (headerText)) << "\n"
         << "    Request data: " << zarn::RequestLog::maskSecrets (oneLineJson (requestBody)) << "\n"
         << "\n"
         << "    Response status: " << juce::String (status) << "\n"
         << "    Response string: " << zarn::RequestLog::maskSecrets (oneLineJson (replyText));
    return text;
}

juce::var ApiClient::parseReply (const juce::String& text)
{
    // The limit counts UTF-8 bytes, not characters, so an accented letter can count twice; a text
    // of exactly maxReplyBytes still passes. A text refused here gives a void var, on which
    // getProperty returns its default.
    if (text.isEmpty() || text.getNumBytesAsUTF8() > (size_t) maxReplyBytes)
        return {};

    juce::var parsed;
    zarn::JsonText::parse (text, parsed, maxReplyDepth);
    return parsed;
}
