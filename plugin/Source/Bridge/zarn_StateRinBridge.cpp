#include "zarn_StateRinBridge.h"

#include "zarn_SessionTypeKey.h"
#include "Credits/zarn_CreditIds.h"
#include "Credits/zarn_CreditTree.h"
#include "Processor/zarn_StateIds.h"
#include "Processor/zarn_StateTree.h"

namespace
{
using namespace CreditIds;

const juce::String studioCategory ("Studio");
const juce::String organizationCategory ("Organization");
const juce::String publishingCompany ("Publishing Company");

juce::String text (const juce::ValueTree& tree, const juce::Identifier& key)
{
    return tree[key].toString();
}

bool truth (const juce::ValueTree& tree, const juce::Identifier& key)
{
    return static_cast<bool> (tree[key]);
}

// "Yes" or "No" for a boolean, and for the "1" or "0" that a boolean reads as after the host
// restored the tree; any other text as it is.
juce::String yesNo (const juce::ValueTree& tree, const juce::Identifier& key)
{
    const auto value = tree[key];

    if (value.isBool())
        return static_cast<bool> (value) ? "Yes" : "No";

    const auto asText = value.toString();

    if (asText == "1")
        return "Yes";

    if (asText == "0")
        return "No";

    return asText;
}

// The recording field and the song-information property of the same text, in table order.
struct FieldPair
{
    const char* stateKey;
    juce::CachedValue<juce::String> zarn::Recording::*field;
};

const FieldPair recordingTexts[] = {
    { "keySignature", &zarn::Recording::key_signature },
    { "timeSignature", &zarn::Recording::time_signature },
    { "tempo", &zarn::Recording::tempo },
    { "duration", &zarn::Recording::duration },
    { "isrc", &zarn::Recording::isrc },
    { "iswc", &zarn::Recording::iswc },
    { "source_format", &zarn::Recording::source_format },
    { "source_samplerate", &zarn::Recording::source_samplerate },
    { "source_bitdepth", &zarn::Recording::source_bitdepth },
    { "mix_format", &zarn::Recording::mix_format },
    { "mix_samplerate", &zarn::Recording::mix_samplerate },
    { "mix_bitdepth", &zarn::Recording::mix_bitdepth },
    { "moods", &zarn::Recording::moods },
    { "date_mastered", &zarn::Recording::date_mastered },
    { "release_date", &zarn::Recording::release_date },
    { "original_artist", &zarn::Recording::original_artist },
    { "emails", &zarn::Recording::emails },
    { "notes", &zarn::Recording::notes },
    { "private_notes", &zarn::Recording::private_notes },
    { "notification_type", &zarn::Recording::notification_type },
    { "id", &zarn::Recording::id },
    { "hash_id", &zarn::Recording::hashid },
    { "verification", &zarn::Recording::verification },
    { "is_searchable", &zarn::Recording::is_searchable },
    { "is_public", &zarn::Recording::is_public },
    { "is_locked", &zarn::Recording::is_locked },
    { "is_viewable", &zarn::Recording::is_viewable },
};

struct AlbumPair
{
    const char* stateKey;
    juce::CachedValue<juce::String> zarn::Album::*field;
};

const AlbumPair albumTexts[] = {
    { "album_title", &zarn::Album::album_title },
    { "artist_name", &zarn::Album::artist_name },
    { "catalog_id", &zarn::Album::catalog_id },
    { "emails", &zarn::Album::emails },
    { "genre", &zarn::Album::genre },
    { "grid", &zarn::Album::grid },
    { "notes", &zarn::Album::notes },
    { "release_date", &zarn::Album::release_date },
    { "upc_ean", &zarn::Album::upc_ean },
    { "version", &zarn::Album::version },
    { "project_id", &zarn::Album::project_id },
    { "id", &zarn::Album::id },
    { "hash_id", &zarn::Album::hashid },
    { "is_searchable", &zarn::Album::is_searchable },
    { "is_viewable", &zarn::Album::is_viewable },
    { "is_public", &zarn::Album::is_public },
    { "is_locked", &zarn::Album::is_locked },
    { "primary_image", &zarn::Album::primary_image },
};

// The party fields that studios, publishers and credits carry under the participant's names.
struct PartyPair
{
    const juce::Identifier* stateKey;
    juce::CachedValue<juce::String> zarn::Participant::*field;
};

// Fields of every party record, credits included.
const PartyPair partyTexts[] = {
    { &notes, &zarn::Participant::notes },
    { &other_aliases, &zarn::Participant::other_aliases },
    { &ipn, &zarn::Participant::ipn },
    { &isni, &zarn::Participant::isni },
    { &address2, &zarn::Participant::address2 },
    { &phone, &zarn::Participant::phone },
    { &ipi_cae, &zarn::Participant::ipi_cae },
    { &manager, &zarn::Participant::manager },
    { &attorney, &zarn::Participant::attorney },
    { &apple_artist_id, &zarn::Participant::apple_artist_id },
    { &cloud_profile_type, &zarn::Participant::cloud_profile_type },
    { &hashid, &zarn::Participant::hashid },
    { &reference_id, &zarn::Participant::reference_id },
};

// Fields that studio and publisher records keep under their own names; a credit keeps them in
// its children.
const PartyPair organizationTexts[] = {
    { &legal_name, &zarn::Participant::legal_name },
    { &is_featured, &zarn::Participant::is_featured },
    { &address1, &zarn::Participant::address1 },
    { &city, &zarn::Participant::city },
    { &state, &zarn::Participant::state },
    { &postal_code, &zarn::Participant::post_code },
    { &email, &zarn::Participant::email },
    { &birth_date, &zarn::Participant::birth_date },
    { &ssn, &zarn::Participant::ssn },
};

template <size_t size>
void writeFields (const PartyPair (&pairs)[size], const juce::ValueTree& record, zarn::Participant& participant)
{
    for (const auto& pair : pairs)
        participant.*pair.field = text (record, *pair.stateKey);
}

template <size_t size>
void readFields (const PartyPair (&pairs)[size], const zarn::Participant& participant, juce::ValueTree& record)
{
    for (const auto& pair : pairs)
        record.setProperty (*pair.stateKey, (participant.*pair.field).get(), nullptr);
}

// The organization fields both ways; the country's key differs between studios and publishers.
void writeOrganization (const juce::ValueTree& record, const juce::Identifier& nameKey, const juce::Identifier& countryKey,
                        zarn::Participant& participant)
{
    participant.name = text (record, nameKey);
    participant.country = text (record, countryKey);

    writeFields (organizationTexts, record, participant);
    writeFields (partyTexts, record, participant);

    participant.is_union_member = truth (record, is_union_member);
    participant.linked_to_cloud_profile = truth (record, linked_to_cloud_profile);
}

void readOrganization (const zarn::Participant& participant, const juce::Identifier& countryKey, juce::ValueTree& record)
{
    record.setProperty (countryKey, participant.country.get(), nullptr);

    readFields (organizationTexts, participant, record);
    readFields (partyTexts, participant, record);

    record.setProperty (linked_to_cloud_profile, participant.linked_to_cloud_profile.get(), nullptr);
    record.setProperty (is_union_member, participant.is_union_member.get(), nullptr);
}

juce::String nextOrderIndex (const zarn::Rin& document)
{
    return juce::String (document.participantList.tree.getNumChildren());
}

const juce::Identifier roleListKey ("ROLE_LIST");

// The first studio and the first publishing company of each name among the document's
// participants, looked up once instead of on every role.
struct Organizations
{
    explicit Organizations (const zarn::Rin& document)
    {
        for (const auto& participant : document.participantList.tree)
            add (participant);
    }

