/*
 * Turns the sessions into studio participants, merging sessions held at the same studio. Each
 * session is first read in full as a studio of its own, then compared with the studios collected
 * so far. On a match only its role moves over, so date, address and comment data remain those of
 * the studio's first session.
 */
namespace zarn::rin1p0
{
namespace
{
using namespace ValueTreeHelpers;

// Comment member and studio property share their names, except "index" (order_index).
const juce::Identifier* const sessionCommentFields[] = { &IDs::isni, &IDs::manager, &IDs::attorney,
                                                         &IDs::address2, &IDs::city, &IDs::state,
                                                         &IDs::post_code, &IDs::email, &IDs::notes };

// An empty identifier agrees with anything, so only two different non-empty values keep studios
// apart. A session without an ISNI joins the first studio of its name even if a later one would
// match too.
bool identifiersAgree (const juce::String& a, const juce::String& b)
{
    return a.isEmpty() || b.isEmpty() || a == b;
}

bool isSameStudio (const Participant& a, const Participant& b)
{
    return identifiersAgree (a.legal_name.get(), b.legal_name.get())
        && identifiersAgree (a.isni.get(), b.isni.get())
        && identifiersAgree (a.ipn.get(), b.ipn.get());
}
} // namespace

void readSessionComment (const juce::String& commentText, Participant& studio)
{
    const auto comment = parseCommentObject (commentText);

    // The properties are set by identifier on the tree, which lets one loop serve all fields that
    // share their name with the comment member.
    for (auto* field : sessionCommentFields)
        studio.tree.setProperty (*field, getCommentText (comment, field->toString()), studio.undoManager);

    studio.order_index = getCommentText (comment, "index");
}

Participant readSession (const XmlNode& session)
{
    Participant studio (false);

    const auto record = LegacyRoles::findByValue (getChildText (&session, "SessionType"), "Studio");
    studio.setRoles ({ Role (record.category, record.displayName) });

    // "2021-03-04T10:00:00" gives "2021-03-04"; a text without a "T" is kept whole.
    studio.participation_date = getChildText (&session, "StartDateTime").upToFirstOccurrenceOf ("T", false, false);
    studio.name = getChildText (&session, "VenueName");
    studio.address1 = getChildText (&session, "VenueAddress");

    const auto territory = getChildText (&session, "TerritoryCode");

    if (territory.isNotEmpty())
        studio.country = countryForTerritoryCode (territory);

    readSessionComment (getChildText (&session, "Comment"), studio);
    return studio;
}

juce::Array<Participant> readSessions (const XmlDecoder& decoder)
{
    juce::Array<Participant> studios;

    for (auto* session : getChildElements (getChildByPath (decoder.getRoot(), "SessionList")))
    {
        auto read = readSession (*session);
        const auto name = read.name.get();
        Participant* sameStudio = nullptr;

        for (auto& studio : studios)
        {
            if (studio.name.get() == name && isSameStudio (studio, read))
            {
                sameStudio = &studio;
                break;
            }
        }

        if (sameStudio == nullptr)
        {
            studios.add (read);
            continue;
        }

        // The role is copied because a ValueTree node can have only one parent and this one still
        // belongs to the session just read.
        if (auto firstRole = read.roleList.tree.getChild (0); firstRole.isValid())
            sameStudio->roleList.tree.appendChild (firstRole.createCopy(), nullptr);
    }

    return studios;
}
} // namespace zarn::rin1p0
