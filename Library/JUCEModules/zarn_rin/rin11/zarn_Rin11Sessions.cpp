namespace zarn::rin1p1
{
namespace
{
using namespace ValueTreeHelpers;

const juce::Identifier* const commentFields[] = { &IDs::isni, &IDs::manager, &IDs::attorney, &IDs::address2,
                                                  &IDs::city, &IDs::state, &IDs::post_code, &IDs::email, &IDs::notes };

// One role of a participant worked at a studio: the session type and the party reference.
struct StudioWork
{
    juce::String sessionType;
    const juce::String* reference;

    // The studio the reference names by identity; null for any studio of its name.
    const WrittenParticipants::Entry* studio;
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
    xml.text (studio.orderIndex);
    xml.closeElement();
    xml.closeElement();

    xml.textElement ("SessionReference", "O" + juce::String (sessionIndex + 1));
    const auto type = DdexValues::findByDisplayName (role.detail, role.category);

    // A type of the user's own is "UserDefined" here; its text goes into the Comment.
    const auto customType = type.isEmpty() ? role.detail : juce::String();
    xml.textElement ("SessionType", type.isEmpty() ? juce::String ("UserDefined") : type.value);

    xml.openElement ("Venue");
    xml.textElement ("VenueName", studio.text (IDs::name));
    const auto address = studio.text (IDs::address1);

    if (address.isNotEmpty())
        xml.textElement ("VenueAddress", address);

    const auto country = studio.text (IDs::country);

    if (country.isNotEmpty())
        writeTerritoryCode (xml, country);

    xml.closeElement();
    xml.textElement ("Comment", writeSessionComment (studio.tree, customType));

    const auto studioHasType = [studioRoles] (const juce::String& detail) {
        for (const auto& studioRole : studioRoles)
            if (studioRole.detail == detail)
                return true;

        return false;
    };

    int contributors = 0;

    for (const auto& item : work)
    {
        if (! studioHasType (item.sessionType) || (item.studio != nullptr && item.studio->tree != studio.tree))
            continue;

        xml.openElement ("Contributor");
        xml.attribute ("SequenceNumber", ++contributors);
        xml.textElement ("SessionContributorReference", *item.reference);
        xml.closeElement();
    }

    xml.closeElement();
}

// The category and detail of a Session's type; a user-defined type keeps its text, from the
// Comment (or the attribute older files carry).
std::pair<juce::String, juce::String> readSessionType (const XmlNode& session)
{
    auto* type = getChildByPath (&session, "SessionType");

    if (type != nullptr && type->getAllSubText().trim() == "UserDefined")
    {
        if (type->hasAttribute ("UserDefinedValue"))
            return { "Studio", type->getStringAttribute ("UserDefinedValue") };

        const auto custom = EmbeddedJson::getText (EmbeddedJson::parseObject (getChildText (&session, "Comment")), "session_type");

        if (custom.isNotEmpty())
            return { "Studio", custom };

        // A session of no type of its own: a studio session without a type.
        return { "Studio", {} };
    }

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

    // The studios by the order index they are written with.
    std::unordered_map<juce::String, const WrittenParticipants::Entry*, TextHash> studioByOrderIndex;

    for (const auto& participant : participants.getAll())
        if (participant.isStudio)
            studioByOrderIndex.emplace (participant.orderIndex, &participant);

    // The work of every role by studio name, in participant and role order; a reference that
    // names its studio by order index is work at that studio only.
    std::unordered_map<juce::String, std::vector<StudioWork>, TextHash> workByStudioName;

    for (const auto& participant : participants.getAll())
    {
        for (const auto& role : participants.getRoles (participant))
        {
            const auto studioRef = role.tree.getChildWithName (IDs::STUDIO_REF);
            const auto name = studioRef[IDs::name].toString();

            if (name.isEmpty() || participant.reference.isEmpty())
                continue;

            const auto studio = studioByOrderIndex.find (studioRef[IDs::order_index].toString());
            const auto isIdentified = studio != studioByOrderIndex.end() && studio->second->text (IDs::name) == name;
            workByStudioName[name].push_back ({ studioRef[IDs::role].toString(), &participant.reference,
                                                isIdentified ? studio->second : nullptr });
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

juce::String writeSessionComment (const juce::ValueTree& studio, const juce::String& customSessionType)
{
    std::string text;
    JsonLineWriter comment (text);
    comment.beginObject();

    for (auto* field : commentFields)
    {
        comment.member (field->toString());
        comment.string (studio[*field].toString());
    }

    // What the schema's values can't say: a country without a code, a type of the user's own.
    const auto country = studio[IDs::country].toString();

    if (isCountryWithoutCode (country))
    {
        comment.member ("country");
        comment.string (country);
    }

    if (customSessionType.isNotEmpty())
    {
        comment.member ("session_type");
        comment.string (customSessionType);
    }

    comment.endObject();
    return juce::String::fromUTF8 (text.data(), (int) text.size());
}

std::vector<juce::ValueTree> readSession (const XmlNode& sessionList, std::vector<size_t>* studioOfSession)
{
    std::vector<juce::ValueTree> studios;
    // Two studios that share a name but not their order index stay two.
    std::unordered_map<juce::String, size_t, TextHash> studioByNameAndOrderIndex;

    for (auto* session : sessionList.getChildIterator())
    {
        if (! session->hasTagName ("Session"))
            continue;

        const auto venueName = getTextByPath (session, "Venue/VenueName");
        const auto record = readSessionType (*session);
        const auto orderIndex = readSessionOrderIndex (*session);
        const auto key = venueName + juce::String::charToString (1) + orderIndex.value_or (juce::String());

        auto role = newRoleTree();
        role.setProperty (IDs::category, record.first, nullptr);
        role.setProperty (IDs::detail, record.second, nullptr);

        if (const auto existing = studioByNameAndOrderIndex.find (key); existing != studioByNameAndOrderIndex.end())
        {
            studios[existing->second].getChildWithName (IDs::ROLE_LIST).appendChild (role, nullptr);

            if (studioOfSession != nullptr)
                studioOfSession->push_back (existing->second);

            continue;
        }

        if (studioOfSession != nullptr)
            studioOfSession->push_back (studios.size());

        studioByNameAndOrderIndex.emplace (key, studios.size());

        auto studio = newParticipantTree();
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

juce::Array<UnionSession> readUnionSessions (const XmlNode& sessionList, const std::vector<juce::ValueTree>& studios,
                                             const std::vector<size_t>& studioOfSession)
{
    juce::Array<UnionSession> sessions;
    size_t index = 0;

    const auto timeOf = [] (const XmlNode& session, const char* tag) { return WallClockTime::fromISO8601 (getChildText (&session, tag)); };

    for (auto* session : sessionList.getChildIterator())
    {
        if (! session->hasTagName ("Session"))
            continue;

        const auto position = index < studioOfSession.size() ? studioOfSession[index] : studios.size();
        ++index;
        const auto flag = getChildText (session, "IsUnionSession").trim();

        if (flag != "true" && flag != "1")
            continue;

        UnionSession entry;
        const auto studioIndex = position < studios.size() ? studios[position][IDs::order_index].toString() : juce::String();

        if (studioIndex.isNotEmpty())
            entry.studio = (int) juce::jlimit<juce::int64> (-1, std::numeric_limits<int>::max(), Participant::orderIndexValue (studioIndex));

        entry.sessionType = readSessionType (*session).second;
        entry.startTime = timeOf (*session, "StartDateTime");
        entry.endTime = timeOf (*session, "EndDateTime");
        sessions.add (entry);
    }

    return sessions;
}

namespace
{
// A participant's studio work as the session contributors give it: the (studio, session
// type) pairs it has, and its roles without a studio, in order and by detail, for the next
// new pair.
struct StudioWorkOfParticipant
{
    explicit StudioWorkOfParticipant (const juce::ValueTree& roles) : isStudio (Participant::isStudioRoleList (roles))
    {
        for (int i = 0; i < roles.getNumChildren(); ++i)
        {
            const auto role = roles.getChild (i);
            const auto studioRef = role.getChildWithName (IDs::STUDIO_REF);
            const auto name = studioRef[IDs::name].toString();

            if (name.isEmpty())
            {
                freeRoles.push_back (i);
                freeByDetail[role[IDs::detail].toString()].push_back (i);
            }
            else
            {
                known.insert (keyOf (name, studioRef[IDs::role].toString()));
                known.insert (keyOf (keyOf (name, studioRef[IDs::role].toString()), role[IDs::detail].toString()));
            }
        }

        used.resize (freeRoles.size() > 0 ? (size_t) freeRoles.back() + 1 : 0, false);
    }

    static juce::String keyOf (const juce::String& studio, const juce::String& sessionType)
    {
        return studio + juce::String::charToString (1) + sessionType;
    }

    // A free role of the detail, or -1.
    int takeFree (const juce::String& detail)
    {
        auto found = freeByDetail.find (detail);

        if (found != freeByDetail.end())
            for (auto index : found->second)
                if (! used[(size_t) index])
                    return take (index);

        return -1;
    }

    // The next free role of any detail, or -1.
    int takeNextFree()
    {
        while (nextFree < freeRoles.size())
            if (! used[(size_t) freeRoles[nextFree++]])
                return take (freeRoles[nextFree - 1]);

        return -1;
    }

    const bool isStudio;
    std::unordered_set<juce::String, TextHash> known;

private:
    int take (int index)
    {
        used[(size_t) index] = true;
        return index;
    }

    std::vector<int> freeRoles;
    std::unordered_map<juce::String, std::vector<int>, TextHash> freeByDetail;
    std::vector<bool> used;
    size_t nextFree = 0;
};

// The roles a session contributor played there, as category and detail.
std::vector<std::pair<juce::String, juce::String>> rolesPlayed (const XmlNode& contributor)
{
    std::vector<std::pair<juce::String, juce::String>> roles;

    for (auto* element : contributor.getChildIterator())
    {
        const bool isInstrument = element->hasTagName ("InstrumentType");

        if (! isInstrument && ! element->hasTagName ("Role"))
            continue;

        const auto text = readRoleText (*element);

        if (text.isNotEmpty() && ! (text == "Musician" && ! isInstrument))
            roles.push_back (roleForValue (text, isInstrument ? "InstrumentType" : "ResourceContributorRole"));
    }

    return roles;
}
} // namespace

void readSessionContributors (const XmlNode& sessionList, const ParticipantsByReference& participants)
{
    std::unordered_map<juce::ValueTree*, StudioWorkOfParticipant> workOf;

    for (auto* session : sessionList.getChildIterator())
    {
        if (! session->hasTagName ("Session"))
            continue;

        const auto venueName = getTextByPath (session, "Venue/VenueName");
        const auto sessionType = readSessionType (*session).second;

        if (venueName.isEmpty())
            continue;

        const auto key = StudioWorkOfParticipant::keyOf (venueName, sessionType);

        for (auto* contributor : session->getChildIterator())
        {
            if (! contributor->hasTagName ("Contributor"))
                continue;

            auto* participant = participants.find (getChildText (contributor, "SessionContributorReference"));

            auto roles = participant != nullptr ? participant->getChildWithName (IDs::ROLE_LIST) : juce::ValueTree();

            if (! roles.isValid())
                continue;

            // Looked at once a participant: a studio's own roles are no work at a studio.
            auto& work = workOf.try_emplace (participant, roles).first->second;

            if (work.isStudio)
                continue;

            const auto placeAtStudio = [&] (juce::ValueTree role) {
                auto studioRef = role.getChildWithName (IDs::STUDIO_REF);
                studioRef.setProperty (IDs::name, venueName, nullptr);
                studioRef.setProperty (IDs::role, sessionType, nullptr);
            };

            // Every role played in this session goes there: one the participant has without a
            // studio, or a new one; each once a studio and session type.
            bool anyPlayed = false;

            for (const auto& [category, detail] : rolesPlayed (*contributor))
            {
                if (detail.isEmpty())
                    continue;

                anyPlayed = true;

                if (! work.known.insert (StudioWorkOfParticipant::keyOf (key, detail)).second)
                    continue;

                if (const auto index = work.takeFree (detail); index >= 0)
                {
                    placeAtStudio (roles.getChild (index));
                    continue;
                }

                auto role = newRoleTree();
                role.setProperty (IDs::category, category, nullptr);
                role.setProperty (IDs::detail, detail, nullptr);
                placeAtStudio (role);
                roles.appendChild (role, nullptr);
            }

            // Without roles named, the studio goes to the next free role (or a new one).
            if (! work.known.insert (key).second || anyPlayed)
                continue;

            if (const auto index = work.takeNextFree(); index >= 0)
            {
                placeAtStudio (roles.getChild (index));
            }
            else
            {
                auto role = newRoleTree();
                placeAtStudio (role);
                roles.appendChild (role, nullptr);
            }
        }
    }
}

void readSessionComment (const juce::String& commentText, juce::ValueTree& studio)
{
    auto comment = EmbeddedJson::parseObject (commentText);

    for (auto* field : commentFields)
        studio.setProperty (*field, EmbeddedJson::getText (comment, field->toString()), nullptr);

    // Another tool's comment of plain text is the studio's notes.
    if (! comment.isObject())
        studio.setProperty (IDs::notes, commentText.trim(), nullptr);

    const auto country = EmbeddedJson::getText (comment, "country");

    if (country.isNotEmpty())
        studio.setProperty (IDs::country, country, nullptr);
}
} // namespace zarn::rin1p1
