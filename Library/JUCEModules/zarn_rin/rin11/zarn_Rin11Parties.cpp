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

    void appendToList (juce::CachedValue<juce::String>& list, const juce::String& item)
    {
        auto current = list.get();
        list = current.isEmpty() ? item : current + ", " + item;
    }

    // "Worldwide" for a participant without a country.
    void addAffiliationTerritory (juce::XmlElement& affiliation, const Participant& participant)
    {
        if (participant.country.get().isEmpty())
            addChildWithText (affiliation, "TerritoryCode", territoryOf (participant));
        else
            addTerritoryCode (affiliation, participant.country.get());
    }

    // The publisher party a reference points to: the written participant whose order index
    // equals the reference's. Nothing else stands in for it.
    const Participant* findPublisher (const PublisherRef& reference, const juce::Array<Participant>& participants)
    {
        const auto orderIndex = reference.order_index.get();

        if (orderIndex.isEmpty())
            return nullptr;

        for (auto& participant : participants)
            if (participant.order_index.get() == orderIndex && ! participant.isStudio()
                && participant.reference_id.get().isNotEmpty())
                return &participant;

        return nullptr;
    }
} // namespace

void sortByOrderIndex (juce::Array<Participant>& participants)
{
    // Sorts positions rather than the views, which rebind all their values on every move.
    std::vector<std::pair<juce::int64, int>> keys;

    for (int i = 0; i < participants.size(); ++i)
        keys.emplace_back (Participant::orderIndexValue (participants.getReference (i).order_index.get()), i);

    const auto byKey = [] (const auto& a, const auto& b) { return a.first < b.first; };

    if (std::is_sorted (keys.begin(), keys.end(), byKey))
        return;

    std::stable_sort (keys.begin(), keys.end(), byKey);

    juce::Array<Participant> sorted;
    sorted.ensureStorageAllocated (participants.size());

    for (auto& key : keys)
        sorted.add (participants.getReference (key.second));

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

    partyList->addChildElement (writeFixedParty (mainArtistReference, recording.artist_name.get(), "MainArtist").release());
    partyList->addChildElement (writeFixedParty (recordLabelReference, recording.record_label.get(), "RecordLabel").release());

    for (auto& participant : participants)
        if (! participant.isStudio())
            partyList->addChildElement (writeParty (participant, participants).release());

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
    auto party = std::make_unique<juce::XmlElement> ("Party");

    // Splits that aren't numbers can't be written as a percentage; they go into the extras,
    // by the publisher's party reference.
    juce::var textSplits;

    for (auto& reference : participant.getPublisherRefs())
    {
        const auto split = reference.split.get();

        if (split.isNotEmpty() && ! isSchemaDecimal (split))
        {
            if (auto* publisher = findPublisher (reference, participants))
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

    for (auto& reference : participant.getPublisherRefs())
        if (auto* publisher = findPublisher (reference, participants))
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
juce::Array<Participant> readParty (const juce::XmlElement& partyList, Recording& recording, const juce::String& labelReference,
                                   const juce::String& artistReference)
{
    juce::Array<Participant> result;
    result.ensureStorageAllocated (partyList.getNumChildElements());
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

        Participant participant (false);
        participant.reference_id = reference;
        participant.isni = getTextByPath (party, "PartyId/ISNI");
        participant.ipi_cae = getTextByPath (party, "PartyId/IpiNameNumber");
        participant.ipn = getTextByPath (party, "PartyId/IPN");
        participant.name = getTextByPath (party, "PartyName/FullName");
        participant.phone = getChildText (party, "PhoneNumber");
        participant.email = getChildText (party, "EmailAddress");
        participant.birth_date = getChildText (party, "DateAndPlaceOfBirth");

        juce::String extrasText;

        if (auto* partyId = getChildByPath (party, "PartyId"))
        {
            for (auto* id : partyId->getChildIterator())
            {
                if (! id->hasTagName ("ProprietaryId"))
                    continue;

                const auto idNamespace = id->getStringAttribute ("Namespace");

                if (idNamespace == orderIndexNamespace())
                {
                    participant.order_index = id->getAllSubText();
                }
                else if (idNamespace == cloudProfileNamespace)
                {
                    participant.linked_to_cloud_profile = true;
                    participant.email = id->getAllSubText();
                }
                else if (idNamespace == juce::String (ownDdexPartyId))
                {
                    extrasText = id->getAllSubText();
                    readPartyExtras (extrasText, participant);
                }
            }
        }

        for (auto* partyName : party->getChildIterator())
        {
            if (! partyName->hasTagName ("PartyName"))
                continue;

            const auto text = getChildText (partyName, "FullName");

            if (partyName->getBoolAttribute ("IsLegalName"))
                participant.legal_name = text;
            else if (partyName->getBoolAttribute ("IsStageName"))
                appendToList (participant.other_aliases, text);
            else
                participant.name = text;
        }

        if (auto* address = getChildByPath (party, "PostalAddress"))
            readPostalAddress (*address, participant);

        for (auto* affiliation : party->getChildIterator())
        {
            if (! affiliation->hasTagName ("Affiliation"))
                continue;

            const auto type = getChildText (affiliation, "Type");

            if (type == "MusicRightsSociety")
                readRightsSocietyAffiliation (*affiliation, participant);
            else if (type == "MusicPublisher")
                readPublisherAffiliation (*affiliation, participant);
        }

        // Splits that were no numbers, by the publisher's party reference.
        const auto textSplits = EmbeddedJson::parseObject (extrasText).getProperty ("publisher_splits", {});

        if (auto* splits = textSplits.getDynamicObject())
            for (auto& reference : participant.getPublisherRefs())
                if (reference.split.get().isEmpty() && reference.name.get().isNotEmpty()
                    && splits->hasProperty (reference.name.get()))
                    reference.split = splits->getProperty (reference.name.get()).toString();

        namesByReference.emplace (participant.reference_id.get(), participant.name.get());
        result.add (std::move (participant));
    }

    for (auto& participant : result)
    {
        for (auto& reference : participant.getPublisherRefs())
        {
            auto found = namesByReference.find (reference.name.get());

            if (found != namesByReference.end())
                reference.name = found->second;
        }
    }

    return result;
}

void readPartyExtras (const juce::String& json, Participant& participant)
{
    auto extras = EmbeddedJson::parseObject (json);
    participant.participation_date = EmbeddedJson::getText (extras, "date");
    participant.manager = EmbeddedJson::getText (extras, "manager");
    participant.attorney = EmbeddedJson::getText (extras, "attorney");
    participant.notes = EmbeddedJson::getText (extras, "notes");
    participant.country_of_performance = EmbeddedJson::getText (extras, "participation_country");
    participant.ssn = EmbeddedJson::getText (extras, "last4");
    participant.is_union_member = EmbeddedJson::getFlag (extras, "is_union_member");

    auto* studios = extras.getProperty ("studios", {}).getArray();
    auto* roleEntries = extras.getProperty ("roles", {}).getArray();

    if (studios == nullptr)
        return;

    auto& roles = participant.roleList;

    if (! roles.tree.isValid())
        return;

    const bool rolesKnown = roleEntries != nullptr && roleEntries->size() == studios->size();

    if (rolesKnown)
        roles.tree.setProperty (rolesFromExtrasMarker(), true, nullptr);

    // The role trees are built before they join the participant, which notifies its views once each.
    for (int index = 0; index < studios->size(); ++index)
    {
        const auto& entry = studios->getReference (index);
        auto role = Role::createDefaultTree();

        if (rolesKnown)
        {
            role.setProperty (IDs::category, EmbeddedJson::getText (roleEntries->getReference (index), "category"), nullptr);
            role.setProperty (IDs::detail, EmbeddedJson::getText (roleEntries->getReference (index), "detail"), nullptr);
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

        roles.tree.appendChild (role, roles.undoManager);
    }
}

void readPostalAddress (const juce::XmlElement& address, Participant& participant)
{
    int line = 0;

    for (auto* child : address.getChildIterator())
    {
        if (! child->hasTagName ("PostalAddressLine"))
            continue;

        if (line == 0)
            participant.address1 = child->getAllSubText();
        else if (line == 1)
            participant.address2 = child->getAllSubText();

        ++line;
    }

    participant.city = getChildText (&address, "CityName");
    participant.state = getChildText (&address, "DistrictName");
    participant.post_code = getChildText (&address, "PostCode");

    const auto country = readTerritoryCode (getChildByPath (&address, "TerritoryCode"));

    if (country.isNotEmpty())
        participant.country = country;
}

void readRightsSocietyAffiliation (const juce::XmlElement& affiliation, Participant& participant)
{
    appendToList (participant.rights_organization, getChildText (&affiliation, "CompanyName"));
}

void readPublisherAffiliation (const juce::XmlElement& affiliation, Participant& participant)
{
    PublisherRef reference ({}, getChildText (&affiliation, "PartyAffiliateReference"),
                            getChildText (&affiliation, "PercentageOfRightsAssignment"));
    participant.publisherRefList.add (reference);
}
} // namespace zarn::rin1p1
