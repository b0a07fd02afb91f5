/*
 * Converts between the plug-in's state tree and a RIN document, in both directions. The export
 * fills the recording and appends studios, publishers and credits as participants; the order
 * indexes returned by the studio and publisher steps let credits and union sessions refer to them.
 * The import checks the size, sorts the participants by kind and builds a separate state,
 * organizations before people so that roles can find their studios, then moves it into the live
 * tree. Field tables shared by both directions pair most of the texts, and NotKept collects what
 * the import drops.
 */
#include "zarn_StateRinBridge.h"

#include "Credits/Model/zarn_SessionTypeKey.h"
#include "Credits/Model/zarn_CreditIds.h"
#include "Credits/Model/zarn_CreditTree.h"
#include "Credits/Model/zarn_StudioRoleSave.h"
#include "Processor/zarn_StateIds.h"
#include "Processor/zarn_StateTree.h"
#include "Processor/zarn_StateXml.h"

#include <zarn_cloud/zarn_cloud.h>

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace
{
using namespace CreditIds;

const juce::String studioCategory ("Studio");
const juce::String organizationCategory ("Organization");
const juce::String publishingCompany ("Publishing Company");

juce::String text (const juce::ValueTree& tree, const juce::Identifier& key)
{
    // An absent property or an invalid tree reads as an empty text. The export relies on this: a
    // missing group gives empty fields and needs no check of its own.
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

    // An unanswered question holds an empty text and passes through unchanged, so it is exported
    // as neither "Yes" nor "No".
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

// exportSong and importSong both walk this table, so one new row adds a field to both directions.
// It suits plain texts alone: fields that need a conversion, such as isUsingSamples or the
// recording date, are handled by name in those functions. The two sides may differ in spelling, as
// "hash_id" and hashid do.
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

// Used by both directions like the recording's table. The track and disc numbers are missing here
// because they belong to the ALBUMREF node around the album and not to the album.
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
    // Pointers to the identifiers, not copies: an address is valid whatever the order in which
    // global objects are constructed, while a copy made during static initialisation could be
    // taken from an identifier not yet built.
    const juce::Identifier* stateKey;
    juce::CachedValue<juce::String> zarn::Participant::*field;
    const juce::Identifier* partyKey; // the field's key in the participant's tree
};

// Fields of every party record, credits included.
const PartyPair partyTexts[] = {
    { &notes, &zarn::Participant::notes, &zarn::IDs::notes },
    { &other_aliases, &zarn::Participant::other_aliases, &zarn::IDs::other_aliases },
    { &ipn, &zarn::Participant::ipn, &zarn::IDs::ipn },
    { &isni, &zarn::Participant::isni, &zarn::IDs::isni },
    { &address2, &zarn::Participant::address2, &zarn::IDs::address2 },
    { &phone, &zarn::Participant::phone, &zarn::IDs::phone },
    { &ipi_cae, &zarn::Participant::ipi_cae, &zarn::IDs::ipi_cae },
    { &manager, &zarn::Participant::manager, &zarn::IDs::manager },
    { &attorney, &zarn::Participant::attorney, &zarn::IDs::attorney },
    { &apple_artist_id, &zarn::Participant::apple_artist_id, &zarn::IDs::apple_artist_id },
    { &cloud_profile_type, &zarn::Participant::cloud_profile_type, &zarn::IDs::cloud_profile_type },
    { &hashid, &zarn::Participant::hashid, &zarn::IDs::hashid },
    { &reference_id, &zarn::Participant::reference_id, &zarn::IDs::reference_id },
};

// Fields that studio and publisher records keep under their own names; a credit keeps them in
// its children.
const PartyPair organizationTexts[] = {
    { &legal_name, &zarn::Participant::legal_name, &zarn::IDs::legal_name },
    { &is_featured, &zarn::Participant::is_featured, &zarn::IDs::is_featured },
    { &address1, &zarn::Participant::address1, &zarn::IDs::address1 },
    { &city, &zarn::Participant::city, &zarn::IDs::city },
    { &state, &zarn::Participant::state, &zarn::IDs::state },
    { &postal_code, &zarn::Participant::post_code, &zarn::IDs::post_code },
    { &email, &zarn::Participant::email, &zarn::IDs::email },
    { &birth_date, &zarn::Participant::birth_date, &zarn::IDs::birth_date },
    { &ssn, &zarn::Participant::ssn, &zarn::IDs::ssn },
};

// The array size is deduced, so both tables share this function. A property missing from the
// record writes an empty text over the participant's field.
template <size_t size>
void writeFields (const PartyPair (&pairs)[size], const juce::ValueTree& record, zarn::Participant& participant)
{
    for (const auto& pair : pairs)
        participant.*pair.field = text (record, *pair.stateKey);
}

// Reads the participant's tree as it is: a view of it (zarn::Participant) costs a listener a field.
template <size_t size>
void readFields (const PartyPair (&pairs)[size], const juce::ValueTree& party, juce::ValueTree& record)
{
    // The undo manager is null here and in the rest of the import: these records belong to a tree
    // still being built, and none of the steps can be undone one by one.
    for (const auto& pair : pairs)
        record.setProperty (*pair.stateKey, text (party, *pair.partyKey), nullptr);
}

// The organization fields both ways; the country's key differs between studios and publishers.
void writeOrganization (const juce::ValueTree& record, const juce::Identifier& nameKey, const juce::Identifier& countryKey,
                        zarn::Participant& participant)
{
    // Studios pass studioName and countryOfStudio, publishers pass name and country. The remaining
    // keys are the same for both kinds of record and come from the two tables.
    participant.name = text (record, nameKey);
    participant.country = text (record, countryKey);

    writeFields (organizationTexts, record, participant);
    writeFields (partyTexts, record, participant);

    participant.is_union_member = truth (record, is_union_member);
    participant.linked_to_cloud_profile = truth (record, linked_to_cloud_profile);
}

void readOrganization (const juce::ValueTree& party, const juce::Identifier& countryKey, juce::ValueTree& record)
{
    // The name is not read here: the callers give it to createStudio or createPublisher before
    // they fill the record with this function.
    record.setProperty (countryKey, text (party, zarn::IDs::country), nullptr);

    readFields (organizationTexts, party, record);
    readFields (partyTexts, party, record);

    record.setProperty (linked_to_cloud_profile, truth (party, zarn::IDs::linked_to_cloud_profile), nullptr);
    record.setProperty (is_union_member, truth (party, zarn::IDs::is_union_member), nullptr);
}

// A studio record made from the participant's tree, appended to the StudioGroup of the target.
juce::ValueTree appendStudio (juce::ValueTree& target, const juce::ValueTree& party)
{
    // A target without a StudioGroup gives an invalid tree and is left unchanged.
    auto group = target.getChildWithName (StateIds::StudioGroup);

    if (! group.isValid())
        return {};

    auto studio = CreditTree::createStudio (text (party, zarn::IDs::name), text (party, zarn::IDs::country));
    // The record is filled before it is appended, so a listener on the group sees a complete
    // studio. The returned tree is a handle to the same data, through which importStudio goes on
    // to add the unused session types.
    readOrganization (party, countryOfStudio, studio);
    group.appendChild (studio, nullptr);
    return studio;
}

juce::String nextOrderIndex (const zarn::Rin& document)
{
    // The index is the number of participants already in the document, so the third one gets "2".
    // Read it directly before addParticipant: with another participant added in between, two would
    // share an index and references would point to the wrong one.
    return juce::String (document.participantList.tree.getNumChildren());
}

const juce::Identifier orderIndexKey ("order_index");
const juce::Identifier sessionStudio ("sessionStudio");
const juce::Identifier sessionStartTime ("sessionStartTime");
const juce::Identifier sessionEndTime ("sessionEndTime");

struct TextHash
{
    // The hash just picks the bucket. The containers then compare the strings themselves, so two
    // names with equal hashes remain separate entries.
    size_t operator() (const juce::String& text) const noexcept { return (size_t) text.hash(); }
};

template <typename Value>
using TextMap = std::unordered_map<juce::String, Value, TextHash>;
using TextSet = std::unordered_set<juce::String, TextHash>;

//==============================================================================
// The times of the sessions pages ("10:00 AM") on the recording's day.

struct Day
{
    // A calendar date with months counted from 1, free of any time zone.
    int year, month, day;
};

std::optional<Day> dayOf (const juce::String& date)
{
    // Takes "2024-03-15" and also "2024-3-15". An empty text, a year that is not four characters
    // long or a date with a time attached gives no day; the export then falls back to today, and
    // the import treats no session as being on the recording's day.
    const auto parts = juce::StringArray::fromTokens (date.trim(), "-", "");

    if (parts.size() != 3 || parts[0].length() != 4)
        return std::nullopt;

    for (const auto& part : parts)
        if (part.isEmpty() || part.length() > 4 || ! part.containsOnly ("0123456789"))
            return std::nullopt;

    const Day day { parts[0].getIntValue(), parts[1].getIntValue(), parts[2].getIntValue() };

    if (day.month < 1 || day.month > 12 || day.day < 1 || day.day > 31)
        return std::nullopt;

    return day;
}

Day dayOf (juce::Time time)
{
    // juce::Time counts months from 0, hence the added one.
    return { time.getYear(), time.getMonth() + 1, time.getDayOfMonth() };
}

Day dayOf (const zarn::WallClockTime& time)
{
    // WallClockTime counts months as Day does, so its month needs no shift.
    return { time.getYear(), time.getMonth(), time.getDay() };
}

// Minutes after midnight of "h:mm AM" or "h:mm PM".
std::optional<int> minutesOfDay (const juce::String& text)
{
    const auto trimmed = text.trim();
    // The half of the day is required, in either case and with or without a space before it, so
    // "10:00am" is read and "14:00" is not.
    const auto half = trimmed.getLastCharacters (2).toUpperCase();

    if (half != "AM" && half != "PM")
        return std::nullopt;

    const auto clock = trimmed.dropLastCharacters (2).trim();
    const auto hours = clock.upToFirstOccurrenceOf (":", false, false);
    const auto minutes = clock.fromFirstOccurrenceOf (":", false, false);

    // Hours may have one or two digits but minutes need two: "9:05 AM" is read and "9:5 AM" is
    // refused.
    if (hours.isEmpty() || hours.length() > 2 || minutes.length() != 2 || ! hours.containsOnly ("0123456789")
        || ! minutes.containsOnly ("0123456789"))
        return std::nullopt;

    const auto hour = hours.getIntValue();
    const auto minute = minutes.getIntValue();

    if (hour < 1 || hour > 12 || minute > 59)
        return std::nullopt;

    // The remainder turns hour 12 into 0 before the afternoon's twelve hours are added. "12:05 AM"
    // gives 5, "12:30 PM" gives 12 * 60 + 30 = 750 and "1:05 PM" gives 13 * 60 + 5 = 785.
    return ((hour % 12) + (half == "PM" ? 12 : 0)) * 60 + minute;
}

juce::String timeOfDayText (const zarn::WallClockTime& time)
{
    // A time that was never set becomes an empty text, which minutesOfDay refuses on the next
    // export, so it comes back as a null time.
    if (time.isNull())
        return {};

    const auto hour = time.getHours();
    // The reverse of minutesOfDay: hour 0 is written as 12 AM, hour 12 as 12 PM and 13:05 as "1:05
    // PM".
    return juce::String (hour % 12 == 0 ? 12 : hour % 12) + ":" + juce::String (time.getMinutes()).paddedLeft ('0', 2)
        + (hour < 12 ? " AM" : " PM");
}

zarn::WallClockTime timeOn (const Day& day, const juce::String& text)
{
    const auto minutes = minutesOfDay (text);
    // 785 minutes are split into hour 13 and minute 5. A text that can't be read gives a null time
    // and not midnight.
    return minutes.has_value() ? zarn::WallClockTime (day.year, day.month, day.day, *minutes / 60, *minutes % 60) : zarn::WallClockTime();
}

//==============================================================================
// The export's steps, each writing one group of the state into the document.

// The song: its title and artist, the song information with the album, and the lyrics.
void exportSong (const juce::ValueTree& root, zarn::Recording& recording)
{
    const auto credits = root.getChildWithName (StateIds::CreditGroup);
    const auto songInfo = root.getChildWithName (StateIds::EditSongInfoGroup);
    const auto lyrics = root.getChildWithName (StateIds::LyricsGroup);

    recording.artist_name = text (credits, StateIds::artist);
    recording.title = text (credits, StateIds::song);
    recording.version = text (songInfo, "recordingVersion");
    recording.genre = text (songInfo, "recordingGenre");
    recording.contains_samples = yesNo (songInfo, "isUsingSamples");
    recording.record_label = text (songInfo, "recordLabelName");

    // An empty isLabel means that the question was not answered. is_indie is then left untouched,
    // because writing it would turn "unknown" into a definite answer; truth() alone reads an
    // absent value as false.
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

    // The album sits two levels down, inside the reference that carries its track and disc
    // numbers. If either node is absent, the fields are written as empty texts.
    const auto albumRef = songInfo.getChildWithName (StateIds::ALBUMREF);
    const auto album = albumRef.getChildWithName (StateIds::ALBUM);
    recording.albumRef.track_number = text (albumRef, "track_number");
    recording.albumRef.disc_number = text (albumRef, "disk_number");

    for (const auto& pair : albumTexts)
        recording.albumRef.album.*pair.field = text (album, pair.stateKey);
}

// The session types a studio is written with: those its roles name and those kept unused, in
// order, and whether a role names none.
struct SessionTypes
{
    void add (const juce::String& type)
    {
        // An empty type is only remembered as a flag, because whether it needs a session of its
        // own depends on what else the studio has. The set filters out duplicates while the array
        // keeps the order of first use.
        if (type.isEmpty())
            untyped = true;
        else if (seen.insert (type).second)
            types.add (type);
    }

    juce::StringArray types;
    TextSet seen;
    bool untyped = false;
};

// A studio record as written: its name and order index.
struct WrittenStudio
{
    juce::String name, orderIndex;
};

void addPublisherParticipant (zarn::Rin& document, const juce::ValueTree& record, const juce::String& rightsOrganization)
{
    zarn::Participant publisher;
    writeOrganization (record, name, country, publisher);
    publisher.rights_organization = rightsOrganization;
    // addParticipant below is skipped for a publisher without a name, so this index then stays
    // free and goes to the next participant.
    publisher.order_index = nextOrderIndex (document);
    // This role is what kindOf looks for on import; without it the publisher would read back as a
    // person.
    zarn::Role role (organizationCategory, publishingCompany);
    publisher.roleList.add (role);

    if (publisher.name.get().isNotEmpty())
        document.addParticipant (publisher);
}

// Every studio that a role or a union session names, or that has session types, by studioId.
// A studio that only roles without a session type name gets one session of no type, so that it
// reads back as a studio; a studio of no session at all can't be told from a person and is left out.
TextMap<WrittenStudio> exportStudios (const juce::ValueTree& studios, const juce::ValueTree& credits, const juce::ValueTree& songInfo,
                                      zarn::Rin& document)
{
    // Sessions pages refer to a studio by its name and roles refer to it by studioId, so the two
    // kinds of reference are gathered separately.
    TextSet unionStudioNames;

    for (const auto& row : songInfo.getChildWithName (StateIds::SessionComponent))
        unionStudioNames.insert (text (row, sessionStudio));

    TextMap<SessionTypes> typesById;

    for (const auto& credit : credits)
        for (const auto& group : credit.getChildWithName (RolesComponent))
        {
            // A group without session nodes still makes an entry here, but an empty one, which
            // does not by itself cause the studio to be written.
            auto& types = typesById[text (group, studioId)];

            for (const auto& session : group.getChildWithName (RolesList))
                types.add (SessionTypeKey::decode (session.getType().toString()));
        }

    TextMap<WrittenStudio> written;

    for (const auto& studio : studios)
    {
        const auto studioNameText = text (studio, studioName);

        if (studioNameText.isEmpty())
            continue;

        const auto identifier = text (studio, studioId);
        // A copy, so the unused types added below do not alter the map that was gathered from the
        // credits.
        auto types = typesById[identifier];

        // The import keeps types that no role refers to in this child. Adding them after the types
        // in use writes them back, and a type found in both places appears once.
        for (const auto& unused : studio.getChildWithName (RIN_Unused_Sessions))
            types.add (text (unused, detail));

        if (unionStudioNames.count (studioNameText) > 0)
            types.untyped = true;

        if (types.types.isEmpty() && ! types.untyped)
            continue;

        // The empty type is written just when there is no other. A studio with "Mixing" roles and
        // some untyped ones gets the single role "Mixing", while a studio with untyped roles alone
        // gets one role without a detail.
        if (types.types.isEmpty())
            types.types.add ({});

        zarn::Participant participant;
        writeOrganization (studio, studioName, countryOfStudio, participant);
        participant.order_index = nextOrderIndex (document);

        for (const auto& type : types.types)
        {
            zarn::Role role (studioCategory, type);
            participant.roleList.add (role);
        }

        // Keyed by the state's studioId so that credits can translate their reference into the
        // name and index used in the document. A studio that was skipped above has no entry.
        written.emplace (identifier, WrittenStudio { studioNameText, participant.order_index.get() });
        document.addParticipant (participant);
    }

    return written;
}

void exportCredit (const juce::ValueTree& credit, const TextMap<WrittenStudio>& studios, const TextMap<juce::String>& publisherOrderIndexes,
                   zarn::Rin& document)
{
    // A credit keeps its details in several children: names and roles in one, address and tax
    // details in another, the birth date with the songwriter. An absent child is an invalid tree
    // and yields empty texts.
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

    // Covers just the fields stored on the credit itself. The fields of organizationTexts come
    // from the children read above, because a credit uses other keys for them, such as postal for
    // the post code.
    writeFields (partyTexts, credit, participant);

    participant.linked_to_cloud_profile = truth (credit, linked_to_cloud_profile);

    for (const auto& group : roles)
    {
        // Looked up once for the group, as all sessions in it belong to the same studio. If that
        // studio was not written, the roles below are exported with their detail and no studio
        // reference.
        const auto studio = studios.find (text (group, studioId));

        for (const auto& session : group.getChildWithName (RolesList))
        {
            const auto sessionType = SessionTypeKey::decode (session.getType().toString());

            for (const auto& roleName : StudioRoleSave::readRoles (session))
            {
                zarn::Role role;
                role.detail = roleName;

                if (studio != studios.end())
                {
                    role.studioRef.name = studio->second.name;
                    role.studioRef.order_index = studio->second.orderIndex;
                    // The same text as the session type in the studio's own role list. On import
                    // this match tells which types of the studio are in use and which ones have to
                    // be kept as unused.
                    role.studioRef.role = sessionType;
                }

                participant.roleList.add (role);
            }
        }
    }

    for (const auto& reference : songwriter)
    {
        const auto publisherNameText = text (reference, publisherName);
        const auto publisher = publisherOrderIndexes.find (publisherNameText);

        // A reference to a publisher that has no named record is left out, since there is no
        // participant in the document for it to point to.
        if (publisher == publisherOrderIndexes.end())
            continue;

        // The split may be stored as a number or as a text; splitText gives both a plain decimal
        // form.
        zarn::PublisherRef publisherRef (publisher->second, publisherNameText, StateRinBridge::splitText (reference[split]));
        publisherRef.role = text (reference, pro);
        participant.publisherRefList.add (publisherRef);
    }

    // Taken at the very end, next to the call that adds the participant, so that the index equals
    // the participant's position in the list.
    participant.order_index = nextOrderIndex (document);
    document.addParticipant (participant);
}

// The publisher records, each with the first rights organisation a songwriter gives it; returns
// the order indexes of the named ones by name.
TextMap<juce::String> exportPublishers (const juce::ValueTree& publishers, const juce::ValueTree& credits, zarn::Rin& document)
{
    TextMap<juce::String> rightsOrganizations;

    for (const auto& credit : credits)
        for (const auto& reference : credit.getChildWithName (SongWriterComponent))
            if (const auto organization = text (reference, pro); organization.isNotEmpty())
                rightsOrganizations.emplace (text (reference, publisherName), organization);

    TextMap<juce::String> publisherOrderIndexes;

    for (const auto& publisher : publishers)
    {
        const auto publisherNameText = text (publisher, name);
        const auto organization = rightsOrganizations.find (publisherNameText);
        // Read before the publisher is added, so it is the same index that addPublisherParticipant
        // works out for it. For two publishers of one name the first index is kept, and
        // songwriters refer to that one.
        const auto orderIndex = nextOrderIndex (document);
        addPublisherParticipant (document, publisher, organization != rightsOrganizations.end() ? organization->second : juce::String());

        if (publisherNameText.isNotEmpty())
            publisherOrderIndexes.emplace (publisherNameText, orderIndex);
    }

    return publisherOrderIndexes;
}

// The rows of the sessions pages as union sessions on the day of recording (today when the
// recording has no date); an end before its start is on the next day.
void exportUnionSessions (const juce::ValueTree& songInfo, const juce::ValueTree& studios, const TextMap<WrittenStudio>& writtenStudios,
                          zarn::Recording& recording)
{
    // Rows know their studio by name alone. Walking the studios in the state's order makes the
    // first of several with the same name the one that is used.
    TextMap<juce::String> studioOrderIndexByName;

    for (const auto& studio : studios)
        if (const auto found = writtenStudios.find (text (studio, studioId)); found != writtenStudios.end())
            studioOrderIndexByName.emplace (found->second.name, found->second.orderIndex);

    const auto day = dayOf (text (songInfo, "dateOfRecording")).value_or (dayOf (juce::Time::getCurrentTime()));

    for (const auto& row : songInfo.getChildWithName (StateIds::SessionComponent))
    {
        zarn::UnionSession session;
        const auto studio = studioOrderIndexByName.find (text (row, sessionStudio));

        // The index is limited before the cast because it is wider than the int that the session
        // stores. The import takes a negative value as no studio.
        if (studio != studioOrderIndexByName.end())
            session.studio = (int) juce::jlimit<juce::int64> (-1, std::numeric_limits<int>::max(), zarn::Participant::orderIndexValue (studio->second));

        session.startTime = timeOn (day, text (row, sessionStartTime));
        session.endTime = timeOn (day, text (row, sessionEndTime));

        // A session from 10:00 PM to 2:00 AM ends on the following day. Equal times count as a
        // full day because the comparison includes equality. With either time missing, nothing is
        // moved.
        if (! session.startTime.isNull() && ! session.endTime.isNull() && session.endTime <= session.startTime)
            session.endTime = session.endTime.plusDays (1);

        recording.unionSessions.add (session);
    }
}

//==============================================================================
// Kinds of what a document holds that the state has no place for, each named once.
struct NotKept
{
    void note (bool condition, const char* line)
    {
        // Called once per record with a fixed line, so a thousand records with the same loss give
        // one line. ImportNotice finds the kind of a loss by words inside these lines; keep its
        // table in step when rewording one.
        if (condition)
            lines.addIfNotAlreadyThere (line);
    }

    juce::StringArray lines;
};

//==============================================================================
// The import's steps, each filling one group of the new state from the document.

// A fresh project's state that keeps the root's screen and sign-in, not yet sent.
juce::ValueTree freshState (const juce::ValueTree& root)
{
    // Starting from the default state means that a group the document says nothing about is
    // emptied and does not keep the old project's data.
    auto fresh = StateTree::createDefault();
    fresh.setProperty (StateIds::currentComponent, root[StateIds::currentComponent], nullptr);
    fresh.setProperty (StateIds::isLoggedIn, root[StateIds::isLoggedIn], nullptr);
    fresh.setProperty (StateIds::hasBeenSent, false, nullptr);
    fresh.setProperty (StateIds::updatedSinceLastSend, true, nullptr);
    fresh.setProperty (StateIds::loadFromRINRefreshToggle, 0, nullptr);
    return fresh;
}

// The song: its title and artist, the song information with the album, and the lyrics.
void importSong (const zarn::Rin& document, juce::ValueTree& fresh, NotKept& notKept)
{
    const auto& recording = document.recording;
    const auto& album = recording.albumRef.album;

    auto credits = fresh.getChildWithName (StateIds::CreditGroup);
    credits.setProperty (StateIds::song, recording.title.get(), nullptr);
    credits.setProperty (StateIds::artist, recording.artist_name.get(), nullptr);

    auto songInfo = fresh.getChildWithName (StateIds::EditSongInfoGroup);
    songInfo.removeProperty ("primary_image", nullptr);
    notKept.note (recording.primary_image.get().isNotEmpty(), "The recording's image is not kept");

    // "Yes" and "No" are the answers; anything else leaves the question unanswered.
    const auto samples = recording.contains_samples.get();
    songInfo.setProperty ("isUsingSamples", samples == "Yes" ? juce::var (true) : samples == "No" ? juce::var (false)
                                                                                                  : juce::var (juce::String()),
                          nullptr);
    songInfo.setProperty ("recordingGenre", recording.genre.get(), nullptr);
    // created_at is preferred and recording_date is the fallback. Documents exported here carry
    // the same date in both, while one from another program may have filled just the second.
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
    // Stored as the text "Yes" or "No" and not as a boolean; yesNo passes such a text through
    // unchanged on the next export.
    lyrics.setProperty (StateIds::isExplicit, recording.is_explicit.get(), nullptr);

    notKept.note (document.equipmentList.tree.getNumChildren() > 0, "Equipment is not kept");
}

// The record label: whether there is one, its name, and whether the service knows it.
void importLabel (const zarn::Recording& recording, juce::ValueTree& fresh)
{
    auto songInfo = fresh.getChildWithName (StateIds::EditSongInfoGroup);
    // Three outcomes: an independent recording gives false even if a label is named, a label name
    // without that flag gives true, and neither gives an empty value. exportSong reads the empty
    // value as an unanswered question and leaves is_indie alone.
    const auto isLabel = recording.is_indie.get() ? juce::var (false) : recording.record_label.get().isNotEmpty() ? juce::var (true)
                                                                                                                  : juce::var();
    songInfo.setProperty ("isLabel", isLabel, nullptr);
    songInfo.setProperty ("recordLabelName", recording.record_label.get(), nullptr);
    // The check of the label runs only when there is one, as the empty value and false both stop
    // the expression at its first half.
    songInfo.setProperty (StateIds::hasUnregisteredRecordLabel, (bool) isLabel && zarn::CloudJson::hasUnregisteredRecordLabel (recording), nullptr);
}

// The document's participants, sorted in one walk of its party list for the steps that follow.
struct Parties
{
    // The kind of a participant: its first role that names a studio or a publishing company.
    enum class Kind
    {
        person,
        studio,
        publisher
    };

    struct Organization
    {
        // The tree is a handle to the participant's data inside the document, so sorting copies no
        // fields.
        Kind kind;
        juce::ValueTree tree;
    };

    // Studios and publishers in file order, and the people.
    std::vector<Organization> organizations;
    std::vector<juce::ValueTree> people;

    // The session types that roles name, by the order index of the studio they name.
    TextMap<TextSet> referredByOrderIndex;

    // The names of the participants with a studio role, by the value of their order index.
    TextMap<juce::String> studioNames;
};

Parties::Kind kindOf (const juce::ValueTree& roleList)
{
    // The first role that decides wins: a studio role followed by a publishing company role makes
    // a studio, and the reverse makes a publisher. Studios are known by the role's category and
    // publishers by its detail. A participant without roles is a person.
    for (const auto& role : roleList)
    {
        if (text (role, zarn::IDs::category) == studioCategory)
            return Parties::Kind::studio;

        if (text (role, zarn::IDs::detail) == publishingCompany)
            return Parties::Kind::publisher;
    }

    return Parties::Kind::person;
}

Parties sortParties (const juce::ValueTree& participants)
{
    Parties parties;

    for (const auto& participant : participants)
    {
        const auto roleList = participant.getChildWithName (zarn::IDs::ROLE_LIST);
        const auto kind = kindOf (roleList);

        if (kind == Parties::Kind::person)
            parties.people.push_back (participant);
        else
            parties.organizations.push_back ({ kind, participant });

        // A person has no studio role, since its first would have made it a studio.
        if (kind == Parties::Kind::studio || (kind == Parties::Kind::publisher && zarn::Participant::isStudioRoleList (roleList)))
            parties.studioNames.emplace (juce::String (zarn::Participant::orderIndexValue (text (participant, zarn::IDs::order_index))),
                                         text (participant, zarn::IDs::name));

        for (const auto& role : roleList)
        {
            // The roles of all participants are walked, not just those of people. This has to be
            // complete before importStudio runs, since a person who refers to a studio may come
            // after it in the file.
            const auto studioRef = role.getChildWithName (zarn::IDs::STUDIO_REF);
            parties.referredByOrderIndex[text (studioRef, zarn::IDs::order_index)].insert (text (studioRef, zarn::IDs::role));
        }
    }

    return parties;
}

// The studios made, by order index and (the first of each) by name; the publishers' rights
// organisations by name.
struct Organizations
{
    // All three maps are filled with emplace, so for a repeated index or name the first record in
    // the file is the one found later.
    TextMap<juce::ValueTree> studioByOrderIndex, studioByName;
    TextMap<juce::String> publisherOrganizations;
};

// A publisher record; the publisher's rights organisation goes to the songwriters naming it.
void importPublisher (const juce::ValueTree& party, juce::ValueTree& fresh, Organizations& made, NotKept& notKept)
{
    auto publisher = CreditTree::createPublisher (text (party, zarn::IDs::name));
    readOrganization (party, country, publisher);
    // Appended under its own name even when an earlier publisher has the same one; just the map of
    // rights organisations below is limited to the first.
    fresh.getChildWithName (StateIds::PublisherGroup).appendChild (publisher, nullptr);
    made.publisherOrganizations.emplace (text (party, zarn::IDs::name), text (party, zarn::IDs::rights_organization));

    for (const auto& role : party.getChildWithName (zarn::IDs::ROLE_LIST))
        notKept.note (text (role, zarn::IDs::detail) != publishingCompany, "Roles of a publisher besides its own are not kept");
}

// A studio record. Session types of the studio that no role refers to stay with the studio, so
// that the export writes them back: all of them for a studio nobody worked at.
void importStudio (const juce::ValueTree& party, const Parties& parties, juce::ValueTree& fresh, Organizations& made, NotKept& notKept)
{
    const auto orderIndex = text (party, zarn::IDs::order_index);
    const auto found = parties.referredByOrderIndex.find (orderIndex);
    // Null when no role refers to this index, in which case each session type of the studio is
    // kept as unused.
    const auto* referred = found != parties.referredByOrderIndex.end() ? &found->second : nullptr;

    auto studio = appendStudio (fresh, party);
    auto unused = studio.getChildWithName (RIN_Unused_Sessions);
    made.studioByOrderIndex.emplace (orderIndex, studio);
    made.studioByName.emplace (text (party, zarn::IDs::name), studio);
    notKept.note (text (party, zarn::IDs::rights_organization).isNotEmpty(), "Rights societies of studios are not kept");

    for (const auto& role : party.getChildWithName (zarn::IDs::ROLE_LIST))
    {
        const auto roleCategory = text (role, zarn::IDs::category);
        const auto roleDetail = text (role, zarn::IDs::detail);

        // Tested before the check for references, because the detail of a role from another
        // category is not a session type.
        if (roleCategory != studioCategory)
        {
            notKept.note (true, "Roles of a studio besides its sessions are not kept");
            continue;
        }

        // A type in use is not stored again: it lives on as session nodes in the credits, from
        // which exportStudios collects it. If a studio lists "Mixing" and "Mastering" and roles
        // name just "Mixing", then "Mastering" alone is kept here, and the export writes both.
        if (referred != nullptr && referred->count (roleDetail) > 0)
            continue;

        juce::ValueTree kept (Role);
        kept.setProperty (category, roleCategory, nullptr);
        kept.setProperty (detail, roleDetail, nullptr);
        unused.appendChild (kept, nullptr);
    }
}

// A credit's roles by studio and then by session type, each in the order they first come.
struct StudioRoles
{
    struct Session
    {
        juce::String key;
        juce::StringArray roles;
    };

    struct Group
    {
        juce::String identifier;
        std::vector<Session> sessions;
        // The place of a session in the vector by its key, which saves a search through the
        // sessions for each role.
        TextMap<size_t> sessionIndexes;
    };

    void add (const juce::String& identifier, const juce::String& sessionKey, const juce::String& role)
    {
        // The size before the insertion is the index the new group is about to take, so push_back
        // must follow at once for a new entry. Adding roles for studios A, B and A again gives the
        // groups A and B, with the third role joining the first in A.
        const auto [groupEntry, newGroup] = groupIndexes.try_emplace (identifier, groups.size());

        if (newGroup)
            groups.push_back ({ identifier, {}, {} });

        // The reference is taken after push_back, which may move the vector's elements. The maps
        // hold indexes and not pointers for the same reason.
        auto& group = groups[groupEntry->second];
        const auto [sessionEntry, newSession] = group.sessionIndexes.try_emplace (sessionKey, group.sessions.size());

        if (newSession)
            group.sessions.push_back ({ sessionKey, {} });

        group.sessions[sessionEntry->second].roles.add (role);
    }

    std::vector<Group> groups;
    TextMap<size_t> groupIndexes;
};

// The studio a role names: the one of the order index it gives, else the first of its name.
juce::ValueTree studioOfRole (const juce::ValueTree& studioRef, const Organizations& made, NotKept& notKept)
{
    const auto refName = text (studioRef, zarn::IDs::name);

    // A role without a studio name is an ordinary case and not a loss, so nothing is noted for it.
    if (refName.isEmpty())
        return {};

    juce::ValueTree studio;

    // The index counts only if the studio found there has the name the role gives. If a role says
    // index 2 and "Room B" but studio 2 is "Room A", the search falls back to the first studio
    // called "Room B".
    if (const auto byIndex = made.studioByOrderIndex.find (text (studioRef, zarn::IDs::order_index));
        byIndex != made.studioByOrderIndex.end() && text (byIndex->second, studioName) == refName)
        studio = byIndex->second;
    else if (const auto byName = made.studioByName.find (refName); byName != made.studioByName.end())
        studio = byName->second;

    notKept.note (! studio.isValid(), "The studio of a role is not kept when the file describes no studio of its name");
    return studio;
}

// The credit's roles as the credit pages keep them: a group per studio, a node per session type.
void importRoles (const juce::ValueTree& roleList, const Organizations& made, juce::ValueTree roles, NotKept& notKept)
{
    StudioRoles sorted;

    for (const auto& role : roleList)
    {
        const auto studioRef = role.getChildWithName (zarn::IDs::STUDIO_REF);
        const auto studio = studioOfRole (studioRef, made, notKept);
        // Roles without a known studio share the group with an empty identifier. Their session
        // type is still encoded into the key, so they remain apart by type within that group.
        sorted.add (studio.isValid() ? text (studio, studioId) : juce::String(), SessionTypeKey::encode (text (studioRef, zarn::IDs::role)),
                    text (role, zarn::IDs::detail));
    }

    for (const auto& group : sorted.groups)
    {
        juce::ValueTree groupTree (StudioRolesComponent);
        groupTree.setProperty (studioId, group.identifier, nullptr);
        groupTree.setProperty (studioRolesIsReadyToLoad, false, nullptr);
        groupTree.setProperty (studioRolesIsBeingModified, false, nullptr);
        juce::ValueTree list (RolesList);

        for (const auto& session : group.sessions)
        {
            // The roles of a session become numbered properties of one node, from roleKey (0)
            // upwards in file order. The session's key becomes the node's type, which the export
            // decodes again, so it has to come from SessionTypeKey::encode.
            std::vector<std::pair<juce::Identifier, juce::String>> properties;
            properties.reserve ((size_t) session.roles.size());

            for (int k = 0; k < session.roles.size(); ++k)
                properties.emplace_back (roleKey (k), session.roles[k]);

            list.appendChild (StateXml::makeNode (session.key, properties), nullptr);
        }

        groupTree.appendChild (list, nullptr);
        roles.appendChild (groupTree, nullptr);
    }
}

// The songwriter's publishers, each with the rights organisation of its reference, else its record's.
void importSongwriter (const juce::ValueTree& party, const Organizations& made, TextSet& namedPublishers, juce::ValueTree songwriter)
{
    songwriter.setProperty (dateOfBirth, text (party, zarn::IDs::birth_date), nullptr);
    int index = 0;

    for (const auto& reference : party.getChildWithName (zarn::IDs::PUBLISHER_REF_LIST))
    {
        const auto publisherNameText = text (reference, zarn::IDs::name);
        auto organization = text (reference, zarn::IDs::role);

        // The organisation in the songwriter's own reference takes precedence. The one from the
        // publisher's record fills in just when the reference has none.
        if (const auto found = made.publisherOrganizations.find (publisherNameText); organization.isEmpty() && found != made.publisherOrganizations.end())
            organization = found->second;

        // Noted even if no record of that publisher exists. importCredits later compares these
        // names with the publishers' organisations to find those that ended up nowhere.
        namedPublishers.insert (publisherNameText);

        // The counter gives each publisher its own child name, in the order of the references.
        juce::ValueTree publisher (publisherChild (index++));
        publisher.setProperty (publisherName, publisherNameText, nullptr);
        publisher.setProperty (pro, organization, nullptr);
        publisher.setProperty (split, reference[zarn::IDs::split].toString(), nullptr);
        songwriter.appendChild (publisher, nullptr);
    }
}

// A credit of a person: its party fields, name, union details, roles and publishers.
juce::ValueTree importCredit (const juce::ValueTree& party, const Organizations& made, TextSet& namedPublishers, NotKept& notKept)
{
    const auto field = [&party] (const juce::Identifier& key) { return text (party, key); };
    auto credit = CreditTree::createCredit();
    // A fresh identifier for each imported credit, so importing the same file twice does not
    // repeat identifiers.
    credit.setProperty (creditUUID, CreditTree::makeIdentifier(), nullptr);
    credit.setProperty (isUnion, truth (party, zarn::IDs::is_union_member), nullptr);

    readFields (partyTexts, party, credit);

    credit.setProperty (linked_to_cloud_profile, truth (party, zarn::IDs::linked_to_cloud_profile), nullptr);

    notKept.note (field (zarn::IDs::rights_organization).isNotEmpty(), "Rights societies of people are not kept");
    notKept.note (field (zarn::IDs::participation_date).isNotEmpty() || field (zarn::IDs::country_of_performance).isNotEmpty(),
                  "Dates and countries of performance are not kept");
    // Only an explicit "No" is a loss; an empty field or "Yes" says nothing that the credit's
    // presence does not already say.
    notKept.note (field (zarn::IDs::is_credited) == "No", "Whether a participant is credited is not kept");

    auto emailTree = credit.getChildWithName (EmailComponent);
    // The name is stored here and again with the roles. The export takes it from nameToAppear in
    // the roles.
    emailTree.setProperty (name, field (zarn::IDs::name), nullptr);
    emailTree.setProperty (email, field (zarn::IDs::email), nullptr);

    auto roles = credit.getChildWithName (RolesComponent);
    roles.setProperty (nameToAppear, field (zarn::IDs::name), nullptr);
    roles.setProperty (nameLegal, field (zarn::IDs::legal_name), nullptr);
    roles.setProperty (isFeatureArtist, field (zarn::IDs::is_featured), nullptr);
    // The marker decodes to an empty session type, so the credit does not start with one of the
    // imported types selected.
    roles.setProperty (currentSessionType, SessionTypeKey::importedRoles, nullptr);

    auto unionInfo = credit.getChildWithName (UnionInfo);
    unionInfo.setProperty (ssn, field (zarn::IDs::ssn), nullptr);
    unionInfo.setProperty (address, field (zarn::IDs::address1), nullptr);
    unionInfo.setProperty (city, field (zarn::IDs::city), nullptr);
    unionInfo.setProperty (state, field (zarn::IDs::state), nullptr);
    unionInfo.setProperty (postal, field (zarn::IDs::post_code), nullptr);
    unionInfo.setProperty (country, field (zarn::IDs::country), nullptr);

    // The studios and publishers in made must be complete by now, because both calls look up their
    // references there.
    importRoles (party.getChildWithName (zarn::IDs::ROLE_LIST), made, roles, notKept);
    importSongwriter (party, made, namedPublishers, credit.getChildWithName (SongWriterComponent));
    return credit;
}

// The credits of the people, in file order.
void importCredits (const Parties& parties, const Organizations& made, juce::ValueTree& fresh, NotKept& notKept)
{
    auto credits = fresh.getChildWithName (StateIds::CreditGroup);
    TextSet namedPublishers;

    for (const auto& person : parties.people)
        credits.appendChild (importCredit (person, made, namedPublishers, notKept), nullptr);

    // Can only be judged after the last person, since any songwriter may name the publisher. An
    // organisation that was named has already been copied or overridden in importSongwriter.
    for (const auto& [publisherNameText, organization] : made.publisherOrganizations)
        notKept.note (organization.isNotEmpty() && namedPublishers.count (publisherNameText) == 0,
                      "Rights societies of publishers that no songwriter names are not kept");
}

// The document's union sessions as rows of the sessions pages: the studio's name and the times
// of day.
void importUnionSessions (const zarn::Recording& recording, const Parties& parties, juce::ValueTree& fresh, NotKept& notKept)
{
    auto list = fresh.getChildWithName (StateIds::EditSongInfoGroup).getChildWithName (StateIds::SessionComponent);
    const auto& studioNames = parties.studioNames;
    const auto recordingDate = recording.created_at.get().isNotEmpty() ? recording.created_at.get() : recording.recording_date.get();
    // The same choice of date as in importSong, so the sessions are compared with the date that
    // the state will show.
    const auto day = dayOf (recordingDate);
    int index = 0;

    for (const auto& session : recording.unionSessions)
    {
        juce::ValueTree row ("Session" + juce::String (index++));
        // The session holds a number, and sortParties stored the names under the text of the same
        // number. A negative or unknown index leaves the studio's name empty but keeps the row.
        const auto studio = session.studio >= 0 ? studioNames.find (juce::String (session.studio)) : studioNames.end();
        row.setProperty (sessionStudio, studio != studioNames.end() ? studio->second : juce::String(), nullptr);
        row.setProperty (sessionStartTime, timeOfDayText (session.startTime), nullptr);
        row.setProperty (sessionEndTime, timeOfDayText (session.endTime), nullptr);
        list.appendChild (row, nullptr);

        const auto start = dayOf (session.startTime);
        // The row holds times of day alone, and the export puts them on the recording's date, so
        // any other date would be lost. If the recording's date can't be read, every session with
        // a start time counts as being on another day.
        const auto onTheDay = day.has_value() && start.year == day->year && start.month == day->month && start.day == day->day;
        notKept.note (! session.startTime.isNull() && ! onTheDay, "Dates of union sessions other than the recording's date are not kept");
        notKept.note (session.sessionType.isNotEmpty(), "Session types of union sessions are not kept");
    }
}

// Files this much larger than any project of a plug-in are refused before the state is built.
static_assert (StateRinBridge::maxFileParties == 2 * StateRinBridge::maxImportedParticipants);
// Applies to roles and publisher references added together, over all participants.
constexpr int maxImportedRoles = 200000;
} // namespace

