#include "zarn_StandInProfiles.h"

namespace zarn::test
{
namespace
{
// A part that is missing reads the same as one sent empty, so a look-up without its field searches
// for the empty text.
std::string field (const StandInRequest& request, const std::string& name)
{
    const auto* part = request.part (name);
    return part != nullptr ? part->content : std::string();
}
} // namespace

StandInProfiles::StandInProfiles (StandInService& serviceToServe) : service (serviceToServe)
{
    service.setHandler ([this] (const StandInRequest& request) { return answer (request); });
}

StandInProfiles::~StandInProfiles()
{
    // The handler captures this object, so it is taken out before the maps and the lock it uses
    // are destroyed.
    service.setHandler ({});
}

void StandInProfiles::addProfile (const std::string& lookup, const std::string& json)
{
    const std::lock_guard<std::mutex> guard (lock);
    profiles[lookup] = json;
}

void StandInProfiles::addProfessional (const std::string& rawId, const std::string& json)
{
    const std::lock_guard<std::mutex> guard (lock);
    professionals[rawId] = json;
}

void StandInProfiles::setLookupReply (std::optional<StandInReply> reply)
{
    const std::lock_guard<std::mutex> guard (lock);
    lookupReply = std::move (reply);
}

void StandInProfiles::setInviteReply (std::optional<StandInReply> reply)
{
    const std::lock_guard<std::mutex> guard (lock);
    inviteReply = std::move (reply);
}

void StandInProfiles::setProfessionalReply (std::optional<StandInReply> reply)
{
    const std::lock_guard<std::mutex> guard (lock);
    professionalReply = std::move (reply);
}

std::vector<std::string> StandInProfiles::lookups() const
{
    const std::lock_guard<std::mutex> guard (lock);
    return lookupTexts;
}

std::vector<StandInProfiles::Invitation> StandInProfiles::invitations() const
{
    const std::lock_guard<std::mutex> guard (lock);
    return sentInvitations;
}

std::vector<std::string> StandInProfiles::paths() const
{
    std::vector<std::string> result;

    for (const auto& request : service.requests())
        result.push_back (request.path);

    return result;
}

std::optional<StandInReply> StandInProfiles::answer (const StandInRequest& request)
{
    const std::lock_guard<std::mutex> guard (lock);

    if (request.method == "POST" && request.path == lookupPath)
    {
        const auto text = field (request, "lookup");
        // Recorded before the override is considered, so look-ups answered by a set reply are
        // listed too.
        lookupTexts.push_back (text);

        if (lookupReply.has_value())
            return lookupReply;

        const auto found = profiles.find (text);
        return found != profiles.end() ? StandInReply::json (200, found->second) : StandInReply::json (404, "{}");
    }

    if (request.method == "POST" && request.path == invitePath)
    {
        sentInvitations.push_back ({ field (request, "email"), field (request, "artist_name") });
        return inviteReply.has_value() ? *inviteReply : StandInReply::json (200, R"({"message": "Invite sent"})");
    }

    const std::string prefix (professionalsPath);

    // rfind from position 0 matches only at the start of the path; "/api/professionals/public/42"
    // leaves "42" as the key, still in its raw form.
    if (request.method == "GET" && request.path.rfind (prefix, 0) == 0)
    {
        if (professionalReply.has_value())
            return professionalReply;

        const auto found = professionals.find (request.path.substr (prefix.size()));
        return found != professionals.end() ? StandInReply::json (200, found->second) : StandInReply::json (404, "{}");
    }

    return std::nullopt;
}
} // namespace zarn::test