    void add (const juce::ValueTree& participant)
    {
        bool studio = false, publisher = false;

        for (const auto& role : participant.getChildWithName (roleListKey))
        {
            studio = studio || text (role, category) == studioCategory;
            publisher = publisher || text (role, detail) == publishingCompany;
        }

        if (studio)
            studios.emplace (text (participant, name), participant);

        if (publisher)
            publishers.emplace (text (participant, name), participant);
    }

    static juce::ValueTree find (const std::map<juce::String, juce::ValueTree>& map, const juce::String& key)
    {
        const auto found = map.find (key);
        return found != map.end() ? found->second : juce::ValueTree();
    }

    std::map<juce::String, juce::ValueTree> studios, publishers;
};

const juce::Identifier orderIndexKey ("order_index");

void addPublisherParticipant (zarn::Rin& document, const juce::ValueTree& record)
{
    zarn::Participant publisher;
    writeOrganization (record, name, country, publisher);
    publisher.order_index = nextOrderIndex (document);
    zarn::Role role (organizationCategory, publishingCompany);
    publisher.roleList.add (role);

    if (publisher.name.get().isNotEmpty())
        document.addParticipant (publisher);
}

void exportStudios (const juce::ValueTree& studios, const juce::ValueTree& credits, zarn::Rin& document)
{
    for (const auto& studio : studios)
    {
        if (text (studio, studioName).isEmpty())
            continue;

        juce::StringArray sessionTypes;
        const auto identifier = text (studio, studioId);

        for (const auto& credit : credits)
            for (const auto& group : credit.getChildWithName (RolesComponent))
                if (text (group, studioId) == identifier)
                    for (const auto& session : group.getChildWithName (RolesList))
                        if (const auto type = SessionTypeKey::decode (session.getType().toString()); type.isNotEmpty())
                            sessionTypes.addIfNotAlreadyThere (type);

        for (const auto& unused : studio.getChildWithName (RIN_Unused_Sessions))
            if (const auto type = text (unused, detail); type.isNotEmpty())
                sessionTypes.addIfNotAlreadyThere (type);

        // A studio of no session can't be told from a person in a RIN document.
        if (sessionTypes.isEmpty())
            continue;

        zarn::Participant participant;
        writeOrganization (studio, studioName, countryOfStudio, participant);
        participant.order_index = nextOrderIndex (document);

        for (const auto& type : sessionTypes)
        {
            zarn::Role role (studioCategory, type);
            participant.roleList.add (role);
        }

        document.addParticipant (participant);
    }
}

void exportPublishers (const juce::ValueTree& publishers, zarn::Rin& document)
{
    for (const auto& publisher : publishers)
        addPublisherParticipant (document, publisher);
}

void exportCredit (const juce::ValueTree& credit, const juce::ValueTree& studios, const Organizations& organizations, zarn::Rin& document)
{
    const auto roles = credit.getChildWithName (RolesComponent);
    const auto unionInfo = credit.getChildWithName (UnionInfo);
    const auto songwriter = credit.getChildWithName (SongWriterComponent);

    zarn::Participant participant;
    participant.name = text (roles, nameToAppear);
    participant.legal_name = text (roles, nameLegal);
    participant.is_featured = text (roles, isFeatureArtist);
    participant.address1 = text (unionInfo, address);
    participant.city = text (unionInfo, city);
    participant.state = text (unionInfo, state);
    participant.post_code = text (unionInfo, postal);
    participant.country = text (unionInfo, country);
    participant.email = text (credit.getChildWithName (EmailComponent), email);
    participant.birth_date = text (songwriter, dateOfBirth);
    participant.is_union_member = truth (credit, isUnion);
    participant.ssn = text (unionInfo, ssn);

    writeFields (partyTexts, credit, participant);

    participant.linked_to_cloud_profile = truth (credit, linked_to_cloud_profile);

    for (const auto& group : roles)
    {
        const auto studioNameText = text (studios.getChildWithProperty (studioId, text (group, studioId)), studioName);
        const auto studio = studioNameText.isNotEmpty() ? Organizations::find (organizations.studios, studioNameText) : juce::ValueTree();

        for (const auto& session : group.getChildWithName (RolesList))
        {
            for (int k = 0; k < session.getNumProperties(); ++k)
            {
                zarn::Role role;
                role.detail = text (session, roleKey (k));

                if (studio.isValid())
                {
                    role.studioRef.name = studioNameText;
                    role.studioRef.order_index = juce::String (zarn::Participant::orderIndexValue (text (studio, orderIndexKey)));
                    role.studioRef.role = SessionTypeKey::decode (session.getType().toString());
                }

                participant.roleList.add (role);
            }
        }
    }

    for (const auto& reference : songwriter)
    {
        const auto publisher = Organizations::find (organizations.publishers, text (reference, publisherName));

        if (! publisher.isValid())
            continue;

        zarn::PublisherRef publisherRef (text (publisher, orderIndexKey), text (publisher, name), StateRinBridge::splitText (reference[split]));
        publisherRef.role = text (reference, pro);
        participant.publisherRefList.add (publisherRef);
    }

    participant.order_index = nextOrderIndex (document);
    document.addParticipant (participant);
}
} // namespace