juce::String StateRinBridge::splitText (const juce::var& value)
{
    // A text that was typed in is passed on unchanged, so nothing the user wrote is rounded.
    if (! (value.isDouble() || value.isInt() || value.isInt64()))
        return value.toString();

    // Up to nine decimals, without trailing zeros or an exponent.
    auto result = juce::String ((double) value, 9);

    // 33.5 is first written as "33.500000000" and trimmed to "33.5"; 50 becomes "50." and then
    // "50". The test for a point protects whole numbers, which would otherwise lose their own
    // zeros, as in "100".
    if (result.containsChar ('.'))
        result = result.trimCharactersAtEnd ("0").trimCharactersAtEnd (".");

    return result;
}

zarn::Rin StateRinBridge::exportStateToRin (const juce::ValueTree& root)
{
    zarn::Rin document;
    const auto credits = root.getChildWithName (StateIds::CreditGroup);
    const auto songInfo = root.getChildWithName (StateIds::EditSongInfoGroup);
    const auto studios = root.getChildWithName (StateIds::StudioGroup);
    auto& recording = document.recording;

    // The participants go in this order: studios, publishers, credits.
    exportSong (root, recording);
    // Studios and publishers go before the credits because exportCredit needs their order indexes.
    // As an index is a position in the list, moving one of these steps renumbers the participants.
    const auto writtenStudios = exportStudios (studios, credits, songInfo, document);
    const auto publisherOrderIndexes = exportPublishers (root.getChildWithName (StateIds::PublisherGroup), credits, document);

    for (const auto& credit : credits)
        exportCredit (credit, writtenStudios, publisherOrderIndexes, document);

    exportUnionSessions (songInfo, studios, writtenStudios, recording);

    // Either sign is enough: a union member among the credits without any session row, or a row
    // although no credit is marked as a member.
    const auto anyUnionMember = std::any_of (credits.begin(), credits.end(), [] (const auto& credit) { return truth (credit, isUnion); });
    recording.has_union_sessions = anyUnionMember || ! recording.unionSessions.isEmpty();
    return document;
}

