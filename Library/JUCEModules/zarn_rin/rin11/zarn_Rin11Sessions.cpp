namespace zarn::rin1p1
{
namespace
{
    using namespace ValueTreeHelpers;

    const juce::Identifier* const commentFields[] = { &IDs::isni, &IDs::manager, &IDs::attorney, &IDs::address2,
                                                      &IDs::city, &IDs::state, &IDs::post_code, &IDs::email, &IDs::notes };

    // True when a role of the list has the category "Studio".
    bool isStudioTree (const juce::ValueTree& roles)
    {
        for (const auto& role : roles)
            if (role[IDs::category].toString() == Participant::studioCategory())
                return true;

        return false;
    }

    // One role of a participant worked at a studio: the session type and the party reference.
    struct StudioWork
    {
        juce::String sessionType;
        const juce::String* reference;
    };

    // The Session of one Studio role of a studio; sessionIndex counts from 0. The work is that
    // done at a studio of its name.
    void writeSession (XmlStreamWriter& xml, const WrittenParticipants::Entry& studio, const WrittenParticipants::Role& role,
                       int sessionIndex, WrittenParticipants::Roles studioRoles, const std::vector<StudioWork>& work)
    {
        static const auto orderIndexIdNamespace = orderIndexNamespace();

        xml.openElement ("Session");
        xml.openElement ("SessionId");
        xml.openElement ("ProprietaryId");
        xml.attribute ("Namespace", orderIndexIdNamespace);
        xml.text (studio.text (IDs::order_index));
        xml.closeElement();
        xml.closeElement();

        xml.textElement ("SessionReference", "O" + juce::String (sessionIndex + 1));
        const auto type = DdexValues::findByDisplayName (role.detail, role.category);

        if (type.isEmpty() && role.detail.isNotEmpty())
        {
            xml.openElement ("SessionType");
            xml.attribute ("UserDefinedValue", role.detail);
            xml.text ("UserDefined");
            xml.closeElement();
        }
        else
        {
            xml.textElement ("SessionType", type.value);
        }

        xml.openElement ("Venue");
        xml.textElement ("VenueName", studio.text (IDs::name));
        const auto address = studio.text (IDs::address1);

        if (address.isNotEmpty())
            xml.textElement ("VenueAddress", address);

        const auto country = studio.text (IDs::country);

        if (country.isNotEmpty())
            writeTerritoryCode (xml, country);

        xml.closeElement();
        xml.textElement ("Comment", writeSessionComment (studio.tree));

        const auto studioHasType = [studioRoles] (const juce::String& detail)
        {
            for (const auto& studioRole : studioRoles)
                if (studioRole.detail == detail)
                    return true;

            return false;
        };

        int contributors = 0;

        for (const auto& item : work)
        {
            if (! studioHasType (item.sessionType))
                continue;

            xml.openElement ("Contributor");
            xml.attribute ("SequenceNumber", ++contributors);
            xml.textElement ("SessionContributorReference", *item.reference);
            xml.closeElement();
        }

        xml.closeElement();
    }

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

void writeSessionList (XmlStreamWriter& xml, const WrittenParticipants& participants)
{
    if (! participants.hasStudios())
        return;

    // The work of every role by studio name, in participant and role order.
    std::unordered_map<juce::String, std::vector<StudioWork>> workByStudioName;

    for (const auto& participant : participants.getAll())
    {
        for (const auto& role : participants.getRoles (participant))
        {
            const auto studioRef = role.tree.getChildWithName (IDs::STUDIO_REF);
            workByStudioName[studioRef[IDs::name].toString()].push_back ({ studioRef[IDs::role].toString(), &participant.reference });
        }
    }

    const std::vector<StudioWork> noWork;
    xml.openElement ("SessionList");
    int sessions = 0;

    for (const auto& participant : participants.getAll())
    {
        if (! participant.isStudio)
            continue;

        const auto roles = participants.getRoles (participant);
        const auto found = workByStudioName.find (participant.text (IDs::name));
        const auto& work = found != workByStudioName.end() ? found->second : noWork;

        for (const auto& role : roles)
            if (role.category == Participant::studioCategory())
                writeSession (xml, participant, role, sessions++, roles, work);
    }

    xml.closeElement();
}

juce::String writeSessionComment (const juce::ValueTree& studio)
{
    std::string text;
    JsonLineWriter comment (text);
    comment.beginObject();

    for (auto* field : commentFields)
    {
        comment.member (field->toString());
        comment.string (studio[*field].toString());
    }

    comment.endObject();
    return juce::String::fromUTF8 (text.data(), (int) text.size());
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
