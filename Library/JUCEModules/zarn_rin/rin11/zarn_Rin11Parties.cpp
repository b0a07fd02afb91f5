/*
 * Turns participants into the parties of a PartyList and back. Writing puts the main artist and
 * the record label first, then one party per participant marked as such, with the values that have
 * no element of their own gathered into a line of JSON inside the PartyId. Reading fills one tree
 * per party from its elements, applies that JSON last, and resolves publisher references in a
 * second pass, because a party may name one that follows it. A separate check reports content of
 * the parties that the reader does not take over.
 */
namespace zarn::rin1p1
{
namespace
{
using namespace ValueTreeHelpers;

// Fixed references: the artist and the label are written from texts of the recording, not from a
// participant entry that would bring a reference with it.
const juce::String mainArtistReference = "P-00001";
const juce::String recordLabelReference = "P-00002";
const juce::String cloudProfileNamespace = "OrvaneCloudProfile";

void writeProprietaryId (XmlStreamWriter& xml, const juce::String& idNamespace, const char* text)
{
    xml.openElement ("ProprietaryId");
    xml.attribute ("Namespace", idNamespace);
    xml.text (text);
    xml.closeElement();
}

// A comma between quote characters does not split, and the quotes stay part of the item: "Smith,
// J", Jo gives the two items "Smith, J" and Jo, the second without its leading space.
juce::StringArray splitList (const juce::String& text, const char* quoteCharacters)
{
    juce::StringArray tokens;
    tokens.addTokens (text, ",", quoteCharacters);
    tokens.trim();
    return tokens;
}

// Trimmed first, so that trailing spaces do not take the place of digits: "000-00-1234 " gives
// "1234". A text of fewer than four characters comes back whole.
juce::String lastFour (const juce::String& ssn)
{
    return ssn.trim().getLastCharacters (4);
}

// Joins with the comma that splitList cuts at, so that several elements of a party become one text
// property: "A" followed by "B" gives "A, B".
void appendToList (juce::ValueTree& participant, const juce::Identifier& list, const juce::String& item)
{
    const auto current = participant[list].toString();
    participant.setProperty (list, current.isEmpty() ? item : current + ", " + item, nullptr);
}

// New trees are copies of one default tree each: copying the properties at once costs far
// less than setting them one by one.
juce::ValueTree copyOfDefault (const juce::ValueTree& (*defaultTree)())
{
    // A plain copy of a ValueTree refers to the same data, so without createCopy() every change to
    // the new tree would also change the shared default.
    return defaultTree().createCopy();
}

const juce::ValueTree& defaultPublisherRefTree()
{
    static const auto tree = PublisherRef::createDefaultTree();
    return tree;
}

// The readers fill the participant's tree before any view of it exists, so that no cached
// value hears each property being set.
void readPostalAddressInto (const XmlNode& address, juce::ValueTree& participant)
{
    int line = 0;

    for (auto* child : address.getChildIterator())
    {
        if (! child->hasTagName ("PostalAddressLine"))
            continue;

        // The lines are told apart by their position alone: the first is address1, the second
        // address2, and further lines are counted but not kept.
        if (line == 0)
            participant.setProperty (IDs::address1, child->getAllSubText(), nullptr);
        else if (line == 1)
            participant.setProperty (IDs::address2, child->getAllSubText(), nullptr);

        ++line;
    }

    participant.setProperty (IDs::city, getChildText (&address, "CityName"), nullptr);
    participant.setProperty (IDs::state, getChildText (&address, "DistrictName"), nullptr);
    participant.setProperty (IDs::post_code, getChildText (&address, "PostCode"), nullptr);

    const auto country = readTerritoryCode (getChildByPath (&address, "TerritoryCode"));

    // Without a code the property stays as it was. The writer puts the name of a country that has
    // no code into the extras, which readParty applies after the address.
    if (country.isNotEmpty())
        participant.setProperty (IDs::country, country, nullptr);
}

void readPublisherAffiliationInto (const XmlNode& affiliation, juce::ValueTree& participant)
{
    auto reference = copyOfDefault (defaultPublisherRefTree);
    // The name holds the publisher's party reference for now. The second pass of readParty looks
    // the party up by it and then replaces it with the publisher's name.
    reference.setProperty (IDs::name, getChildText (&affiliation, "PartyAffiliateReference"), nullptr);
    reference.setProperty (IDs::split, getChildText (&affiliation, "PercentageOfRightsAssignment"), nullptr);
    participant.getChildWithName (IDs::PUBLISHER_REF_LIST).appendChild (reference, nullptr);
}

// An affiliation needs a territory: "Worldwide" for a participant without a country or
// with one that has no code (its name is kept in the party's extras).
void writeAffiliationTerritory (XmlStreamWriter& xml, const juce::String& country)
{
    const auto code = territoryCodeOf (country);
    xml.textElement ("TerritoryCode", code.isNotEmpty() ? code : juce::String ("Worldwide"));
}
} // namespace

namespace
{
// The positions in order of the keys (order-index values by position), equal ones in position order.
std::vector<int> orderByKeys (std::vector<std::pair<juce::int64, int>> keys)
{
    const auto byKey = [] (const auto& a, const auto& b) { return a.first < b.first; };

    // The keys are compared without their positions, so the sort must be stable to keep equal keys
    // in position order: the keys 30, 10, 10 give the order 1, 2, 0. A list already in order,
    // equal neighbours included, skips the sort.
    if (! std::is_sorted (keys.begin(), keys.end(), byKey))
        std::stable_sort (keys.begin(), keys.end(), byKey);

    std::vector<int> order;
    order.reserve (keys.size());

    for (auto& key : keys)
        order.push_back (key.second);

    return order;
}
} // namespace

// Takes the order index of each tree out once and leaves the sorting to the overload for texts.
// The result holds positions in the given vector; the vector itself is not rearranged.
std::vector<int> orderByOrderIndex (const std::vector<juce::ValueTree>& participants)
{
    std::vector<juce::String> orderIndexes;
    orderIndexes.reserve (participants.size());

    for (const auto& participant : participants)
        orderIndexes.push_back (participant[IDs::order_index].toString());

    return orderByOrderIndex (orderIndexes);
}

// Each text is converted to its number once, before sorting, so that the comparisons work on plain
// integers.
std::vector<int> orderByOrderIndex (const std::vector<juce::String>& orderIndexes)
{
    std::vector<std::pair<juce::int64, int>> keys;
    keys.reserve (orderIndexes.size());

    for (size_t i = 0; i < orderIndexes.size(); ++i)
        keys.emplace_back (Participant::orderIndexValue (orderIndexes[i]), (int) i);

    return orderByKeys (std::move (keys));
}

namespace
{
// Writes the parties of the participants, reusing its buffers from one party to the next.
class PartyWriter
{
public:
    // Both arguments are kept as references and must outlive the writer.
    PartyWriter (XmlStreamWriter& xmlToUse, const WrittenParticipants& participantsToUse)
        : xml (xmlToUse), participants (participantsToUse)
    {
    }

