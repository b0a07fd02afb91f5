/*
 * Builds the participants in a fixed order: parties first, then the contributor entries, then the
 * session studios. The parties sit in a map keyed by reference, through which readContributors
 * finds the participant an entry belongs to. Reading a party can leave roles that hold only a
 * studio reference, and the contributor entries then fill those roles by position, so they have to
 * be read after the parties. Linking needs the complete list, because it copies order indexes from
 * studio and publisher participants to the references that name them, and sorting comes last.
 */
namespace zarn::rin1p0
{
namespace
{
using namespace ValueTreeHelpers;

const juce::String cloudProfileNamespace = "OrvaneCloudProfile";
const juce::String splitCharacters = "1234567890.";

// Shared by readParties and countPartyParticipants, so that both leave out the same parties.
bool isFixedPartyReference (const juce::String& reference)
{
    return reference == "P-00001" || reference == "P-00002";
}

// Under ownDdexPartyId the text is either one of two fixed markers, which carry no data, or the
// extras list. Under the cloud-profile namespace it is the profile type, and only a non-empty one
// marks the participant as linked. Ids of other namespaces are ignored.
void readProprietaryId (const XmlNode& id, Participant& participant)
{
    if (! id.hasAttribute ("Namespace"))
        return;

    const auto& nameSpace = id.getStringAttribute ("Namespace");
    const auto text = id.getAllSubText();

    if (nameSpace == juce::String (ownDdexPartyId))
    {
        if (text != "MainArtist" && text != "RecordLabel")
            readPartyExtras (text, participant);
    }
    else if (nameSpace == cloudProfileNamespace && text.isNotEmpty())
    {
        participant.cloud_profile_type = text;
        participant.linked_to_cloud_profile = true;
    }
}

void readPublisherRefs (const XmlNode& party, Participant& participant)
{
    for (auto* publisher : getChildElements (&party))
    {
        if (! publisher->getTagName().equalsIgnoreCase ("Publisher"))
            continue;

        auto* companyName = getChildByPath (publisher, "CompanyName");

        if (companyName == nullptr)
            continue;

        const auto text = companyName->getAllSubText();
        juce::String name = text, split;

        if (text.containsChar (','))
        {
            // Cutting at the last comma keeps earlier commas in the name: "North, South Songs,50"
            // gives the name "North, South Songs" and the split "50".
            name = text.upToLastOccurrenceOf (",", false, false);
            const auto rest = text.fromLastOccurrenceOf (",", false, false);

            if (rest.containsOnly (splitCharacters))
                split = rest;
        }

        participant.publisherRefList.add (PublisherRef ({}, name, split));
    }
}

juce::String readRightsOrganizations (const XmlNode& party)
{
    juce::StringArray societies;
    const XmlNode* society = getChildByPath (&party, "AuthorsSociety");

    // Only the unbroken run of AuthorsSociety elements is read; the first sibling with another tag
    // ends it.
    while (society != nullptr && society->getTagName().equalsIgnoreCase ("AuthorsSociety"))
    {
        societies.add (getChildText (society, "CompanyName"));
        society = getNextSiblingElement (*society);
    }

    return societies.joinIntoString (",");
}

void readPostalAddress (const XmlNode& party, Participant& participant)
{
    auto* address = getChildByPath (&party, "PostalAddress");

    if (auto* firstLine = getChildByPath (address, "PostalAddressLine"))
    {
        participant.address1 = firstLine->getAllSubText();

        // The second address line is taken only from the element directly after the first; further
        // lines are not read.
        if (auto* next = getNextSiblingElement (*firstLine); next != nullptr && next->getTagName() == "PostalAddressLine")
            participant.address2 = next->getAllSubText();
    }

    participant.city = getChildText (address, "CityName");
    participant.state = getChildText (address, "DistrictName");
    participant.post_code = getChildText (address, "PostCode");

    const auto territory = getChildText (address, "TerritoryCode");

    // Without a territory code the country is not touched.
    if (territory.isNotEmpty())
        participant.country = countryForTerritoryCode (territory);
}

// The list "Room A (Mixer);Room B (Editor)" gives two roles, one with the studio reference Room A
// as Mixer and one with Room B as Editor. The cuts are made at the last parentheses, so "Room
// (North) (Mixer)" keeps "Room (North)" as its name. Semicolons inside double quotes do not split.
void readStudioRoles (const juce::String& studioList, Participant& participant)
{
    juce::StringArray entries;
    entries.addTokens (studioList, ";", "\"");

    for (auto& entry : entries)
    {
        // Each of these gives the whole text when the separator is missing.
        const auto name = entry.upToLastOccurrenceOf (" (", false, false);
        const auto roleText = entry.fromLastOccurrenceOf ("(", false, false).upToLastOccurrenceOf (")", false, false);

        // Category and detail stay empty here; readContributors supplies them later through
        // setRoleAt, matching by index.
        Role role { juce::String(), juce::String() };
        role.studioRef.name = name;
        role.studioRef.role = roleText;
        participant.roleList.add (role);
    }
}

// Reads the contributor entries into the participants of the map, creating a participant for
// a reference that names no party.
void readContributors (const XmlDecoder& decoder, std::map<juce::String, Participant>& parties)
{
    // Roles handed out so far for each reference. The count runs on across entries, since one
    // party can have several. If the extras gave a party two studio roles, its first two values go
    // to indexes 0 and 1, next to those studios, and its third is appended at index 2.
    std::map<juce::String, int> entriesSoFar;

    for (auto* entry : getChildElements (getChildByPath (decoder.getRoot(), "ResourceList/SoundRecording")))
    {
        if (! entry->getTagName().equalsIgnoreCase ("ContributorReference"))
            continue;

        const auto reference = getChildText (entry, "SoundRecordingContributorReference");

        auto found = parties.find (reference);

        if (found == parties.end())
            found = parties.emplace (reference, Participant (false)).first;

        // Every Role and InstrumentType of the entry, in document order; "Musician" only
        // introduces the instruments when there are any.
        juce::StringArray values;
        bool hasInstrument = false;

        // This needs a pass of its own because the "Musician" role can stand before the
        // instruments. "Musician" with the instrument "Guitar" gives the single role "Guitar",
        // while "Musician" alone is kept.
        for (auto* child : getChildElements (entry))
            hasInstrument = hasInstrument || child->getTagName().equalsIgnoreCase ("InstrumentType");

        for (auto* child : getChildElements (entry))
        {
            const auto isInstrument = child->getTagName().equalsIgnoreCase ("InstrumentType");
            const auto text = child->getAllSubText().trim();

            if (text.isEmpty() || ! (isInstrument || child->getTagName().equalsIgnoreCase ("Role")))
                continue;

            if (! isInstrument && hasInstrument && text == "Musician")
                continue;

            values.add (text);
        }

        // An entry without any usable value still takes one role position, so the values of later
        // entries for the same party stay in step with its studio list.
        if (values.isEmpty())
            values.add ({});

        for (auto& value : values)
        {
            // A value the table does not have stays as the file's text, a role of the user's own.
            auto record = LegacyRoles::findByValue (value, {});

            if (record.isEmpty() && value.isNotEmpty())
                record.displayName = value;

            setRoleAt (found->second, record, entriesSoFar[reference]++);
        }
    }
}
} // namespace

// Every field is assigned even when its key is absent, because a missing key reads as empty text.
// A second call therefore replaces all the fields of the first, whereas its studio roles are added
// behind the existing ones.
void readPartyExtras (const juce::String& extras, Participant& participant)
{
    const auto values = parseKeyValueList (extras);

    participant.legal_name = values["LegalName"];
    participant.other_aliases = values["Aliases"];
    participant.apple_artist_id = values["AppleArtistID"];
    participant.participation_date = values["Date"];
    participant.manager = values["Manager"];
    participant.attorney = values["Attorney"];
    participant.notes = values["Notes"];
    participant.order_index = values["Index"];

    readStudioRoles (values["Studio"], participant);
}

Participant readParty (const XmlNode& party)
{
    Participant participant (false);

    auto* partyId = getChildByPath (&party, "PartyId");
    participant.isni = getChildText (partyId, "ISNI");
    participant.ipi_cae = getChildText (partyId, "IpiNameNumber");
    participant.ipn = getChildText (partyId, "IPN");

    // A party can carry several proprietary ids, for instance one with the extras and one with the
    // cloud profile, so all of them are visited.
    for (auto* id : getChildElements (partyId))
        if (id->getTagName().equalsIgnoreCase ("ProprietaryId"))
            readProprietaryId (*id, participant);

    participant.name = getTextByPath (&party, "PartyName/FullName");
    readPublisherRefs (party, participant);
    participant.rights_organization = readRightsOrganizations (party);
    readPostalAddress (party, participant);

    participant.phone = getChildText (&party, "PhoneNumber");
    participant.email = getChildText (&party, "EmailAddress");
    participant.birth_date = getChildText (&party, "DateAndPlaceOfBirth");
    return participant;
}

// An index at or beyond the end appends at the end, not at the index itself, so callers have to
// count up from 0 without gaps for positions to match.
void setRoleAt (Participant& participant, const DdexValue& record, int index)
{
    if (index < participant.roleList.size())
    {
        auto role = participant.roleList[index];
        role.category = record.category;
        role.detail = record.displayName;
        return;
    }

    participant.roleList.add (Role (record.category, record.displayName));
}

// Works in two passes, since a reference may name a participant that comes later in the list. It
// has to run before the list is sorted, because the position in the list decides which of several
// equal names wins.
void linkReferencesByName (juce::Array<Participant>& participants)
{
    // The last studio and the last publisher of each name, in list order.
    std::unordered_map<juce::String, juce::String, rin1p1::TextHash> studios, publishers;

    for (auto& participant : participants)
    {
        const auto name = participant.name.get();

        if (name.isEmpty())
            continue;

        // A participant with a Studio role is entered as a studio only, even if it has a Publisher
        // role as well.
        if (participant.hasRoleWithCategory ("Studio"))
            studios[name] = participant.order_index.get();
        else if (participant.hasRoleWithDetail ("Publisher"))
            publishers[name] = participant.order_index.get();
    }

    // Null means that no participant has the name, and the reference then keeps the order index it
    // had. The pointers stay valid because neither map changes during the second pass.
    const auto orderIndexOf = [] (const auto& candidates, const juce::String& name) -> const juce::String* {
        const auto found = name.isNotEmpty() ? candidates.find (name) : candidates.end();
        return found != candidates.end() ? &found->second : nullptr;
    };

    for (auto& participant : participants)
    {
        for (auto& role : participant.getRoles())
            if (auto* orderIndex = orderIndexOf (studios, role.studioRef.name.get()))
                role.studioRef.order_index = *orderIndex;

        for (auto& reference : participant.getPublisherRefs())
            if (auto* orderIndex = orderIndexOf (publishers, reference.name.get()))
                reference.order_index = *orderIndex;
    }
}

size_t countPartyParticipants (const XmlDecoder& decoder)
{
    // A set, because readParties makes one participant of a repeated reference. The filters of
    // both functions have to stay alike for the count to agree.
    std::set<juce::String> references;

    for (auto* party : getChildElements (getChildByPath (decoder.getRoot(), "PartyList")))
        if (party->getTagName().equalsIgnoreCase ("Party"))
            if (const auto reference = getChildText (party, "PartyReference"); ! isFixedPartyReference (reference))
                references.insert (reference);

    return references.size();
}

juce::Array<Participant> readParties (const XmlDecoder& decoder)
{
    std::map<juce::String, Participant> parties;

    for (auto* party : getChildElements (getChildByPath (decoder.getRoot(), "PartyList")))
    {
        if (! party->getTagName().equalsIgnoreCase ("Party"))
            continue;

        const auto reference = getChildText (party, "PartyReference");

        // Checked before readParty, so a repeated party is skipped without being built.
        if (isFixedPartyReference (reference) || parties.count (reference) > 0)
            continue;

        parties.emplace (reference, readParty (*party));
    }

    readContributors (decoder, parties);

    juce::Array<Participant> participants;

    // The map gives the participants in the order of their references, not in document order.
    for (auto& entry : parties)
        participants.add (entry.second);

    // Session studios go behind the parties, so a session studio wins over a studio party of the
    // same name when references are linked.
    participants.addArray (readSessions (decoder));
    linkReferencesByName (participants);
    sortParticipantsByOrderIndex (participants);
    return participants;
}
} // namespace zarn::rin1p0
