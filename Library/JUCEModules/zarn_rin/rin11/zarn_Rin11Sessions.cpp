namespace zarn::rin1p1
{
namespace
{
    using namespace ValueTreeHelpers;

    const juce::Identifier* const commentFields[] = { &IDs::isni, &IDs::manager, &IDs::attorney, &IDs::address2,
                                                      &IDs::city, &IDs::state, &IDs::post_code, &IDs::email, &IDs::notes };

    // One role of a participant worked at a studio: the studio's name and the session type.
    struct StudioWork
    {
        const Participant* participant;
        juce::String studioName, sessionType;
    };

    // True when a role of the list has the category "Studio".
    bool isStudioTree (const juce::ValueTree& roles)
    {
        for (const auto& role : roles)
            if (role[IDs::category].toString() == Participant::studioCategory())
                return true;

        return false;
    }

    std::vector<StudioWork> collectStudioWork (const juce::Array<Participant>& participants)
    {
        std::vector<StudioWork> work;

        for (auto& participant : participants)
        {
            for (const auto& roleTree : participant.roleList.tree)
            {
                const auto studioRef = roleTree.getChildWithName (IDs::STUDIO_REF);
                work.push_back ({ &participant, studioRef[IDs::name].toString(), studioRef[IDs::role].toString() });
            }
        }

        return work;
    }

    std::unique_ptr<juce::XmlElement> buildSession (const Participant& studio, const Role& role, int sessionIndex,
                                                    const std::vector<StudioWork>& work);

    // The category and detail of a Session's type; a user-defined type keeps its text.
    std::pair<juce::String, juce::String> readSessionType (const XmlNode& session)
    {
        auto* type = getChildByPath (&session, "SessionType");

        if (type != nullptr && type->getAllSubText().trim() == "UserDefined" && type->hasAttribute ("UserDefinedValue"))
            return { "Studio", type->getStringAttribute ("UserDefinedValue") };

        const auto record = DdexValues::findByValue (getChildText (&session, "SessionType"), "Studio");
        return { record.category, record.displayName };
    }

    // The studio's order index from the first SessionId; null when there is none.
    std::optional<juce::String> readSessionOrderIndex (const XmlNode& session)
    {
        if (auto* sessionId = getChildByPath (&session, "SessionId"))
            for (auto* id : sessionId->getChildIterator())
                if (id->getStringAttribute ("Namespace") == orderIndexNamespace() && id->hasAttribute ("Namespace"))
                    return id->getAllSubText();

        return std::nullopt;
    }
} // namespace

std::unique_ptr<juce::XmlElement> writeSessionList (const juce::Array<Participant>& participants)
{
    auto list = std::make_unique<juce::XmlElement> ("SessionList");

    // Each session looks only at the work done at a studio of its name, in the same order.
    std::map<juce::String, std::vector<StudioWork>> workByStudioName;

    for (auto& item : collectStudioWork (participants))
        workByStudioName[item.studioName].push_back (item);

    const std::vector<StudioWork> noWork;
    std::vector<std::unique_ptr<juce::XmlElement>> sessions;

    for (auto& participant : participants)
    {
        if (! participant.isStudio())
            continue;

        for (auto& role : participant.getRoles())
        {
            if (role.category.get() != Participant::studioCategory())
                continue;

            const auto found = workByStudioName.find (participant.name.get());
            const auto& work = found != workByStudioName.end() ? found->second : noWork;
            sessions.push_back (buildSession (participant, role, (int) sessions.size(), work));
        }
    }

    appendChildren (*list, std::move (sessions));
    return list;
}

std::unique_ptr<juce::XmlElement> writeSession (const Participant& studio, const Role& role, int sessionIndex,
                                                const juce::Array<Participant>& participants)
{
    return buildSession (studio, role, sessionIndex, collectStudioWork (participants));
}

namespace
{
std::unique_ptr<juce::XmlElement> buildSession (const Participant& studio, const Role& role, int sessionIndex,
                                                const std::vector<StudioWork>& work)
{
    auto session = std::make_unique<juce::XmlElement> ("Session");
    auto* id = getOrCreateChildByPath (session.get(), "SessionId/ProprietaryId");
    id->setAttribute ("Namespace", orderIndexNamespace());
    id->addTextElement (studio.order_index.get());

    addChildWithText (*session, "SessionReference", "O" + juce::String (sessionIndex + 1));
    const auto type = DdexValues::findByDisplayName (role.detail.get(), role.category.get());

    if (type.isEmpty() && role.detail.get().isNotEmpty())
        addChildWithText (*session, "SessionType", "UserDefined")->setAttribute ("UserDefinedValue", role.detail.get());
    else
        addChildWithText (*session, "SessionType", type.value);

    auto* venue = session->createNewChildElement ("Venue");
    addChildWithText (*venue, "VenueName", studio.name.get());

    if (studio.address1.get().isNotEmpty())
        addChildWithText (*venue, "VenueAddress", studio.address1.get());

    if (studio.country.get().isNotEmpty())
        addTerritoryCode (*venue, studio.country.get());

    addChildWithText (*session, "Comment", writeSessionComment (studio));

    std::vector<std::unique_ptr<juce::XmlElement>> contributors;
    const auto studioName = studio.name.get();

    for (auto& item : work)
        if (item.studioName == studioName && studio.hasRoleWithDetail (item.sessionType))
            contributors.push_back (writeSessionContributor (*item.participant, (int) contributors.size() + 1));

    appendChildren (*session, std::move (contributors));
    return session;
}
} // namespace

juce::String writeSessionComment (const Participant& studio)
{
    auto comment = EmbeddedJson::createObject();

    for (auto* field : commentFields)
        EmbeddedJson::set (comment, field->toString(), studio.tree.getProperty (*field).toString());

    return EmbeddedJson::toText (comment);
}

std::unique_ptr<juce::XmlElement> writeSessionContributor (const Participant& participant, int sequenceNumber)
{
    auto contributor = std::make_unique<juce::XmlElement> ("Contributor");
    contributor->setAttribute ("SequenceNumber", sequenceNumber);
    addChildWithText (*contributor, "SessionContributorReference", participant.reference_id.get());
    return contributor;
}

std::vector<juce::ValueTree> readSession (const XmlNode& sessionList)
{
    std::vector<juce::ValueTree> studios;
    // Two studios that share a name but not their order index stay two.
    std::map<std::pair<juce::String, juce::String>, size_t> studioByNameAndOrderIndex;

    for (auto* session : sessionList.getChildIterator())
    {
        if (! session->hasTagName ("Session"))
            continue;

        const auto venueName = getTextByPath (session, "Venue/VenueName");
        const auto record = readSessionType (*session);
        const auto orderIndex = readSessionOrderIndex (*session);
        const auto key = std::make_pair (venueName, orderIndex.value_or (juce::String()));

        auto role = Role::createDefaultTree();
        role.setProperty (IDs::category, record.first, nullptr);
        role.setProperty (IDs::detail, record.second, nullptr);

        if (const auto existing = studioByNameAndOrderIndex.find (key); existing != studioByNameAndOrderIndex.end())
        {
            studios[existing->second].getChildWithName (IDs::ROLE_LIST).appendChild (role, nullptr);
            continue;
        }

        studioByNameAndOrderIndex.emplace (key, studios.size());

        auto studio = Participant::createDefaultTree (false);
        studio.setProperty (IDs::name, venueName, nullptr);
        studio.getChildWithName (IDs::ROLE_LIST).appendChild (role, nullptr);

        if (orderIndex.has_value())
            studio.setProperty (IDs::order_index, *orderIndex, nullptr);

        studio.setProperty (IDs::address1, getTextByPath (session, "Venue/VenueAddress"), nullptr);

        const auto country = readTerritoryCode (getChildByPath (session, "Venue/TerritoryCode"));

        if (country.isNotEmpty())
            studio.setProperty (IDs::country, country, nullptr);

        readSessionComment (getChildText (session, "Comment"), studio);
        studios.push_back (studio);
    }

    return studios;
}

void readSessionContributors (const XmlNode& sessionList, std::vector<juce::ValueTree>& participants)
{
    ParticipantsByReference byReference (participants);

    for (auto* session : sessionList.getChildIterator())
    {
        if (! session->hasTagName ("Session"))
            continue;

        const auto venueName = getTextByPath (session, "Venue/VenueName");
        const auto sessionType = readSessionType (*session).second;

        if (venueName.isEmpty())
            continue;

        for (auto* contributor : session->getChildIterator())
        {
            if (! contributor->hasTagName ("Contributor"))
                continue;

            auto* participant = byReference.find (getChildText (contributor, "SessionContributorReference"));

            auto roles = participant != nullptr ? participant->getChildWithName (IDs::ROLE_LIST) : juce::ValueTree();

            if (! roles.isValid() || isStudioTree (roles))
                continue;

            juce::ValueTree freeRole;
            bool known = false;

            for (auto role : roles)
            {
                auto studioRef = role.getChildWithName (IDs::STUDIO_REF);

                if (studioRef[IDs::name].toString() == venueName && studioRef[IDs::role].toString() == sessionType)
                    known = true;
                else if (studioRef[IDs::name].toString().isEmpty() && ! freeRole.isValid())
                    freeRole = role;
            }

            if (known)
                continue;

            if (! freeRole.isValid())
            {
                freeRole = Role::createDefaultTree();
                roles.appendChild (freeRole, nullptr);
            }

            auto studioRef = freeRole.getChildWithName (IDs::STUDIO_REF);
            studioRef.setProperty (IDs::name, venueName, nullptr);
            studioRef.setProperty (IDs::role, sessionType, nullptr);
        }
    }
}

void readSessionComment (const juce::String& commentText, juce::ValueTree& studio)
{
    auto comment = EmbeddedJson::parseObject (commentText);

    for (auto* field : commentFields)
        studio.setProperty (*field, EmbeddedJson::getText (comment, field->toString()), nullptr);
}
} // namespace zarn::rin1p1