    void write (const WrittenParticipants::Entry& participant)
    {
        const auto references = participant.tree.getChildWithName (IDs::PUBLISHER_REF_LIST);
        // Must come before writePartyId: the extras JSON is written there and lists these splits,
        // long before the affiliations they belong to are written.
        collectTextSplits (references);

        xml.openElement ("Party");
        writePartyId (participant);
        xml.textElement ("PartyReference", participant.reference);
        // The name proper carries no flag and comes first. The reader tells legal and stage names
        // from it by their attributes.
        writePartyName (participant.text (IDs::name), nullptr);

        const auto legalName = participant.text (IDs::legal_name);

        if (legalName.isNotEmpty())
            writePartyName (legalName, "IsLegalName");

        const auto aliases = participant.text (IDs::other_aliases);

        if (aliases.isNotEmpty())
            for (auto& alias : splitList (aliases, "\"'"))
                writePartyName (alias, "IsStageName");

        // The publisher is looked up by the order index in the reference, not by its name. A
        // reference that leads to no written participant gives no affiliation.
        for (const auto& reference : references)
            if (auto* publisher = participants.findPublisher (reference[IDs::order_index].toString()))
                writePublisherAffiliation (*publisher, reference[IDs::split].toString());

        const auto societies = participant.text (IDs::rights_organization);

        // Only the double quote protects a comma here, while the aliases above accept the single
        // quote as well.
        if (societies.isNotEmpty())
            for (auto& society : splitList (societies, "\""))
                writeRightsSocietyAffiliation (society, participant.text (IDs::country));

        xml.textElement ("IsOrganization", isOrganization (participant) ? "true" : "false");
        writePostalAddress (participant);

        for (auto [tag, property] : { std::pair<const char*, const juce::Identifier*> { "PhoneNumber", &IDs::phone },
                                      { "EmailAddress", &IDs::email } })
        {
            const auto value = participant.text (*property);

            if (value.isNotEmpty())
            {
                xml.openElement (tag);
                xml.attribute ("SequenceNumber", 1);
                xml.text (value);
                xml.closeElement();
            }
        }

        // A date that normaliseDate turns into the empty text leaves the element out.
        const auto birthDate = RinText::normaliseDate (participant.text (IDs::birth_date));

        if (birthDate.isNotEmpty())
            xml.textElement ("DateAndPlaceOfBirth", birthDate);

        xml.closeElement();
    }

private:
    // Splits that aren't numbers can't be written as a percentage; they go into the extras,
    // by the publisher's party reference (a later split for the same publisher replaces it).
    void collectTextSplits (const juce::ValueTree& references)
    {
        // The buffer still holds the splits of the party written before; without this they would
        // appear in the extras of this one.
        textSplits.clear();

        for (const auto& reference : references)
        {
            const auto split = reference[IDs::split].toString();

            // A decimal split is skipped because writePublisherAffiliation writes it as
            // PercentageOfRightsAssignment.
            if (split.isEmpty() || isSchemaDecimal (split))
                continue;

            if (auto* publisher = participants.findPublisher (reference[IDs::order_index].toString()))
            {
                // Keeps one entry per publisher, as the references become member names of one JSON
                // object. The splits "half" and then "a third" for the same publisher leave one
                // entry with "a third".
                const auto same = std::find_if (textSplits.begin(), textSplits.end(),
                                                [publisher] (const auto& entry) { return entry.first == publisher->reference; });

                if (same != textSplits.end())
                    same->second = split;
                else
                    textSplits.emplace_back (publisher->reference, split);
            }
        }
    }