juce::String StateRinBridge::splitText (const juce::var& value)
{
    if (! (value.isDouble() || value.isInt() || value.isInt64()))
        return value.toString();

    // Up to nine decimals, without trailing zeros or an exponent.
    auto result = juce::String ((double) value, 9);

    if (result.containsChar ('.'))
        result = result.trimCharactersAtEnd ("0").trimCharactersAtEnd (".");

    return result;
}

zarn::Rin StateRinBridge::exportStateToRin (const juce::ValueTree& root)
{
    zarn::Rin document;
    const auto credits = root.getChildWithName (StateIds::CreditGroup);
    const auto songInfo = root.getChildWithName (StateIds::EditSongInfoGroup);
    const auto lyrics = root.getChildWithName (StateIds::LyricsGroup);
    const auto studios = root.getChildWithName (StateIds::StudioGroup);
    const auto publishers = root.getChildWithName (StateIds::PublisherGroup);
    auto& recording = document.recording;

    recording.artist_name = text (credits, StateIds::artist);
    recording.title = text (credits, StateIds::song);
    recording.version = text (songInfo, "recordingVersion");
    recording.genre = text (songInfo, "recordingGenre");
    recording.contains_samples = yesNo (songInfo, "isUsingSamples");
    recording.record_label = text (songInfo, "recordLabelName");

    if (text (songInfo, "isLabel").isNotEmpty())
        recording.is_indie = ! truth (songInfo, "isLabel");

    recording.is_explicit = yesNo (lyrics, StateIds::isExplicit);
    recording.lyrics = text (lyrics, StateIds::lyrics);

    // The date goes where the import reads it and where the RIN writer does.
    const auto dateOfRecording = text (songInfo, "dateOfRecording");
    recording.created_at = dateOfRecording;
    recording.recording_date = dateOfRecording;

    for (const auto& pair : recordingTexts)
        recording.*pair.field = text (songInfo, pair.stateKey);

    const auto albumRef = songInfo.getChildWithName (StateIds::ALBUMREF);
    const auto album = albumRef.getChildWithName (StateIds::ALBUM);
    recording.albumRef.track_number = text (albumRef, "track_number");
    recording.albumRef.disc_number = text (albumRef, "disk_number");

    for (const auto& pair : albumTexts)
        recording.albumRef.album.*pair.field = text (album, pair.stateKey);

    exportStudios (studios, credits, document);
    exportPublishers (publishers, document);

    const Organizations organizations (document);

    for (const auto& credit : credits)
        exportCredit (credit, studios, organizations, document);

    return document;
}

