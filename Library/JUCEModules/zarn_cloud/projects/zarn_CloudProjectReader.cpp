/*
 * Rebuilds a RIN document from the JSON of a cloud project. projectFromJson joins two branches:
 * recordingFromJson fills the recording, its album and its union sessions, and
 * participantsFromJson builds the linked participant list. In the second branch the order matters:
 * read the lists, number them, then merge, because merging copies order indexes into the
 * references. Participant copies share their underlying trees, and the numbering, the merging and
 * the final duplicate test all depend on that.
 */
namespace zarn::CloudJson
{
namespace
{
// Tells a missing key from one that holds null, which valueOf alone cannot do.
bool has (const juce::var& object, const juce::Identifier& key)
{
    const auto* o = object.getDynamicObject();
    return o != nullptr && o->hasProperty (key);
}

juce::var valueOf (const juce::var& object, const juce::Identifier& key)
{
    return object.getProperty (key, {});
}

juce::String textOf (const juce::var& object, const juce::Identifier& key)
{
    return valueOf (object, key).toString();
}

// Nonzero numbers are true, and so are the texts "true" and "yes" in any case or a text with a
// nonzero leading integer: "1" is true, while "0", "no" and "false" are not. Null, arrays and
// objects are false.
bool isTrue (const juce::var& value)
{
    if (value.isBool() || value.isInt() || value.isInt64() || value.isDouble())
        return (double) value != 0.0;

    if (value.isString())
    {
        const auto text = value.toString().trim();
        return text.equalsIgnoreCase ("true") || text.equalsIgnoreCase ("yes") || leadingInteger (text) != 0;
    }

    return false;
}

// Only an absent key gives the missing value. A key that holds null, or a text without leading
// digits, gives 0, so an absent id becomes -1 but a null id becomes 0.
juce::int64 integerOf (const juce::var& object, const juce::Identifier& key, juce::int64 missing)
{
    if (! has (object, key))
        return missing;

    const auto value = valueOf (object, key);

    if (value.isString())
        return leadingInteger (value.toString());

    return value.isVoid() ? 0 : (juce::int64) value;
}

juce::String yesNoOf (const juce::var& object, const juce::Identifier& key)
{
    const auto value = valueOf (object, key);
    // Only real booleans are translated, because JUCE would print them as "1" and "0". Other
    // values keep their own text, and a missing key stays empty, so "not stated" survives.
    return value.isBool() ? juce::String ((bool) value ? "Yes" : "No") : value.toString();
}

// Unlike yesNoOf, this forces every value into one of the two words; a missing key becomes "No".
juce::String yesNoFlagOf (const juce::var& object, const juce::Identifier& key)
{
    return isTrue (valueOf (object, key)) ? "Yes" : "No";
}

// The service keeps the last four digits as a number, so 0042 comes back as 42.
juce::String lastFourFrom (const juce::var& object)
{
    const auto text = textOf (object, Keys::socialLastFour);

    // Only one to three digits are padded, so "7" becomes "0007". An empty text stays empty and
    // does not turn into "0000"; longer or non-numeric texts pass unchanged.
    if (text.length() >= 1 && text.length() <= 3 && text.containsOnly ("0123456789"))
        return text.paddedLeft ('0', 4);

    return text;
}

juce::String orderIndexOf (const juce::var& object)
{
    const auto text = textOf (object, Keys::orderIndex);
    // -1 stands for "no index". Emptying it lets nextOrderIndex recognise the participant as
    // unnumbered.
    return text == "-1" ? juce::String() : text;
}

Role roleFromJson (const juce::var& element)
{
    auto detail = textOf (element, Keys::detail);

    // These two details go by another display name in DdexValues, so they must be replaced before
    // the lookup below.
    if (detail == "Programming")
        detail = "Programmer";
    else if (detail == "Publisher")
        detail = DdexValues::getPublisherValue().displayName;

    // The role takes its category and name from the value found, not directly from the element.
    const auto value = DdexValues::findByDisplayName (detail, textOf (element, Keys::category));
    Role role (value.category, value.displayName);

    const auto studio = valueOf (element, Keys::studio);

    // A missing studio, or an id that is null, 0 or not numeric, leaves the role's studioRef as
    // the constructor made it.
    if (has (studio, Keys::studioId) && integerOf (studio, Keys::studioId, 0) != 0)
    {
        role.studioRef.id = integerOf (studio, Keys::studioId, 0);
        // The default applies only when the key is absent; a session type that is present but
        // empty is kept. studioFromJson, by contrast, also replaces an empty one.
        role.studioRef.role = has (studio, Keys::sessionType) ? textOf (studio, Keys::sessionType) : juce::String ("Production");
    }

    return role;
}

void appendPublisherRef (Participant& participant, const juce::var& element)
{
    PublisherRef ref;
    // A reference without an id gets -1, which mergePublishers skips. The split is stored with two
    // decimals, so 50 becomes "50.00".
    ref.id = integerOf (element, Keys::publisherId, -1);
    ref.split = percentText (valueOf (element, Keys::splitPercentage));
    participant.publisherRefList.add (ref);
}

// The fields that studio and publisher entries share.
Participant organizationFromJson (const juce::var& element, const Role& role)
{
    Participant participant (false);
    participant.id = integerOf (element, Keys::id, -1);
    participant.name = textOf (element, Keys::name);
    participant.country = textOf (element, Keys::country);
    participant.state = textOf (element, Keys::state);
    participant.city = textOf (element, Keys::city);
    participant.setRoles ({ role });
    return participant;
}

// Merges two sources for one kind of participant. Those already read that pass keep come first and
// win; elements of the project's own array are added only when no kept participant has their id.
juce::Array<Participant> keptWithExtras (const juce::Array<Participant>& trelliskParticipants,
                                         const std::function<bool (const Participant&)>& keep,
                                         const juce::var& project,
                                         const juce::Identifier& extrasKey,
                                         const ParticipantReader& extrasReader)
{
    juce::Array<Participant> result;
    // Holds the ids of kept participants only. A participant that keep rejected does not block an
    // extra with the same id, and extras are not compared with each other.
    juce::Array<juce::int64> ids;

    for (const auto& participant : trelliskParticipants)
    {
        if (keep (participant))
        {
            result.add (participant);
            ids.add (participant.id.get());
        }
    }

    for (const auto& extra : participantsFromJson (project, extrasKey, extrasReader))
        if (! ids.contains (extra.id.get()))
            result.add (extra);

    return result;
}

// Index of the first participant with each id; references without an id (-1) name nothing.
std::map<juce::int64, Participant> indexById (const juce::Array<Participant>& participants)
{
    // emplace leaves an existing entry alone, which makes the first participant win. Participants
    // without an id are still stored under -1, so the merge functions must test for noId
    // themselves.
    std::map<juce::int64, Participant> index;

    for (const auto& participant : participants)
        index.emplace (participant.id.get(), participant);

    return index;
}

// The same value the readers above store when an element has no id key.
constexpr juce::int64 noId = -1;
} // namespace

//==============================================================================
Participant participantFromJson (const juce::var& element)
{
    Participant p (false);

    p.id = integerOf (element, Keys::id, -1);
    p.name = textOf (element, Keys::creditedName);
    p.legal_name = textOf (element, Keys::legalName);
    p.email = textOf (element, Keys::email);
    p.is_featured = yesNoOf (element, Keys::isFeatured);
    p.ssn = lastFourFrom (element);
    p.city = textOf (element, Keys::city);
    p.state = textOf (element, Keys::state);
    p.post_code = textOf (element, Keys::postalCode);
    p.country = textOf (element, Keys::country);
    p.notes = textOf (element, Keys::notes);
    p.other_aliases = textOf (element, Keys::otherAliases);
    p.ipn = textOf (element, Keys::ipn);
    p.isni = textOf (element, Keys::isni);
    p.address1 = textOf (element, Keys::address1);
    p.address2 = textOf (element, Keys::address2);
    p.participation_date = textOf (element, Keys::participationDate);
    p.country_of_performance = textOf (element, Keys::participationCountry);
    p.phone = textOf (element, Keys::phone);
    p.ipi_cae = textOf (element, Keys::ipiCae);
    p.manager = textOf (element, Keys::manager);
    p.attorney = textOf (element, Keys::attorney);
    p.apple_artist_id = textOf (element, Keys::appleArtistId);
    p.is_credited = yesNoOf (element, Keys::isCredited);
    // The birth date keeps its initial value unless the text has the three parts of a date; the
    // other fields above are overwritten even by an empty text.
    setDateFromJson (p.birth_date, element, Keys::dateOfBirth);
    p.order_index = orderIndexOf (element);

    // setRoles is called for an empty array too, but not when the key is missing or holds
    // something else.
    if (const auto* roles = valueOf (element, Keys::roles).getArray())
    {
        juce::Array<Role> list;

        for (const auto& role : *roles)
            list.add (roleFromJson (role));

        p.setRoles (list);
    }

    if (const auto* publishers = valueOf (element, Keys::publishers).getArray())
        for (const auto& publisher : *publishers)
            appendPublisherRef (p, publisher);

    return p;
}

Participant studioFromJson (const juce::var& element)
{
    // A missing and an empty session type both become "Production", so the studio's single role
    // has a detail in either case.
    const auto sessionType = textOf (element, Keys::sessionType);
    return organizationFromJson (element, Role ("Studio", sessionType.isEmpty() ? juce::String ("Production") : sessionType));
}

Participant publisherFromJson (const juce::var& element)
{
    // The first entry listed for the "Publisher" type supplies both category and display name, so
    // this role follows the DDEX table instead of a fixed text.
    const auto publisher = DdexValues::getValuesForWriterPublisherType ("Publisher")[0];
    return organizationFromJson (element, Role (publisher.category, publisher.displayName));
}

juce::Array<Participant> participantsFromJson (const juce::var& object, const juce::Identifier& key, const ParticipantReader& reader)
{
    juce::Array<Participant> result;

    if (const auto* elements = valueOf (object, key).getArray())
        for (const auto& element : *elements)
            result.add (reader (element));

    return result;
}

juce::Array<Participant> readStudios (const juce::var& project, const juce::Array<Participant>& trelliskParticipants)
{
    return keptWithExtras (
        trelliskParticipants, [] (const Participant& p) { return p.isStudio(); },
        project, Keys::studios, studioFromJson);
}

// Parses the participants afresh, so the results share no trees with those of readPublishers
// (project). Callers that need to match the two lists by tree must read once and use the
// two-argument forms.
juce::Array<Participant> readStudios (const juce::var& project)
{
    return readStudios (project, participantsFromJson (project, Keys::trelliskParticipants, participantFromJson));
}

juce::Array<Participant> readPublishers (const juce::var& project, const juce::Array<Participant>& trelliskParticipants)
{
    return keptWithExtras (
        trelliskParticipants, [] (const Participant& p) { return hasPublisherRole (p); },
        project, Keys::publishers, publisherFromJson);
}

juce::Array<Participant> readPublishers (const juce::var& project)
{
    return readPublishers (project, participantsFromJson (project, Keys::trelliskParticipants, participantFromJson));
}

int nextOrderIndex (const juce::Array<Participant>& participants, int start)
{
    // Starting at 0 means negative indexes have no influence on the numbering.
    juce::int64 largest = 0;

    for (const auto& participant : participants)
    {
        const auto text = participant.order_index.get();

        if (text.isNotEmpty())
            largest = std::max (largest, leadingInteger (text));
    }

    // Numbering begins above the largest index, so gaps are not filled: indexes 3, empty, 7, empty
    // with start 1 become 3, 8, 7, 9 and the result is 10. The upper bound keeps the value within
    // int for the cast.
    auto next = (int) juce::jlimit ((juce::int64) start, (juce::int64) std::numeric_limits<int>::max() - 1,
                                    std::max ((juce::int64) start, largest + 1));

    // The array is const, so the loop works on copies. Each copy refers to the same tree, which is
    // how the number reaches the caller's participants.
    for (auto participant : participants)
        if (participant.order_index.get().isEmpty())
            participant.order_index = juce::String (next++);

    return next;
}

void mergeStudios (const juce::Array<Participant>& participants, const juce::Array<Participant>& studios)
{
    // The index holds copies that share their trees with studios, so a role added through it shows
    // up in the caller's list.
    auto index = indexById (studios);

    for (const auto& participant : participants)
    {
        for (auto role : participant.getRoles())
        {
            auto& ref = role.studioRef;
            const auto found = index.find (ref.id.get());

            // The noId test is needed besides the lookup, because a studio without an id may
            // itself be indexed under -1.
            if (ref.id.get() == noId || found == index.end())
                continue;

            auto& studio = found->second;
            const auto sessionType = ref.role.get();

            // Two participants who both name studio 5 for the same session type add just one role
            // to it.
            if (! studio.hasRoleWithDetail (sessionType))
                studio.roleList.add (Role ("Studio", sessionType));

            // This copies the index as it is now, so the studios must have been numbered before;
            // otherwise the reference would take an empty one.
            ref.order_index = studio.order_index.get();
            ref.name = studio.name.get();
        }
    }
}

void mergePublishers (const juce::Array<Participant>& participants, const juce::Array<Participant>& publishers)
{
    // The index can be const here, unlike in mergeStudios: publishers are only read and gain no
    // roles.
    const auto index = indexById (publishers);

    for (const auto& participant : participants)
    {
        for (auto ref : participant.getPublisherRefs())
        {
            const auto found = index.find (ref.id.get());

            if (ref.id.get() == noId || found == index.end())
                continue;

            // As with studios, numbering has to come first for the reference to receive a usable
            // index.
            ref.order_index = found->second.order_index.get();
            ref.name = found->second.name.get();
        }
    }
}

juce::Array<Participant> participantsFromJson (const juce::var& project)
{
    auto participants = participantsFromJson (project, Keys::participants, participantFromJson);

    // Read once, so an element with both a studio and a publisher role stays one participant.
    const auto trellisk = participantsFromJson (project, Keys::trelliskParticipants, participantFromJson);
    // Both calls filter the same parsed list, so a participant with both roles appears in each
    // result with one shared tree.
    const auto studios = readStudios (project, trellisk);
    const auto publishers = readPublishers (project, trellisk);

    // Each list continues where the previous one stopped. Participants "2" and empty give the
    // second one 3 and return 4; an unnumbered studio then gets 4 and an unnumbered publisher 5.
    // Someone in both lists is numbered with the studios, and the publisher pass finds the index
    // already set.
    const auto next = nextOrderIndex (studios, nextOrderIndex (participants, 1));
    nextOrderIndex (publishers, next);

    mergeStudios (participants, studios);
    mergePublishers (participants, publishers);

    // Studios and publishers are appended only after merging, so the merges walk the references of
    // the ordinary participants alone.
    participants.addArray (studios);

    for (const auto& publisher : publishers)
    {
        // Comparing trees tests for the very same participant, not for equal contents or ids. A
        // separate publisher that happens to share a studio's id is therefore still listed.
        const bool listedAsStudio = std::any_of (studios.begin(), studios.end(),
                                                 [&] (const Participant& s) { return s.tree == publisher.tree; });
        if (! listedAsStudio)
            participants.add (publisher);
    }

    return participants;
}

//==============================================================================
AlbumRef albumFromJson (const juce::var& project)
{
    AlbumRef albumRef;
    // A reference into albumRef, so everything written to album is part of the value returned.
    auto& album = albumRef.album;
    // Without an album object every text read below is empty and the release date keeps its
    // initial value.
    const auto object = valueOf (project, Keys::album);

    album.id = textOf (object, Keys::id);
    album.album_title = textOf (object, Keys::title);
    album.artist_name = textOf (object, Keys::artistName);
    album.genre = textOf (object, Keys::genre);
    // Track and disc number describe the recording's place on the album, so they go to the
    // reference and not to the album itself.
    albumRef.track_number = textOf (object, Keys::trackNumber);
    albumRef.disc_number = textOf (object, Keys::discNumber);
    album.catalog_id = textOf (object, Keys::catalogId);
    album.emails = textOf (object, Keys::emails);
    album.grid = textOf (object, Keys::grid);
    album.notes = textOf (object, Keys::notes);
    album.upc_ean = textOf (object, Keys::upcEan);
    album.version = textOf (object, Keys::version);
    album.project_id = textOf (object, Keys::projectId);
    album.hashid = textOf (object, Keys::hashid);
    setDateFromJson (album.release_date, object, Keys::releaseDate);

    return albumRef;
}

Recording recordingFromJson (const juce::var& project)
{
    Recording r;

    r.artist_name = textOf (project, Keys::mainArtist);
    r.title = textOf (project, Keys::title);
    r.version = textOf (project, Keys::version);
    r.genre = textOf (project, Keys::genre);
    r.lyrics = textOf (project, Keys::lyrics);
    r.key_signature = textOf (project, Keys::keySignature);
    r.tempo = textOf (project, Keys::tempo);
    r.time_signature = textOf (project, Keys::timeSignature);
    r.duration = textOf (project, Keys::duration);
    r.record_label = textOf (project, Keys::recordLabel);
    r.created_at = textOf (project, Keys::createdAt);
    r.isrc = textOf (project, Keys::isrc);
    r.iswc = textOf (project, Keys::iswc);
    r.source_format = textOf (project, Keys::sourceFormat);
    r.source_samplerate = textOf (project, Keys::sourceSampleRate);
    r.source_bitdepth = textOf (project, Keys::sourceBitDepth);
    r.mix_format = textOf (project, Keys::mixFormat);
    r.mix_samplerate = textOf (project, Keys::mixSampleRate);
    r.mix_bitdepth = textOf (project, Keys::mixBitDepth);
    // The moods may arrive as an array or as one text: ["Calm", "Dark"] becomes "Calm, Dark", and
    // a plain text is kept.
    r.moods = joinArray (valueOf (project, Keys::moods));
    r.original_artist = textOf (project, Keys::originalArtist);
    r.emails = textOf (project, Keys::emails);
    r.notes = textOf (project, Keys::notes);
    r.private_notes = textOf (project, Keys::privateNotes);
    r.hashid = textOf (project, Keys::hashid);
    // These two flags are always stored as "Yes" or "No"; a project without the keys reads as
    // "No".
    r.contains_samples = yesNoFlagOf (project, Keys::containsSamples);
    r.is_explicit = yesNoFlagOf (project, Keys::explicitFlag);
    // Both dates lose any time part and are skipped unless they have three parts. recording_date
    // and created_at are instead taken over as raw text.
    setDateFromJson (r.date_mastered, project, Keys::dateMastered);
    setDateFromJson (r.release_date, project, Keys::releaseDate);

    const auto albumRef = albumFromJson (project);
    // The values are copied into the albumRef the recording already has, so r keeps its own
    // reference object.
    r.albumRef.copyPropertiesFrom (albumRef);

    r.recording_date = textOf (project, Keys::recordingDate);
    r.is_indie = isTrue (valueOf (project, Keys::isIndie));
    r.has_union_sessions = isTrue (valueOf (project, Keys::includesUnionSessions));

    if (const auto* sessions = valueOf (project, Keys::sessions).getArray())
        for (const auto& session : *sessions)
            r.unionSessions.add (UnionSession::fromJson (session));

    return r;
}

Rin projectFromJson (const juce::var& project)
{
    Rin rin;

    const auto recording = recordingFromJson (project);
    rin.recording.copyPropertiesFrom (recording);
    // The union sessions are handed over by an assignment of their own, in addition to the
    // property copy above.
    rin.recording.unionSessions = recording.unionSessions;

    rin.setParticipants (participantsFromJson (project));
    return rin;
}
} // namespace zarn::CloudJson