    void writePartyId (const WrittenParticipants::Entry& participant)
    {
        static const auto orderIndexIdNamespace = orderIndexNamespace();

        xml.openElement ("PartyId");

        for (auto [tag, property] : { std::pair<const char*, const juce::Identifier*> { "ISNI", &IDs::isni },
                                      { "IpiNameNumber", &IDs::ipi_cae },
                                      { "IPN", &IDs::ipn } })
        {
            const auto value = participant.text (*property);

            if (value.isNotEmpty())
                xml.textElement (tag, value);
        }

        // Fills the json buffer that the next line writes out, so the two calls belong together in
        // this order.
        writeExtrasJson (participant);
        writeProprietaryId (xml, ownDdexPartyId, json.c_str());
        writeProprietaryId (xml, orderIndexIdNamespace, participant.orderIndex.toRawUTF8());

        // The id stands for the flag and carries the email as its text. Without a link to a
        // profile it is left out, and the reader then leaves the flag at its default.
        if (static_cast<bool> (participant.tree[IDs::linked_to_cloud_profile]))
            writeProprietaryId (xml, cloudProfileNamespace, participant.text (IDs::email).toRawUTF8());

        xml.closeElement();
    }

    // The extras as one line of JSON; the SSN as its last four characters.
    void writeExtrasJson (const WrittenParticipants::Entry& participant)
    {
        // The writer below is given this buffer, which is shared by all parties, so the text of
        // the previous party has to go first.
        json.clear();
        JsonLineWriter extras (json);
        extras.beginObject();

        for (auto [name, property] : { std::pair<const char*, const juce::Identifier*> { "date", &IDs::participation_date },
                                       { "manager", &IDs::manager },
                                       { "attorney", &IDs::attorney },
                                       { "notes", &IDs::notes },
                                       { "participation_country", &IDs::country_of_performance } })
        {
            extras.member (name);
            extras.string (participant.text (*property));
        }

        extras.member ("last4");
        extras.string (lastFour (participant.text (IDs::ssn)));

        const auto country = participant.text (IDs::country);

        // A country that has a code travels in the postal address, so its name is not repeated
        // here.
        if (isCountryWithoutCode (country))
        {
            extras.member ("country");
            extras.string (country);
        }

        extras.member ("is_union_member");
        extras.flag (static_cast<bool> (participant.tree[IDs::is_union_member]));

        const auto roles = participants.getRoles (participant);
        extras.member ("studios");

        // No roles give null rather than an empty array; otherwise the array has one entry per
        // role, in the order of the roles.
        if (roles.size() == 0)
        {
            extras.null();
        }
        else
        {
            extras.beginArray();

            for (const auto& role : roles)
            {
                const auto studioRef = role.tree.getChildWithName (IDs::STUDIO_REF);
                const auto studioName = studioRef[IDs::name].toString();

                // The null holds the place of a role without a studio, so that entry i still
                // belongs to role i. A studio "Room A" with the role "Mixing" is written as "Room
                // A (Mixing)".
                if (studioName.isEmpty())
                    extras.null();
                else
                    extras.string (studioName + " (" + studioRef[IDs::role].toString() + ")");
            }

            extras.endArray();
            writeStudioOrderIndexes (extras, roles);
        }

        if (! textSplits.empty())
        {
            extras.member ("publisher_splits");
            extras.beginObject();

            // The member names are party references such as "P-00003", the same ones the
            // affiliations of this party carry.
            for (const auto& [reference, split] : textSplits)
            {
                extras.member (reference);
                extras.string (split);
            }

            extras.endObject();
        }

        // The roles when the contributors alone would not give them back (a studio's
        // sessions are no contributors).
        if (participant.isStudio || needsRoleListInExtras (roles))
        {
            extras.member ("roles");
            extras.beginArray();

            // Written in the same order as the studios above, including roles with an empty
            // category or detail, so that the positions in both arrays agree.
            for (const auto& role : roles)
            {
                extras.beginObject();
                extras.member ("category");
                extras.string (role.category);
                extras.member ("detail");
                extras.string (role.detail);
                extras.endObject();
            }

            extras.endArray();
        }

        extras.endObject();
    }

