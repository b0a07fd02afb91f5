namespace zarn::rin1p1
{
namespace
{
    using namespace ValueTreeHelpers;

    const juce::String mainArtistReference = "P-00001";
    const juce::String recordLabelReference = "P-00002";
    const juce::String cloudProfileNamespace = "OrvaneCloudProfile";

    juce::XmlElement* addProprietaryId (juce::XmlElement& parent, const juce::String& idNamespace, const juce::String& text)
    {
        auto* element = addChildWithText (parent, "ProprietaryId", text);
        element->setAttribute ("Namespace", idNamespace);
        return element;
    }

    juce::StringArray splitList (const juce::String& text, const char* quoteCharacters)
    {
        juce::StringArray tokens;
        tokens.addTokens (text, ",", quoteCharacters);
        tokens.trim();
        return tokens;
    }

    juce::String lastFour (const juce::String& ssn)
    {
        return ssn.trim().getLastCharacters (4);
    }

    void appendToList (juce::ValueTree& participant, const juce::Identifier& list, const juce::String& item)
    {
        const auto current = participant[list].toString();
        participant.setProperty (list, current.isEmpty() ? item : current + ", " + item, nullptr);
    }

    // New trees are copies of one default tree each: copying the properties at once costs far
    // less than setting them one by one.
    juce::ValueTree copyOfDefault (const juce::ValueTree& (*defaultTree)())
    {
        return defaultTree().createCopy();
    }

    const juce::ValueTree& defaultParticipantTree()
    {
        static const auto tree = Participant::createDefaultTree (false);
        return tree;
    }

    const juce::ValueTree& defaultRoleTree()
    {
        static const auto tree = Role::createDefaultTree();
        return tree;
    }

    const juce::ValueTree& defaultPublisherRefTree()
    {
        static const auto tree = PublisherRef::createDefaultTree();
        return tree;
    }

    // The members of the party extras, looked up without making an identifier each time.
    namespace Extras
    {
        const juce::Identifier date ("date"), manager ("manager"), attorney ("attorney"), notes ("notes"),
            participationCountry ("participation_country"), last4 ("last4"), isUnionMember ("is_union_member"),
            studios ("studios"), roles ("roles"), category ("category"), detail ("detail"), publisherSplits ("publisher_splits");
    } // namespace Extras

    const juce::var& memberOf (const juce::var& object, const juce::Identifier& name)
    {
        static const juce::var none;

        if (auto* dynamicObject = object.getDynamicObject())
            if (auto* value = dynamicObject->getProperties().getVarPointer (name))
                return *value;

        return none;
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

        if (country.isNotEmpty())
            participant.setProperty (IDs::country, country, nullptr);
    }

    void readPublisherAffiliationInto (const XmlNode& affiliation, juce::ValueTree& participant)
    {
        auto reference = copyOfDefault (defaultPublisherRefTree);
        reference.setProperty (IDs::name, getChildText (&affiliation, "PartyAffiliateReference"), nullptr);
        reference.setProperty (IDs::split, getChildText (&affiliation, "PercentageOfRightsAssignment"), nullptr);
        participant.getChildWithName (IDs::PUBLISHER_REF_LIST).appendChild (reference, nullptr);
    }

    void readPartyExtrasInto (const juce::var& extras, juce::ValueTree& participant)
    {
        participant.setProperty (IDs::participation_date, memberOf (extras, Extras::date).toString(), nullptr);
        participant.setProperty (IDs::manager, memberOf (extras, Extras::manager).toString(), nullptr);
        participant.setProperty (IDs::attorney, memberOf (extras, Extras::attorney).toString(), nullptr);
        participant.setProperty (IDs::notes, memberOf (extras, Extras::notes).toString(), nullptr);
        participant.setProperty (IDs::country_of_performance, memberOf (extras, Extras::participationCountry).toString(), nullptr);
        participant.setProperty (IDs::ssn, memberOf (extras, Extras::last4).toString(), nullptr);
        participant.setProperty (IDs::is_union_member, static_cast<bool> (memberOf (extras, Extras::isUnionMember)), nullptr);

        auto* studios = memberOf (extras, Extras::studios).getArray();
        auto* roleEntries = memberOf (extras, Extras::roles).getArray();

        if (studios == nullptr)
            return;

        auto roles = participant.getChildWithName (IDs::ROLE_LIST);

        if (! roles.isValid())
            return;

        const bool rolesKnown = roleEntries != nullptr && roleEntries->size() == studios->size();

        if (rolesKnown)
            roles.setProperty (rolesFromExtrasMarker(), true, nullptr);

        for (int index = 0; index < studios->size(); ++index)
        {
            const auto& entry = studios->getReference (index);
            auto role = copyOfDefault (defaultRoleTree);

            if (rolesKnown)
            {
                role.setProperty (IDs::category, memberOf (roleEntries->getReference (index), Extras::category).toString(), nullptr);
                role.setProperty (IDs::detail, memberOf (roleEntries->getReference (index), Extras::detail).toString(), nullptr);
            }

            if (! entry.isVoid())
            {
                auto studioRef = role.getChildWithName (IDs::STUDIO_REF);
                const auto text = entry.toString();
                const auto split = text.lastIndexOf (" (");

                if (split < 0)
                {
                    studioRef.setProperty (IDs::name, text, nullptr);
                    studioRef.setProperty (IDs::role, text, nullptr);
                }
                else
                {
                    studioRef.setProperty (IDs::name, text.substring (0, split), nullptr);
                    auto studioRole = text.substring (split + 2);
                    const auto close = studioRole.lastIndexOfChar (')');
                    studioRef.setProperty (IDs::role, close < 0 ? studioRole : studioRole.substring (0, close), nullptr);
                }
            }

            roles.appendChild (role, nullptr);
        }
    }

    // "Worldwide" for a participant without a country.
    void addAffiliationTerritory (juce::XmlElement& affiliation, const Participant& participant)
    {
        if (participant.country.get().isEmpty())
            addChildWithText (affiliation, "TerritoryCode", territoryOf (participant));
        else
            addTerritoryCode (affiliation, participant.country.get());
    }

    // The parties a publisher reference can point to: the first written participant of each
    // order index. Nothing else stands in for it.
    class Publishers
    {
    public:
        explicit Publishers (const juce::Array<Participant>& participants)
        {
            for (auto& participant : participants)
                if (participant.order_index.get().isNotEmpty() && ! participant.isStudio()
                    && participant.reference_id.get().isNotEmpty())
                    byOrderIndex.emplace (participant.order_index.get(), &participant);
        }

        const Participant* find (const juce::String& orderIndex) const
        {
            const auto found = byOrderIndex.find (orderIndex);
            return found != byOrderIndex.end() ? found->second : nullptr;
        }

    private:
        std::map<juce::String, const Participant*> byOrderIndex;
    };

    std::unique_ptr<juce::XmlElement> writePartyOf (const Participant& participant, const Publishers& publishers);
} // namespace

namespace
{
    // The positions in order of the keys (order-index values by position), equal ones in position order.
    std::vector<int> orderByKeys (std::vector<std::pair<juce::int64, int>> keys)
    {
        const auto byKey = [] (const auto& a, const auto& b) { return a.first < b.first; };

        if (! std::is_sorted (keys.begin(), keys.end(), byKey))
            std::stable_sort (keys.begin(), keys.end(), byKey);

        std::vector<int> order;
        order.reserve (keys.size());

        for (auto& key : keys)
            order.push_back (key.second);

        return order;
    }
} // namespace

std::vector<int> orderByOrderIndex (const juce::Array<Participant>& participants)
{
    std::vector<std::pair<juce::int64, int>> keys;
    keys.reserve ((size_t) participants.size());

    for (int i = 0; i < participants.size(); ++i)
        keys.emplace_back (Participant::orderIndexValue (participants.getReference (i).order_index.get()), i);

    return orderByKeys (std::move (keys));
}

std::vector<int> orderByOrderIndex (const std::vector<juce::ValueTree>& participants)
{
    std::vector<std::pair<juce::int64, int>> keys;
    keys.reserve (participants.size());

    for (size_t i = 0; i < participants.size(); ++i)
        keys.emplace_back (Participant::orderIndexValue (participants[i][IDs::order_index].toString()), (int) i);

    return orderByKeys (std::move (keys));
}

void sortByOrderIndex (juce::Array<Participant>& participants)
{
    // Sorts positions rather than the views, which rebind all their values on every move.
    const auto order = orderByOrderIndex (participants);

    if (std::is_sorted (order.begin(), order.end()))
        return;

    juce::Array<Participant> sorted;
    sorted.ensureStorageAllocated (participants.size());

    for (auto index : order)
        sorted.add (participants.getReference (index));

    participants.swapWith (sorted);
}

juce::String territoryOf (const Participant& participant)
{
    const auto country = participant.country.get();
    return country.isEmpty() ? juce::String ("Worldwide") : Country::getCodeForCountry (country);
}

void assignPartyReferences (juce::Array<Participant>& participants)
{
    int counter = 2;

    for (auto& participant : participants)
        if (! participant.isStudio())
            participant.reference_id = "P-" + juce::String (++counter).paddedLeft ('0', 5);
}

std::unique_ptr<juce::XmlElement> writePartyList (const Recording& recording, juce::Array<Participant>& participants)
{
    auto partyList = std::make_unique<juce::XmlElement> ("PartyList");

    sortByOrderIndex (participants);
    assignPartyReferences (participants);

    std::vector<std::unique_ptr<juce::XmlElement>> parties;
    parties.reserve ((size_t) participants.size() + 2);
    parties.push_back (writeFixedParty (mainArtistReference, recording.artist_name.get(), "MainArtist"));
    parties.push_back (writeFixedParty (recordLabelReference, recording.record_label.get(), "RecordLabel"));

    const Publishers publishers (participants);

    for (auto& participant : participants)
        if (! participant.isStudio())
            parties.push_back (writePartyOf (participant, publishers));

    appendChildren (*partyList, std::move (parties));
    return partyList;
}

std::unique_ptr<juce::XmlElement> writeFixedParty (const juce::String& reference, const juce::String& name,
                                                   const juce::String& partyType)
{
    auto party = std::make_unique<juce::XmlElement> ("Party");
    getOrCreateChildByPath (party.get(), "PartyId/ProprietaryId")->setAttribute ("Namespace", ownDdexPartyId);
    party->getChildByName ("PartyId")->getFirstChildElement()->addTextElement (partyType);
    addChildWithText (*party, "PartyReference", reference);
    addTextByPath (party.get(), "PartyName/FullName", name);
    addChildWithText (*party, "IsOrganization", partyType == "RecordLabel" ? "true" : "false");
    return party;
}

std::unique_ptr<juce::XmlElement> writeParty (const Participant& participant, const juce::Array<Participant>& participants)
{
    return writePartyOf (participant, Publishers (participants));
}

namespace
{
std::unique_ptr<juce::XmlElement> writePartyOf (const Participant& participant, const Publishers& publishers)
{
    auto party = std::make_unique<juce::XmlElement> ("Party");
    const auto references = participant.getPublisherRefs();

    // Splits that aren't numbers can't be written as a percentage; they go into the extras,
    // by the publisher's party reference.
    juce::var textSplits;

    for (auto& reference : references)
    {
        const auto split = reference.split.get();

        if (split.isNotEmpty() && ! isSchemaDecimal (split))
        {
            if (auto* publisher = publishers.find (reference.order_index.get()))
            {
                if (textSplits.isVoid())
                    textSplits = EmbeddedJson::createObject();

                EmbeddedJson::set (textSplits, publisher->reference_id.get(), split);
            }
        }
    }

    writePartyId (*party, participant, textSplits);
    addChildWithText (*party, "PartyReference", participant.reference_id.get());
    addTextByPath (party.get(), "PartyName/FullName", participant.name.get());

    if (participant.legal_name.get().isNotEmpty())
    {
        auto* legalName = party->createNewChildElement ("PartyName");
        legalName->setAttribute ("IsLegalName", "1");
        addChildWithText (*legalName, "FullName", participant.legal_name.get());
    }

    if (participant.other_aliases.get().isNotEmpty())
    {
        for (auto& alias : splitList (participant.other_aliases.get(), "\"'"))
        {
            auto* stageName = party->createNewChildElement ("PartyName");
            stageName->setAttribute ("IsStageName", "1");
            addChildWithText (*stageName, "FullName", alias);
        }
    }

    for (auto& reference : references)
        if (auto* publisher = publishers.find (reference.order_index.get()))
            writePublisherAffiliation (*party, *publisher, reference.split.get());

    if (participant.rights_organization.get().isNotEmpty())
        for (auto& society : splitList (participant.rights_organization.get(), "\""))
            writeRightsSocietyAffiliation (*party, society, participant);

    addChildWithText (*party, "IsOrganization", participant.isOrganization() ? "true" : "false");
    writePostalAddress (*party, participant);

    if (participant.phone.get().isNotEmpty())
        addChildWithText (*party, "PhoneNumber", participant.phone.get())->setAttribute ("SequenceNumber", 1);

    if (participant.email.get().isNotEmpty())
        addChildWithText (*party, "EmailAddress", participant.email.get())->setAttribute ("SequenceNumber", 1);

    auto birthDate = RinText::normaliseDate (participant.birth_date.get());

    if (birthDate.isNotEmpty())
        addChildWithText (*party, "DateAndPlaceOfBirth", birthDate);

    return party;
}
} // namespace

void writePartyId (juce::XmlElement& party, const Participant& participant, const juce::var& textSplits)
{
    auto* partyId = party.createNewChildElement ("PartyId");

    if (participant.isni.get().isNotEmpty())
        addChildWithText (*partyId, "ISNI", participant.isni.get());

    if (participant.ipi_cae.get().isNotEmpty())
        addChildWithText (*partyId, "IpiNameNumber", participant.ipi_cae.get());

    if (participant.ipn.get().isNotEmpty())
        addChildWithText (*partyId, "IPN", participant.ipn.get());

    addProprietaryId (*partyId, ownDdexPartyId, writePartyExtrasJson (participant, textSplits));
    addProprietaryId (*partyId, orderIndexNamespace(), participant.order_index.get());

    if (participant.linked_to_cloud_profile.get())
        addProprietaryId (*partyId, cloudProfileNamespace, participant.email.get());
}

juce::String writePartyExtrasJson (const Participant& participant, const juce::var& textSplits)
{
    auto extras = EmbeddedJson::createObject();
    EmbeddedJson::set (extras, "date", participant.participation_date.get());
    EmbeddedJson::set (extras, "manager", participant.manager.get());
    EmbeddedJson::set (extras, "attorney", participant.attorney.get());
    EmbeddedJson::set (extras, "notes", participant.notes.get());
    EmbeddedJson::set (extras, "participation_country", participant.country_of_performance.get());
    EmbeddedJson::set (extras, "last4", lastFour (participant.ssn.get()));
    EmbeddedJson::set (extras, "is_union_member", participant.is_union_member.get());

    juce::var studios;
    const auto& roles = participant.roleList.tree;

    if (roles.getNumChildren() > 0)
    {
        juce::Array<juce::var> entries;

        for (const auto& role : roles)
        {
            const auto studioRef = role.getChildWithName (IDs::STUDIO_REF);
            const auto studioName = studioRef[IDs::name].toString();
            entries.add (studioName.isEmpty() ? juce::var() : juce::var (studioName + " (" + studioRef[IDs::role].toString() + ")"));
        }

        studios = entries;
    }

    EmbeddedJson::set (extras, "studios", studios);

    if (! textSplits.isVoid())
        EmbeddedJson::set (extras, "publisher_splits", textSplits);

    if (needsRoleListInExtras (participant))
        EmbeddedJson::set (extras, "roles", writeRoleListJson (participant));

    return EmbeddedJson::toText (extras);
}

void writePostalAddress (juce::XmlElement& party, const Participant& participant)
{
    if (participant.city.get().isEmpty())
        return;

    auto* address = party.createNewChildElement ("PostalAddress");
    address->setAttribute ("SequenceNumber", 1);
    addChildWithText (*address, "PostalAddressLine", participant.address1.get());

    if (participant.address2.get().isNotEmpty())
        addChildWithText (*address, "PostalAddressLine", participant.address2.get());

    addChildWithText (*address, "CityName", participant.city.get());

    if (participant.state.get().isNotEmpty())
        addChildWithText (*address, "DistrictName", participant.state.get());

    if (participant.post_code.get().isNotEmpty())
        addChildWithText (*address, "PostCode", participant.post_code.get());

    if (participant.country.get().isNotEmpty())
        addTerritoryCode (*address, participant.country.get());
}

void writePublisherAffiliation (juce::XmlElement& party, const Participant& publisher, const juce::String& split)
{
    auto* affiliation = party.createNewChildElement ("Affiliation");
    addChildWithText (*affiliation, "PartyAffiliateReference", publisher.reference_id.get());
    addChildWithText (*affiliation, "Type", "MusicPublisher");
    addAffiliationTerritory (*affiliation, publisher);

    if (isSchemaDecimal (split))
        addChildWithText (*affiliation, "PercentageOfRightsAssignment", split);
}

void writeRightsSocietyAffiliation (juce::XmlElement& party, const juce::String& societyName, const Participant& participant)
{
    auto* affiliation = party.createNewChildElement ("Affiliation");
    addChildWithText (*affiliation, "CompanyName", societyName);
    addChildWithText (*affiliation, "Type", "MusicRightsSociety");
    addAffiliationTerritory (*affiliation, participant);
}

//==============================================================================
std::vector<juce::ValueTree> readParty (const XmlNode& partyList, Recording& recording, const juce::String& labelReference,
                                       const juce::String& artistReference)
{
    std::vector<juce::ValueTree> trees;
    std::map<juce::String, juce::String> namesByReference;

    for (auto* party : partyList.getChildIterator())
    {
        if (! party->hasTagName ("Party"))
            continue;

        const auto reference = getChildText (party, "PartyReference");

        if (reference == (artistReference.isNotEmpty() ? artistReference : mainArtistReference))
        {
            recording.artist_name = getTextByPath (party, "PartyName/FullName");
            continue;
        }

        if (reference == (labelReference.isNotEmpty() ? labelReference : recordLabelReference))
        {
            recording.record_label = getTextByPath (party, "PartyName/FullName");
            continue;
        }

        auto participant = copyOfDefault (defaultParticipantTree);
        auto set = [&participant] (const juce::Identifier& name, const juce::String& value)
        { participant.setProperty (name, value, nullptr); };

        set (IDs::reference_id, reference);
        set (IDs::isni, getTextByPath (party, "PartyId/ISNI"));
        set (IDs::ipi_cae, getTextByPath (party, "PartyId/IpiNameNumber"));
        set (IDs::ipn, getTextByPath (party, "PartyId/IPN"));
        set (IDs::name, getTextByPath (party, "PartyName/FullName"));
        set (IDs::phone, getChildText (party, "PhoneNumber"));
        set (IDs::email, getChildText (party, "EmailAddress"));
        set (IDs::birth_date, getChildText (party, "DateAndPlaceOfBirth"));

        juce::var extras;

        if (auto* partyId = getChildByPath (party, "PartyId"))
        {
            for (auto* id : partyId->getChildIterator())
            {
                if (! id->hasTagName ("ProprietaryId"))
                    continue;

                const auto idNamespace = id->getStringAttribute ("Namespace");

                if (idNamespace == orderIndexNamespace())
                {
                    set (IDs::order_index, id->getAllSubText());
                }
                else if (idNamespace == cloudProfileNamespace)
                {
                    participant.setProperty (IDs::linked_to_cloud_profile, true, nullptr);
                    set (IDs::email, id->getAllSubText());
                }
                else if (idNamespace == juce::String (ownDdexPartyId))
                {
                    extras = EmbeddedJson::parseObject (id->getAllSubText());
                    readPartyExtrasInto (extras, participant);
                }
            }
        }

        for (auto* partyName : party->getChildIterator())
        {
            if (! partyName->hasTagName ("PartyName"))
                continue;

            const auto text = getChildText (partyName, "FullName");

            if (partyName->getBoolAttribute ("IsLegalName"))
                set (IDs::legal_name, text);
            else if (partyName->getBoolAttribute ("IsStageName"))
                appendToList (participant, IDs::other_aliases, text);
            else
                set (IDs::name, text);
        }

        if (auto* address = getChildByPath (party, "PostalAddress"))
            readPostalAddressInto (*address, participant);

        for (auto* affiliation : party->getChildIterator())
        {
            if (! affiliation->hasTagName ("Affiliation"))
                continue;

            const auto type = getChildText (affiliation, "Type");

            if (type == "MusicRightsSociety")
                appendToList (participant, IDs::rights_organization, getChildText (affiliation, "CompanyName"));
            else if (type == "MusicPublisher")
                readPublisherAffiliationInto (*affiliation, participant);
        }

        // Splits that were no numbers, by the publisher's party reference.
        const auto& textSplits = memberOf (extras, Extras::publisherSplits);

        if (auto* splits = textSplits.getDynamicObject())
        {
            for (auto publisherRef : participant.getChildWithName (IDs::PUBLISHER_REF_LIST))
            {
                const auto name = publisherRef[IDs::name].toString();

                if (publisherRef[IDs::split].toString().isEmpty() && name.isNotEmpty() && splits->hasProperty (name))
                    publisherRef.setProperty (IDs::split, splits->getProperty (name).toString(), nullptr);
            }
        }

        namesByReference.emplace (reference, participant[IDs::name].toString());
        trees.push_back (participant);
    }

    for (auto& participant : trees)
    {
        for (auto publisherRef : participant.getChildWithName (IDs::PUBLISHER_REF_LIST))
        {
            auto found = namesByReference.find (publisherRef[IDs::name].toString());

            if (found != namesByReference.end())
                publisherRef.setProperty (IDs::name, found->second, nullptr);
        }
    }

    return trees;
}

void readPartyExtras (const juce::String& json, Participant& participant)
{
    readPartyExtrasInto (EmbeddedJson::parseObject (json), participant.tree);
}

void readPostalAddress (const XmlNode& address, Participant& participant)
{
    readPostalAddressInto (address, participant.tree);
}

void readRightsSocietyAffiliation (const XmlNode& affiliation, Participant& participant)
{
    appendToList (participant.tree, IDs::rights_organization, getChildText (&affiliation, "CompanyName"));
}

void readPublisherAffiliation (const XmlNode& affiliation, Participant& participant)
{
    readPublisherAffiliationInto (affiliation, participant.tree);
}
} // namespace zarn::rin1p1
