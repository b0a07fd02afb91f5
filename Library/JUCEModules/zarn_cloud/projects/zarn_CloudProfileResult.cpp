/*
 * Turns the JSON object of a looked-up profile into a CloudProfileResult. cloudProfileFromJson
 * drives the work: it reads the class and the claimed flag itself, then passes the same object to
 * one reader each for the participant, the studio and the publishers. Absent keys are tolerated
 * throughout and end up as empty texts or empty lists, so the readers can also be called alone and
 * in any order.
 */
namespace zarn::CloudJson
{
namespace
{
namespace ProfileKeys
{
const juce::Identifier profileClass { "class" };
const juce::Identifier isClaimed { "is_claimed" };
const juce::Identifier aliases { "aliases" };
const juce::Identifier roles { "roles" };
const juce::Identifier publishers { "publishers" };
const juce::Identifier ipi { "ipi" };
const juce::Identifier pro { "pro" };
const juce::Identifier studioName { "associated_studio_name" };
const juce::Identifier studioCountry { "associated_studio_country" };
const juce::Identifier ssnLastFour { "ssn_last_four" };
} // namespace ProfileKeys

// A missing key, or a value that is no object, yields the void default, whose text is empty. The
// readers below rely on this and do no checks of their own.
juce::String profileText (const juce::var& object, const juce::Identifier& key)
{
    return object.getProperty (key, {}).toString();
}
} // namespace

juce::String aliasesFromJson (const juce::var& profile)
{
    juce::StringArray aliases;

    if (const auto* items = profile.getProperty (ProfileKeys::aliases, {}).getArray())
        for (const auto& item : *items)
            aliases.add (item.toString());

    // The separator has no space after it, which suits commaListToJson: that function cuts at ","
    // and does not trim the pieces.
    return aliases.joinIntoString (",");
}

// Category and detail are taken as they stand, with no lookup in DdexValues, unlike the roles that
// roleFromJson reads from a project.
juce::Array<Role> rolesFromJson (const juce::var& profile)
{
    juce::Array<Role> roles;

    if (const auto* items = profile.getProperty (ProfileKeys::roles, {}).getArray())
        for (const auto& item : *items)
            roles.add (Role (profileText (item, IDs::category), profileText (item, IDs::detail)));

    return roles;
}

Participant participantFromProfileJson (const juce::var& profile)
{
    Participant p (false);
    p.linked_to_cloud_profile = true;

    // Each member's own property ID serves as the JSON key, so renaming one of these properties
    // also changes which profile key is read.
    for (auto* member : { &p.legal_name, &p.country, &p.email, &p.isni, &p.ipn, &p.ipi_cae })
        *member = profileText (profile, member->getPropertyID());

    p.other_aliases = aliasesFromJson (profile);
    p.setRoles (rolesFromJson (profile));

    for (auto* member : { &p.address1, &p.address2, &p.city, &p.state, &p.post_code })
        *member = profileText (profile, member->getPropertyID());

    // The key comes from ProfileKeys here, not from the member's property ID as in the loops
    // above.
    p.ssn = profileText (profile, ProfileKeys::ssnLastFour);
    return p;
}

CloudProfileResult::AssociatedStudio associatedStudioFromJson (const juce::var& profile)
{
    // The values follow the field order of AssociatedStudio, so reordering the struct would
    // silently swap the texts. The session type stays empty.
    return { profileText (profile, ProfileKeys::studioName), profileText (profile, ProfileKeys::studioCountry), {} };
}

juce::Array<CloudProfileResult::Publisher> publishersFromJson (const juce::var& profile)
{
    juce::Array<CloudProfileResult::Publisher> publishers;

    // As with the studio, the braces depend on the field order of Publisher; split, the last
    // field, stays empty.
    if (const auto* items = profile.getProperty (ProfileKeys::publishers, {}).getArray())
        for (const auto& item : *items)
            publishers.add ({ profileText (item, IDs::name), profileText (item, ProfileKeys::ipi), profileText (item, ProfileKeys::pro), {} });

    return publishers;
}

CloudProfileResult cloudProfileFromJson (const juce::var& profile)
{
    CloudProfileResult result;
    result.profileClass = profileText (profile, ProfileKeys::profileClass);

    // The flag may arrive as a text, a number or a boolean. "1", 1 and true count as claimed; a
    // missing key converts to 0 and any other number, such as 2, is unclaimed too.
    const auto claimed = profile.getProperty (ProfileKeys::isClaimed, {});
    result.isClaimed = (claimed.isString() ? claimed.toString().getLargeIntValue() : (juce::int64) claimed) == 1;

    result.participant = participantFromProfileJson (profile);
    result.associatedStudio = associatedStudioFromJson (profile);
    result.publishers = publishersFromJson (profile);
    return result;
}
} // namespace zarn::CloudJson