void StateRinBridge::importStudios (juce::ValueTree& target, const zarn::Participant& participant)
{
    auto group = target.getChildWithName (StateIds::StudioGroup);

    if (! group.isValid())
        return;

    auto studio = CreditTree::createStudio (participant.name.get(), participant.country.get());
    readOrganization (participant, countryOfStudio, studio);
    group.appendChild (studio, nullptr);
}

void StateRinBridge::importRinToState (const zarn::Rin& document, juce::ValueTree& root)
{
    const auto& recording = document.recording;
    const auto& album = recording.albumRef.album;

    // The new content, built apart from the live tree on the processor's layout.
    auto fresh = StateTree::createDefault();
    fresh.setProperty (StateIds::currentComponent, root[StateIds::currentComponent], nullptr);
    fresh.setProperty (StateIds::isLoggedIn, root[StateIds::isLoggedIn], nullptr);
    fresh.setProperty (StateIds::hasBeenSent, false, nullptr);
    fresh.setProperty (StateIds::updatedSinceLastSend, true, nullptr);
    fresh.setProperty (StateIds::loadFromRINRefreshToggle, 0, nullptr);

    auto credits = fresh.getChildWithName (StateIds::CreditGroup);
    credits.setProperty (StateIds::song, recording.title.get(), nullptr);
    credits.setProperty (StateIds::artist, recording.artist_name.get(), nullptr);

    auto songInfo = fresh.getChildWithName (StateIds::EditSongInfoGroup);
    songInfo.removeProperty ("primary_image", nullptr);
    songInfo.setProperty ("isLabel", recording.is_indie.get() ? juce::var (false) : recording.record_label.get().isNotEmpty() ? juce::var (true)
                                                                                                                              : juce::var(),
                          nullptr);
    songInfo.setProperty ("recordLabelName", recording.record_label.get(), nullptr);
    songInfo.setProperty (StateIds::hasUnregisteredRecordLabel, false, nullptr);
    songInfo.setProperty ("isUsingSamples", recording.contains_samples.get() == "Yes", nullptr);
    songInfo.setProperty ("recordingGenre", recording.genre.get(), nullptr);
    songInfo.setProperty ("dateOfRecording", recording.created_at.get().isNotEmpty() ? recording.created_at.get() : recording.recording_date.get(), nullptr);
    songInfo.setProperty ("recordingVersion", recording.version.get(), nullptr);

    for (const auto& pair : recordingTexts)
        songInfo.setProperty (pair.stateKey, (recording.*pair.field).get(), nullptr);

    auto albumRef = songInfo.getChildWithName (StateIds::ALBUMREF);
    albumRef.setProperty ("track_number", recording.albumRef.track_number.get(), nullptr);
    albumRef.setProperty ("disk_number", recording.albumRef.disc_number.get(), nullptr);
    auto albumTree = albumRef.getChildWithName (StateIds::ALBUM);

    for (const auto& pair : albumTexts)
        albumTree.setProperty (pair.stateKey, (album.*pair.field).get(), nullptr);

    auto lyrics = fresh.getChildWithName (StateIds::LyricsGroup);
    lyrics.setProperty (StateIds::lyrics, recording.lyrics.get(), nullptr);
    lyrics.setProperty (StateIds::isExplicit, recording.is_explicit.get(), nullptr);

    const auto participants = document.getParticipants();
    auto studios = fresh.getChildWithName (StateIds::StudioGroup);
    auto publishers = fresh.getChildWithName (StateIds::PublisherGroup);

    // The kind of a participant: its first role that names a studio or a publishing company.
    enum class Kind
    {
        person,
        studio,
        publisher
    };
    std::vector<Kind> kinds;

    for (const auto& participant : participants)
    {
        auto kind = Kind::person;

        for (const auto& role : participant.getRoles())
        {
            if (role.category.get() == studioCategory)
            {
                kind = Kind::studio;
                break;
            }

            if (role.detail.get() == publishingCompany)
            {
                kind = Kind::publisher;
                break;
            }
        }

        kinds.push_back (kind);
    }

    // The session types that roles name, by the order index of the studio they name.
    std::map<juce::String, juce::StringArray> referredByOrderIndex;

    for (const auto& participant : document.participantList.tree)
    {
        for (const auto& role : participant.getChildWithName (roleListKey))
        {
            const auto studioRef = role.getChildWithName ("STUDIO_REF");
            referredByOrderIndex[text (studioRef, orderIndexKey)].add (text (studioRef, "role"));
        }
    }

    for (int i = 0; i < participants.size(); ++i)
    {
        const auto& participant = participants.getReference (i);

        if (kinds[(size_t) i] == Kind::publisher)
        {
            auto publisher = CreditTree::createPublisher (participant.name.get());
            readOrganization (participant, country, publisher);
            publishers.appendChild (publisher, nullptr);
            continue;
        }

        if (kinds[(size_t) i] != Kind::studio)
            continue;

        // Session types of the studio that no role refers to stay with the studio, so that the
        // export writes them back: all of them for a studio nobody worked at.
        const auto found = referredByOrderIndex.find (participant.order_index.get());
        const auto* referred = found != referredByOrderIndex.end() ? &found->second : nullptr;

        importStudios (fresh, participant);
        auto unused = studios.getChild (studios.getNumChildren() - 1).getChildWithName (RIN_Unused_Sessions);

        for (const auto& role : participant.getRoles())
        {
            if (referred != nullptr && referred->contains (role.detail.get()))
                continue;

            juce::ValueTree kept (Role);
            kept.setProperty (category, role.category.get(), nullptr);
            kept.setProperty (detail, role.detail.get(), nullptr);
            unused.appendChild (kept, nullptr);
        }
    }

    importStudios (fresh, zarn::Participant());

    for (int i = 0; i < participants.size(); ++i)
    {
        if (kinds[(size_t) i] != Kind::person)
            continue;

        const auto& participant = participants.getReference (i);
        auto credit = CreditTree::createCredit();
        credit.setProperty (creditUUID, CreditTree::makeIdentifier(), nullptr);
        credit.setProperty (isUnion, participant.is_union_member.get(), nullptr);

        readFields (partyTexts, participant, credit);

        credit.setProperty (linked_to_cloud_profile, participant.linked_to_cloud_profile.get(), nullptr);

        auto emailTree = credit.getChildWithName (EmailComponent);
        emailTree.setProperty (name, participant.name.get(), nullptr);
        emailTree.setProperty (email, participant.email.get(), nullptr);

        auto roles = credit.getChildWithName (RolesComponent);
        roles.setProperty (nameToAppear, participant.name.get(), nullptr);
        roles.setProperty (nameLegal, participant.legal_name.get(), nullptr);
        roles.setProperty (isFeatureArtist, participant.is_featured.get(), nullptr);
        roles.setProperty (currentSessionType, SessionTypeKey::importedRoles, nullptr);

        auto unionInfo = credit.getChildWithName (UnionInfo);
        unionInfo.setProperty (ssn, participant.ssn.get(), nullptr);
        unionInfo.setProperty (address, participant.address1.get(), nullptr);
        unionInfo.setProperty (city, participant.city.get(), nullptr);
        unionInfo.setProperty (state, participant.state.get(), nullptr);
        unionInfo.setProperty (postal, participant.post_code.get(), nullptr);
        unionInfo.setProperty (country, participant.country.get(), nullptr);

        for (const auto& role : participant.getRoles())
        {
            const auto studio = studios.getChildWithProperty (studioName, role.studioRef.name.get());
            const auto identifier = studio.isValid() ? text (studio, studioId) : juce::String();
            const juce::Identifier sessionKey (SessionTypeKey::encode (role.studioRef.role.get()));

            auto group = roles.getChildWithProperty (studioId, identifier);

            if (! group.isValid())
            {
                group = juce::ValueTree (StudioRolesComponent);
                group.setProperty (studioId, identifier, nullptr);
                group.setProperty (studioRolesIsReadyToLoad, false, nullptr);
                group.setProperty (studioRolesIsBeingModified, false, nullptr);
                group.appendChild (juce::ValueTree (RolesList), nullptr);
                roles.appendChild (group, nullptr);
            }

            auto list = group.getChildWithName (RolesList);
            auto session = list.getChildWithName (sessionKey);

            if (! session.isValid())
            {
                session = juce::ValueTree (sessionKey);
                list.appendChild (session, nullptr);
            }

            session.setProperty (roleKey (session.getNumProperties()), role.detail.get(), nullptr);
        }

        auto songwriter = credit.getChildWithName (SongWriterComponent);
        songwriter.setProperty (dateOfBirth, participant.birth_date.get(), nullptr);
        int index = 0;

        for (const auto& reference : participant.getPublisherRefs())
        {
            juce::ValueTree publisher (publisherChild (index++));
            publisher.setProperty (publisherName, reference.name.get(), nullptr);
            publisher.setProperty (pro, reference.role.get(), nullptr);
            publisher.setProperty (split, reference.split.get(), nullptr);
            songwriter.appendChild (publisher, nullptr);
        }

        credits.appendChild (credit, nullptr);
    }

    root.copyPropertiesAndChildrenFrom (fresh, nullptr);
    root.setProperty (StateIds::loadFromRINRefreshToggle, ! static_cast<bool> (root[StateIds::loadFromRINRefreshToggle]), nullptr);
}