void StateRinBridge::importStudios (juce::ValueTree& target, const zarn::Participant& participant)
{
    // The new record is not handed back; importStudio calls appendStudio itself because it needs
    // the studio's children.
    appendStudio (target, participant.tree);
}

zarn::RinLoadResult StateRinBridge::loadForImport (const juce::File& file)
{
    // The limits are passed to the reader so that it can apply them while loading.
    // importRinToState checks the size once more, as it accepts a document from any source.
    return zarn::loadRinFile (file, zarn::RinDocumentReader::maxFileSize, maxFileParties, maxImportedParticipants);
}

juce::String StateRinBridge::checkImportSize (const zarn::Rin& document)
{
    const auto participants = document.participantList.tree;

    // The participant count is tested first, so the walk over their lists below is bounded by that
    // limit.
    if (participants.getNumChildren() > maxImportedParticipants)
        return "The file holds " + juce::String (participants.getNumChildren()) + " participants; the plug-in holds at most "
            + juce::String (maxImportedParticipants) + ".";

    int roles = 0;

    // A participant without one of the lists adds nothing, because an invalid tree has no
    // children.
    for (const auto& participant : participants)
        roles += participant.getChildWithName (zarn::IDs::ROLE_LIST).getNumChildren()
            + participant.getChildWithName (zarn::IDs::PUBLISHER_REF_LIST).getNumChildren();

    if (roles > maxImportedRoles)
        return "The file holds " + juce::String (roles) + " roles; the plug-in holds at most " + juce::String (maxImportedRoles) + ".";

    return {};
}

