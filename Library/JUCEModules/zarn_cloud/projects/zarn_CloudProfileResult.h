#pragma once

namespace zarn
{
/**
    The result of looking a person's profile up at the service: the profile's class, whether it is
    claimed, a participant filled from the profile, the studio the person is associated with and
    the publishers the person works with. A plain value; a new one holds a participant without
    roles or publisher references and empty texts.
*/
struct CloudProfileResult
{
    /** The studio a profile is associated with. The session type is chosen later by the user. */
    struct AssociatedStudio
    {
        juce::String name, country, sessionType;
    };

    /** A publisher the profile works with. The split is chosen later by the user. */
    struct Publisher
    {
        juce::String name, ipi, pro, split;
    };

    juce::String profileClass;
    bool isClaimed = false;
    Participant participant { false };
    AssociatedStudio associatedStudio;
    juce::Array<Publisher> publishers;
};

namespace CloudJson
{
/** The record of one profile object of a look-up reply (a void value gives the empty record). */
CloudProfileResult cloudProfileFromJson (const juce::var& profile);

/** A participant without roles' defaults, linked to the cloud profile, with the profile's
        legal name, country, e-mail, identifiers, aliases, roles, address and "ssn_last_four".
        The name is not taken from the profile.
    */
Participant participantFromProfileJson (const juce::var& profile);

/** One record per element of "publishers"; empty when it is missing or no array. */
juce::Array<CloudProfileResult::Publisher> publishersFromJson (const juce::var& profile);

/** The studio named by "associated_studio_name" and "associated_studio_country". */
CloudProfileResult::AssociatedStudio associatedStudioFromJson (const juce::var& profile);

/** One role per element of "roles", with its category and detail. */
juce::Array<Role> rolesFromJson (const juce::var& profile);

/** The texts of the "aliases" array joined with ","; empty when there is no array. */
juce::String aliasesFromJson (const juce::var& profile);
} // namespace CloudJson
} // namespace zarn