    // Each role's studio by its order index, so that a reference to one of two studios of
    // one name comes back to that studio; nothing when no studio reference has one.
    static void writeStudioOrderIndexes (JsonLineWriter& extras, WrittenParticipants::Roles roles)
    {
        const auto studioOf = [] (const WrittenParticipants::Role& role) { return role.tree.getChildWithName (IDs::STUDIO_REF); };

        // An order index counts only together with a studio name, since the "studios" array has
        // null for a role whose studio has no name.
        const auto hasIdentity = [&] (const auto& role) {
            const auto studioRef = studioOf (role);
            return studioRef[IDs::name].toString().isNotEmpty() && studioRef[IDs::order_index].toString().isNotEmpty();
        };

        if (std::none_of (roles.begin(), roles.end(), hasIdentity))
            return;

        extras.member ("studio_order_indexes");
        extras.beginArray();

        // Runs parallel to the "studios" array, with null where a role has no usable order index.
        // Three roles of which the second has a studio with the order index 7 give null, "7",
        // null.
        for (const auto& role : roles)
        {
            const auto studioRef = studioOf (role);
            const auto orderIndex = studioRef[IDs::order_index].toString();

            if (studioRef[IDs::name].toString().isEmpty() || orderIndex.isEmpty())
                extras.null();
            else
                extras.string (orderIndex);
        }

        extras.endArray();
    }

    void writePartyName (const juce::String& name, const char* flag)
    {
        xml.openElement ("PartyName");

        if (flag != nullptr)
            xml.attribute (flag, "1");

        xml.textElement ("FullName", name);
        xml.closeElement();
    }

    // A studio counts as an organization whatever its roles are; for other participants one role
    // of the category "Organization" is enough.
    bool isOrganization (const WrittenParticipants::Entry& participant) const
    {
        static const juce::String organization ("Organization");

        if (participant.isStudio)
            return true;

        for (const auto& role : participants.getRoles (participant))
            if (role.category == organization)
                return true;

        return false;
    }

    // Written when any part of the address is set: CityName, which the schema asks for, then
    // stays empty rather than the address being lost.
    void writePostalAddress (const WrittenParticipants::Entry& participant)
    {
        const auto city = participant.text (IDs::city);
        // Starts from the territory code, not the country text: a country without a code is kept
        // in the extras and does not call for an address by itself.
        bool anyPart = territoryCodeOf (participant.text (IDs::country)).isNotEmpty();

        for (auto* part : { &IDs::address1, &IDs::address2, &IDs::city, &IDs::state, &IDs::post_code })
            anyPart = anyPart || participant.text (*part).isNotEmpty();

        if (! anyPart)
            return;

        xml.openElement ("PostalAddress");
        xml.attribute ("SequenceNumber", 1);
        // Written even when it is empty, because the reader goes by the position of the lines.
        // Without it, an address that has only address2 would come back with that text in
        // address1.
        xml.textElement ("PostalAddressLine", participant.text (IDs::address1));

        const auto address2 = participant.text (IDs::address2);

        if (address2.isNotEmpty())
            xml.textElement ("PostalAddressLine", address2);

        xml.textElement ("CityName", city);

        for (auto [tag, property] : { std::pair<const char*, const juce::Identifier*> { "DistrictName", &IDs::state },
                                      { "PostCode", &IDs::post_code } })
        {
            const auto value = participant.text (*property);

            if (value.isNotEmpty())
                xml.textElement (tag, value);
        }

        const auto country = participant.text (IDs::country);

        if (country.isNotEmpty())
            writeTerritoryCode (xml, country);

        xml.closeElement();
    }

