/*
 * Builds the nodes of credits, studios and publishers and finds them again by the keys they were
 * given. A fresh record gets its properties before it joins a tree, and of the functions that
 * build one only addCredit attaches it, to the credit group. A credit is then reached through the
 * group's currentCreditUUID, a studio by its id or by name and country, and a publisher by name
 * alone, since it gets no id.
 */
#include "zarn_CreditTree.h"

#include "zarn_CreditIds.h"
#include "Processor/zarn_StateIds.h"

namespace
{
using namespace CreditIds;

juce::ValueTree makeNode (const juce::Identifier& type, std::initializer_list<std::pair<const juce::Identifier*, juce::var>> properties)
{
    juce::ValueTree node (type);

    for (const auto& [key, value] : properties)
        node.setProperty (*key, value, nullptr);

    return node;
}

// Stores an empty string under each key, so the properties exist from the start and read as text,
// not as a void value.
juce::ValueTree makeTextNode (const juce::Identifier& type, std::initializer_list<const juce::Identifier*> keys)
{
    juce::ValueTree node (type);

    for (const auto* key : keys)
        node.setProperty (*key, juce::String(), nullptr);

    return node;
}
} // namespace

juce::String CreditTree::makeIdentifier()
{
    const juce::Uuid uuid;
    juce::uint8 bytes[16];
    // Copied because the raw bytes of the Uuid are read-only and two of them are changed below.
    std::memcpy (bytes, uuid.getRawData(), sizeof (bytes));

    // The high half of byte 6 becomes the version, 4, and the low half stays random: 0xa7 turns
    // into 0x47.
    bytes[6] = (juce::uint8) ((bytes[6] & 0x0f) | 0x40);
    // The top two bits of byte 8 become the variant, binary 10, and the other six stay: 0xf1 turns
    // into 0xb1. The group size of 0 below then leaves the 32 digits without spaces.
    bytes[8] = (juce::uint8) ((bytes[8] & 0x3f) | 0x80);
    return juce::String::toHexString (bytes, 16, 0).toLowerCase();
}

juce::ValueTree CreditTree::createCredit()
{
    // The two flags start as booleans, while isUnion starts as empty text, so it is neither true
    // nor false yet.
    auto credit = makeNode (Credit, { { &creditUUID, juce::String() }, { &isReadyToLoad, false }, { &isBeingModified, false }, { &isUnion, juce::String() } });

    for (const auto* key : { &notes, &other_aliases, &ipn, &isni, &address2, &phone, &ipi_cae, &manager, &attorney,
                             &apple_artist_id, &linked_to_cloud_profile, &cloud_profile_type, &hashid, &reference_id })
        credit.setProperty (*key, juce::String(), nullptr);

    credit.appendChild (makeNode (EmailComponent, { { &name, juce::String() }, { &email, juce::String() }, { &isProfileClicked, false } }), nullptr);
    credit.appendChild (makeTextNode (RolesComponent, { &nameToAppear, &nameLegal, &isFeatureArtist, &currentStudioId, &currentSessionType }), nullptr);
    credit.appendChild (makeTextNode (UnionInfo, { &ssn, &address, &city, &state, &postal, &country }), nullptr);
    credit.appendChild (makeTextNode (SongWriterComponent, { &dateOfBirth }), nullptr);
    return credit;
}

juce::ValueTree CreditTree::addCredit (juce::ValueTree& root)
{
    auto credit = createCredit();
    const auto identifier = makeIdentifier();
    // The credit gets its id before it is appended, so listeners to the tree never see it without
    // one. Between the next two writes the current id names a credit that isn't in the group yet,
    // and findCurrentCredit returns an invalid tree.
    credit.setProperty (creditUUID, identifier, nullptr);

    auto group = root.getChildWithName (StateIds::CreditGroup);
    group.setProperty (StateIds::currentCreditUUID, identifier, nullptr);
    group.appendChild (credit, nullptr);
    return credit;
}

juce::ValueTree CreditTree::createStudio (const juce::String& studioNameToUse, const juce::String& countryToUse)
{
    // The country goes under countryOfStudio, and the list below has no plain country key, unlike
    // the one for publishers. A parameter called studioName would hide the key of that name.
    juce::ValueTree studio (StudioDataComponent);
    studio.setProperty (studioName, studioNameToUse, nullptr);
    studio.setProperty (studioId, makeIdentifier(), nullptr);
    studio.setProperty (countryOfStudio, countryToUse, nullptr);

    for (const auto* key : { &legal_name, &other_aliases, &ipn, &isni, &address1, &address2, &email, &phone, &city, &state,
                             &postal_code, &ipi_cae, &is_featured, &manager, &attorney, &birth_date, &apple_artist_id,
                             &linked_to_cloud_profile, &cloud_profile_type, &hashid, &is_union_member, &ssn, &reference_id })
        studio.setProperty (*key, juce::String(), nullptr);

    studio.appendChild (juce::ValueTree (RIN_Unused_Sessions), nullptr);
    return studio;
}

juce::ValueTree CreditTree::createPublisher (const juce::String& publisherName)
{
    juce::ValueTree publisher (PublisherDataComponent);
    // The key is name; publisherName is the parameter here and hides the identifier spelled the
    // same.
    publisher.setProperty (name, publisherName, nullptr);

    for (const auto* key : { &legal_name, &other_aliases, &ipn, &isni, &address1, &address2, &email, &phone, &city, &state,
                             &country, &postal_code, &ipi_cae, &manager, &attorney, &birth_date, &apple_artist_id,
                             &linked_to_cloud_profile, &cloud_profile_type, &hashid, &reference_id })
        publisher.setProperty (*key, juce::String(), nullptr);

    return publisher;
}

juce::ValueTree CreditTree::findCurrentCredit (const juce::ValueTree& root)
{
    const auto group = root.getChildWithName (StateIds::CreditGroup);
    const auto current = group[StateIds::currentCreditUUID].toString();
    // An empty current id must not be searched for: it would match a credit fresh from
    // createCredit, whose creditUUID is empty too.
    return current.isEmpty() ? juce::ValueTree() : group.getChildWithProperty (creditUUID, current);
}

juce::ValueTree CreditTree::findStudioById (const juce::ValueTree& root, const juce::String& identifier)
{
    return root.getChildWithName (StateIds::StudioGroup).getChildWithProperty (studioId, identifier);
}

juce::ValueTree CreditTree::findSameStudio (const juce::ValueTree& root, const juce::String& studioNameToFind, const juce::String& countryToFind)
{
    // Name and country must both match: "Room A" in "US" is the same studio as "room a" in "us",
    // but not as "Room A" in "UK".
    for (const auto& studio : root.getChildWithName (StateIds::StudioGroup))
        if (studio[studioName].toString().equalsIgnoreCase (studioNameToFind)
            && studio[countryOfStudio].toString().equalsIgnoreCase (countryToFind))
            return studio;

    return {};
}

juce::ValueTree CreditTree::findSamePublisher (const juce::ValueTree& root, const juce::String& publisherName)
{
    // Case counts here, unlike for studios: "Blue" and "blue" are two publishers.
    for (const auto& publisher : root.getChildWithName (StateIds::PublisherGroup))
        if (publisher[name].toString() == publisherName)
            return publisher;

    return {};
}