StateRinBridge::ImportResult StateRinBridge::importRinToState (const zarn::Rin& document, juce::ValueTree& root)
{
    ImportResult result;
    result.error = checkImportSize (document);

    // Returns with imported still unset and the live tree untouched, which is why the size is
    // checked before anything else.
    if (result.error.isNotEmpty())
        return result;

    // The new content, built apart from the live tree on the processor's layout.
    NotKept notKept;
    auto fresh = freshState (root);
    importSong (document, fresh, notKept);
    importLabel (document.recording, fresh);

    const auto parties = sortParties (document.participantList.tree);
    Organizations made;

    // Organizations come before people: the credits look up studios by index or name and
    // publishers by name in made, and would find none if they were imported first.
    for (const auto& organization : parties.organizations)
    {
        if (organization.kind == Parties::Kind::publisher)
            importPublisher (organization.tree, fresh, made, notKept);
        else
            importStudio (organization.tree, parties, fresh, made, notKept);
    }

    // The empty studio the credit pages add to.
    importStudios (fresh, zarn::Participant());

    importCredits (parties, made, fresh, notKept);
    importUnionSessions (document.recording, parties, fresh, notKept);

    // The live tree is touched here for the first time, after every step has finished, so
    // listeners do not see a half-imported project.
    StateTree::moveContent (root, fresh);

    // Setting a property to the value it already has sends no signal, so the toggle is flipped,
    // which guarantees a change. It comes after the move so that the pages reload from the new
    // content.
    root.setProperty (StateIds::loadFromRINRefreshToggle, ! static_cast<bool> (root[StateIds::loadFromRINRefreshToggle]), nullptr);
    result.imported = true;
    result.notKept = notKept.lines;
    return result;
}