    // A MusicPublisher Affiliation naming the publisher, with the split when it is a number.
    void writePublisherAffiliation (const WrittenParticipants::Entry& publisher, const juce::String& split)
    {
        xml.openElement ("Affiliation");
        xml.textElement ("PartyAffiliateReference", publisher.reference);
        xml.textElement ("Type", "MusicPublisher");
        // Uses the country of the publisher, not that of the party being written.
        // noteWhatPartiesLeaveOut works out the expected territory by the same rule, so the two
        // have to change together.
        writeAffiliationTerritory (xml, publisher.text (IDs::country));

        // A split in words is left out of the affiliation; collectTextSplits has already put it
        // into the extras.
        if (isSchemaDecimal (split))
            xml.textElement ("PercentageOfRightsAssignment", split);

        xml.closeElement();
    }

    // The society is known by its name alone and has no party to refer to, so the territory comes
    // from the participant's own country.
    void writeRightsSocietyAffiliation (const juce::String& societyName, const juce::String& country)
    {
        xml.openElement ("Affiliation");
        xml.textElement ("CompanyName", societyName);
        xml.textElement ("Type", "MusicRightsSociety");
        writeAffiliationTerritory (xml, country);
        xml.closeElement();
    }

    XmlStreamWriter& xml;
    const WrittenParticipants& participants;
    // Both buffers belong to the party being written and are cleared before they are filled again,
    // which keeps their memory from one party to the next.
    std::string json;
    std::vector<std::pair<juce::String, juce::String>> textSplits;
};
} // namespace

void writePartyList (XmlStreamWriter& xml, const Recording& recording, const WrittenParticipants& participants)
{
    xml.openElement ("PartyList");
    writeFixedParty (xml, mainArtistReference, recording.artist_name.get(), "MainArtist");
    writeFixedParty (xml, recordLabelReference, recording.record_label.get(), "RecordLabel");

    // One writer serves all parties, so that its buffers are reused.
    PartyWriter parties (xml, participants);

    for (const auto& participant : participants.getAll())
        if (participant.isParty)
            parties.write (participant);

    xml.closeElement();
}

// The party type is written under the same namespace as the extras JSON of the other parties.
// readParty therefore hands this plain word to PartyExtras::fromJson too, which has to cope with
// text that is no JSON.
void writeFixedParty (XmlStreamWriter& xml, const juce::String& reference, const juce::String& name, const juce::String& partyType)
{
    xml.openElement ("Party");
    xml.openElement ("PartyId");
    writeProprietaryId (xml, ownDdexPartyId, partyType.toRawUTF8());
    xml.closeElement();
    xml.textElement ("PartyReference", reference);
    xml.openElement ("PartyName");
    xml.textElement ("FullName", name);
    xml.closeElement();
    xml.textElement ("IsOrganization", partyType == "RecordLabel" ? "true" : "false");
    xml.closeElement();
}

//==============================================================================
namespace
{
// True when the participant read from a party holds anything of its own: an identifier,
// a name besides its name, contact details, an address, an affiliation or extras.
bool holdsDetails (const juce::ValueTree& participant)
{
    // The reference and the name do not count, since a party that merely names the artist or the
    // label has them as well. The test relies on a new participant tree having these properties
    // empty and both lists without children; a default value added to one of them would turn every
    // such party into a participant.
    for (auto* property : { &IDs::isni, &IDs::ipi_cae, &IDs::ipn, &IDs::phone, &IDs::email, &IDs::birth_date,
                            &IDs::legal_name, &IDs::other_aliases, &IDs::address1, &IDs::address2, &IDs::city,
                            &IDs::state, &IDs::post_code, &IDs::country, &IDs::rights_organization, &IDs::manager,
                            &IDs::attorney, &IDs::notes, &IDs::participation_date, &IDs::country_of_performance })
        if (participant[*property].toString().isNotEmpty())
            return true;

    return participant.getChildWithName (IDs::PUBLISHER_REF_LIST).getNumChildren() > 0
        || participant.getChildWithName (IDs::ROLE_LIST).getNumChildren() > 0;
}
} // namespace

juce::ValueTree newParticipantTree()
{
    // The default tree is built once, on the first call, and serves all later ones.
    static const ValueTreeHelpers::TreeCopies copies (Participant::createDefaultTree (false));
    return copies.make();
}

// Returns one tree per participant in document order and sets the artist and label names of the
// recording on the way. The pointer arguments may be null: without creditedReferences no party
// counts as credited, and without positionByReference the table of positions is dropped. Reading
// stops once there are more than maxTrees trees, so a limit of 100 gives at most 101, and the one
// too many tells the caller that the limit was passed. Publishers after that point are not
// resolved.
std::vector<juce::ValueTree> readParty (const XmlNode& partyList, Recording& recording, const juce::String& labelReference,
                                        const juce::String& artistReference, const std::set<juce::String>* creditedReferences,
                                        ParticipantsByReference::Positions* positionByReference,
                                        const std::function<void (const XmlNode&)>* eachParty, size_t maxTrees)
{
    std::vector<juce::ValueTree> trees;
    ParticipantsByReference::Positions partyByReference;
    static const auto orderIndexIdNamespace = orderIndexNamespace();
    std::string json;
    std::vector<PartyExtras> extrasOfParty;
    std::vector<size_t> withPublisherRefs;

    // Room for every child, parties or not: the table is never rebuilt as it grows.
    const auto children = (size_t) partyList.getNumChildElements();
    trees.reserve (children);
    partyByReference.reserve (children);

    for (auto* party : partyList.getChildIterator())
    {
        if (! party->hasTagName ("Party"))
            continue;

        // Called before anything is decided about the party, so the callback also sees the artist
        // and label parties that give no participant.
        if (eachParty != nullptr)
            (*eachParty) (*party);

        const auto reference = getChildText (party, "PartyReference");
        // The test for an empty reference keeps a party without one from matching when the caller
        // has no artist or label reference to give.
        const bool isArtist = reference.isNotEmpty() && reference == artistReference;
        const bool isLabel = reference.isNotEmpty() && reference == labelReference;

        if (isArtist)
            recording.artist_name = getTextByPath (party, "PartyName/FullName");

        if (isLabel)
            recording.record_label = getTextByPath (party, "PartyName/FullName");

        // The artist and the label are texts of the recording; a party of them that holds a
        // credit, a role, a share or details of its own is a participant as well.
        const bool isNamedOnly = (isArtist || isLabel) && (creditedReferences == nullptr || creditedReferences->count (reference) == 0);

        auto participant = newParticipantTree();
        // Sets without an undo manager, as loading a file is not a step to undo.
        auto set = [&participant] (const juce::Identifier& name, const juce::String& value) { participant.setProperty (name, value, nullptr); };

        set (IDs::reference_id, reference);
        set (IDs::isni, getTextByPath (party, "PartyId/ISNI"));
        set (IDs::ipi_cae, getTextByPath (party, "PartyId/IpiNameNumber"));
        set (IDs::ipn, getTextByPath (party, "PartyId/IPN"));
        set (IDs::name, getTextByPath (party, "PartyName/FullName"));
        set (IDs::phone, getChildText (party, "PhoneNumber"));
        set (IDs::email, getChildText (party, "EmailAddress"));
        set (IDs::birth_date, getChildText (party, "DateAndPlaceOfBirth"));

        extrasOfParty.clear();

        if (auto* partyId = getChildByPath (party, "PartyId"))
        {
            for (auto* id : partyId->getChildIterator())
            {
                if (! id->hasTagName ("ProprietaryId"))
                    continue;

                const auto idNamespace = id->getStringAttribute ("Namespace");

                if (idNamespace == orderIndexIdNamespace)
                {
                    set (IDs::order_index, id->getAllSubText());
                }
                else if (idNamespace == cloudProfileNamespace)
                {
                    // The presence of the id is the flag. Its text replaces the email read from
                    // EmailAddress above.
                    participant.setProperty (IDs::linked_to_cloud_profile, true, nullptr);
                    set (IDs::email, id->getAllSubText());
                }
                else if (idNamespace == ownDdexPartyId)
                {
                    // appendAllSubText adds to the buffer, so the text of an earlier id must be
                    // removed first. The extras are collected here and applied further down, after
                    // the address and the affiliations have been read.
                    json.clear();
                    id->appendAllSubText (json);
                    extrasOfParty.push_back (PartyExtras::fromJson (json));
                }
            }
        }

        for (auto* partyName : party->getChildIterator())
        {
            if (! partyName->hasTagName ("PartyName"))
                continue;

            // The flag decides where the text goes: a legal name replaces the one before it, while
            // stage names add up, so "A" and "B" give the aliases "A, B".
            const auto text = getChildText (partyName, "FullName");

            // A name in another script (one with a language and script of its own) that follows
            // the name does not replace it.
            if (partyName->getBoolAttribute ("IsLegalName"))
                set (IDs::legal_name, text);
            else if (partyName->getBoolAttribute ("IsStageName"))
                appendToList (participant, IDs::other_aliases, text);
            else if (! partyName->hasAttribute ("LanguageAndScriptCode") || participant[IDs::name].toString().isEmpty())
                set (IDs::name, text);
        }

        if (auto* address = getChildByPath (party, "PostalAddress"))
            readPostalAddressInto (*address, participant);

        for (auto* affiliation : party->getChildIterator())
        {
            if (! affiliation->hasTagName ("Affiliation"))
                continue;

            // Affiliations of other types add nothing to the participant.
            const auto type = getChildText (affiliation, "Type");

            if (type == "MusicRightsSociety")
                appendToList (participant, IDs::rights_organization, getChildText (affiliation, "CompanyName"));
            else if (type == "MusicPublisher")
                readPublisherAffiliationInto (*affiliation, participant);
        }

        // Every extras of the party adds its roles; the text splits of the last one count.
        for (size_t i = 0; i < extrasOfParty.size(); ++i)
        {
            if (i + 1 < extrasOfParty.size())
                extrasOfParty[i].publisherSplits.reset();

            // Applied after the affiliations, so that the publisher references exist, and before
            // the second pass, while their names are still the party references the splits are
            // listed by.
            extrasOfParty[i].applyTo (participant);
        }

        // Can be decided only now, as the extras may have added roles or details. Skipping before
        // the tree is stored keeps the positions below in step with the trees.
        if (isNamedOnly && ! holdsDetails (participant))
            continue;

        // The current size is the position the tree gets from push_back below, so this and the
        // next entry must be made before it.
        if (participant.getChildWithName (IDs::PUBLISHER_REF_LIST).getNumChildren() > 0)
            withPublisherRefs.push_back (trees.size());

        // emplace keeps the first entry: of two parties with the same reference both become trees,
        // but the reference leads to the first.
        partyByReference.emplace (reference, trees.size());
        trees.push_back (participant);

        if (trees.size() > maxTrees)
            break;
    }

    // Only the parties with publisher references are looked at again.
    for (auto position : withPublisherRefs)
    {
        // The loop variable is a handle to the same data, so setting a property on it changes the
        // reference inside the stored tree.
        for (auto publisherRef : trees[position].getChildWithName (IDs::PUBLISHER_REF_LIST))
        {
            auto found = partyByReference.find (publisherRef[IDs::name].toString());

            // A reference to a party that gave no tree keeps the reference text as its name.
            if (found == partyByReference.end())
                continue;

            auto& publisher = trees[found->second];
            // The name is both the key of the lookup and the place of the result, so it may be
            // replaced only after the party was found.
            publisherRef.setProperty (IDs::name, publisher[IDs::name].toString(), nullptr);

            // Linked later to this very party, not to the first of its name.
            publisherRef.setProperty (linkedPartyReference(), publisher[IDs::reference_id], nullptr);
        }
    }

    // Given away last, since the loop above still needs it. The positions are those in the
    // returned vector.
    if (positionByReference != nullptr)
        *positionByReference = std::move (partyByReference);

    return trees;
}

// Counts the parties that readParty keeps whatever their credits and details are. Those of the
// artist and the label are left out, as they may be dropped there, so the result is a lower bound
// for a read that maxTrees does not cut short.
size_t countSureParticipants (const XmlNode& partyList, const juce::String& labelReference, const juce::String& artistReference)
{
    size_t parties = 0;

    for (auto* party : partyList.getChildIterator())
    {
        if (! party->hasTagName ("Party"))
            continue;

        const auto reference = getChildText (party, "PartyReference");

        // A party without a reference counts even when the artist or label reference is empty,
        // just as in readParty.
        if (reference.isEmpty() || (reference != labelReference && reference != artistReference))
            ++parties;
    }

    return parties;
}

void readPartyExtras (const juce::String& json, Participant& participant)
{
    // The length is given in UTF-8 bytes, not characters, to match the pointer: a text with one
    // "é" is a byte longer than its character count.
    PartyExtras::fromJson ({ json.toRawUTF8(), json.getNumBytesAsUTF8() }).applyTo (participant.tree);
}

void readPostalAddress (const XmlNode& address, Participant& participant)
{
    // Works on the tree of an existing participant, so listeners and cached values attached to it
    // hear each property change.
    readPostalAddressInto (address, participant.tree);
}

void readRightsSocietyAffiliation (const XmlNode& affiliation, Participant& participant)
{
    appendToList (participant.tree, IDs::rights_organization, getChildText (&affiliation, "CompanyName"));
}

void readPublisherAffiliation (const XmlNode& affiliation, Participant& participant)
{
    // The new reference keeps the publisher's party reference as its name; replacing it takes all
    // parties and is done in readParty.
    readPublisherAffiliationInto (affiliation, participant.tree);
}

// Goes over the parties twice, since an affiliation may name a party further down whose territory
// is needed for the comparison. The note function is called once per finding, so the same text can
// come several times for one list.
void noteWhatPartiesLeaveOut (const XmlNode& partyList, const std::function<void (const juce::String&)>& note)
{
    static const auto orderIndexIdNamespace = orderIndexNamespace();

    // The territory an affiliation is written with, by the reference of the party it names.
    std::map<juce::String, juce::String> writtenTerritory;
    // Follows writeAffiliationTerritory: a party without a territory code in its address counts as
    // "Worldwide".
    const auto territoryOf = [] (const XmlNode& party) {
        const auto code = getTextByPath (&party, "PostalAddress/TerritoryCode").trim();
        return code.isNotEmpty() ? code : juce::String ("Worldwide");
    };

    for (auto* party : partyList.getChildIterator())
        if (party->hasTagName ("Party"))
            writtenTerritory.emplace (getChildText (party, "PartyReference"), territoryOf (*party));

    for (auto* party : partyList.getChildIterator())
    {
        if (! party->hasTagName ("Party"))
            continue;

        int names = 0;

        for (auto* child : party->getChildIterator())
        {
            if (child->hasTagName ("PartyName"))
            {
                // The counter goes up for names without either flag, and the comparison with 2
                // reports a party once: three such names give one note, at the second.
                if (! child->getBoolAttribute ("IsLegalName") && ! child->getBoolAttribute ("IsStageName") && ++names == 2)
                    note ("A second PartyName in Party is not read");
            }
            else if (child->hasTagName ("DateAndPlaceOfBirth"))
            {
                if (child->getStringAttribute ("LocationDescription").isNotEmpty()
                    || child->getStringAttribute ("ApplicableTerritoryCode").isNotEmpty())
                    note ("The place of birth in DateAndPlaceOfBirth is not read");
            }
            else if (const auto type = getChildText (child, "Type");
                     child->hasTagName ("Affiliation") && (type == "MusicPublisher" || type == "MusicRightsSociety"))
            {
                const auto territory = getChildText (child, "TerritoryCode").trim();
                const auto affiliate = getChildText (child, "PartyAffiliateReference");
                const auto found = affiliate.isNotEmpty() ? writtenTerritory.find (affiliate) : writtenTerritory.end();
                // An affiliation that names no known party, such as one with a rights society, is
                // compared with the territory of its own party, which is what the writer would use
                // for it.
                const auto written = found != writtenTerritory.end() ? found->second : territoryOf (*party);

                // A missing territory is no loss. With "DE" in the publisher's address, "FR" in
                // the affiliation is reported and "DE" is not; for a publisher without a
                // territory, "Worldwide" passes.
                if (territory.isNotEmpty() && territory != written)
                    note ("The TerritoryCode of an Affiliation is not read");
            }
        }

        if (auto* partyId = getChildByPath (party, "PartyId"))
        {
            for (auto* id : partyId->getChildIterator())
            {
                const auto idNamespace = id->getStringAttribute ("Namespace");

                // These are the three namespaces readParty takes values from; one added there has
                // to be added here too, or its ids are reported as not read.
                if (id->hasTagName ("ProprietaryId") && idNamespace != orderIndexIdNamespace && idNamespace != cloudProfileNamespace
                    && idNamespace != juce::String (ownDdexPartyId))
                    note ("A ProprietaryId of another system in PartyId is not read");
            }
        }
    }
}
} // namespace zarn::rin1p1
