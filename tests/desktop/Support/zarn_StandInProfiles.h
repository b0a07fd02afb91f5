#pragma once

#include "zarn_StandInService.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace zarn::test
{
/**
    The service's profile routes on a stand-in, installed as its handler for this object's
    lifetime (other requests fall through to the stand-in's scripted replies):
    - POST api/profile/lookup answers the profile added for the form field "lookup" (200),
      else 404 with {};
    - POST api/profile/invite records the fields "email" and "artist_name" and answers 200;
    - GET api/professionals/public/<id> answers the professional added for the raw id (200),
      else 404.
    Each route can be made to answer something else instead.
*/
class StandInProfiles
{
public:
    struct Invitation
    {
        std::string email, artistName;
    };

    explicit StandInProfiles (StandInService& service);
    ~StandInProfiles();

    /** The JSON (object or array) a look-up of the text answers with. */
    void addProfile (const std::string& lookup, const std::string& json);

    /** The JSON object the public profile of the raw id answers with. */
    void addProfessional (const std::string& rawId, const std::string& json);

    /** While set, every look-up (or invitation, or public profile) answers this instead. */
    void setLookupReply (std::optional<StandInReply> reply);
    void setInviteReply (std::optional<StandInReply> reply);
    void setProfessionalReply (std::optional<StandInReply> reply);

    /** The "lookup" fields of the look-ups, in order. */
    std::vector<std::string> lookups() const;
    std::vector<Invitation> invitations() const;

    /** The raw paths of every request the stand-in saw, in order. */
    std::vector<std::string> paths() const;

    static constexpr const char* lookupPath = "/api/profile/lookup";
    static constexpr const char* invitePath = "/api/profile/invite";
    static constexpr const char* professionalsPath = "/api/professionals/public/";

private:
    std::optional<StandInReply> answer (const StandInRequest& request);

    StandInService& service;
    mutable std::mutex lock;
    std::map<std::string, std::string> profiles, professionals;
    std::optional<StandInReply> lookupReply, inviteReply, professionalReply;
    std::vector<std::string> lookupTexts;
    std::vector<Invitation> sentInvitations;
};
} // namespace zarn::test
