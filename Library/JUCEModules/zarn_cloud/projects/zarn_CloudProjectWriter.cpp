/*
 * Builds the JSON object that is sent as a cloud project. projectToJson starts from the object
 * that recordingToJson returns and adds the participant, studio, session, publisher and album
 * parts to that same object. The participants are read once and sorted by two tests,
 * hasPublisherRole and isStudio, so one participant can appear in several parts. Empty lists of
 * studios, sessions, publishers, roles and shares become null through arrayOrNull, while the two
 * participant lists stay arrays even when they are empty.
 */
namespace zarn::CloudJson
{
namespace
{
juce::var newObject()
{
    // The var holds a reference-counted pointer: it owns the new object, and copies of the var
    // share that object instead of cloning it.
    return juce::var (new juce::DynamicObject());
}

// The reference is valid only while a var still holds the object, so callers keep that var in a
// local variable beside it. The var must hold an object; jassert checks this in debug builds only.
juce::DynamicObject& objectOf (const juce::var& value)
{
    jassert (value.getDynamicObject() != nullptr);
    return *value.getDynamicObject();
}

// An empty array becomes a void var, which JUCE writes as null instead of []. The items may be
// moved out, so the caller must not rely on its array afterwards.
juce::var arrayOrNull (juce::Array<juce::var>&& items)
{
    return items.isEmpty() ? juce::var() : juce::var (std::move (items));
}

// Only ever the last four characters of the stored number go to the service.
juce::String lastFourOf (const juce::String& ssn)
{
    // "123456789" gives "6789"; a text shorter than four characters comes back as it is.
    return ssn.getLastCharacters (4);
}

// Comparing the test with the flag splits the participants in two: each one passes for exactly one
// value of the flag, so calling this with true and with false covers everybody once. The order of
// the list is kept.
juce::var participantsToJson (const juce::Array<Participant>& participants, bool withStudioOrPublisherRole)
{
    juce::Array<juce::var> items;

    for (const auto& participant : participants)
        if ((hasPublisherRole (participant) || participant.isStudio()) == withStudioOrPublisherRole)
            items.add (participantToJson (participant));

    // Converted directly, not through arrayOrNull, so no match gives an empty array rather than
    // null.
    return items;
}
} // namespace

// Works from the role details alone: the category of a role plays no part, so a role with a
// matching detail and an empty category still counts. The list of names is rebuilt on each call,
// and a participant without roles gives false.
bool hasPublisherRole (const Participant& participant)
{
    juce::StringArray publisherNames;

    for (const auto& value : DdexValues::getValuesForWriterPublisherType ("Publisher"))
        publisherNames.add (value.displayName);

    for (const auto& role : participant.getRoles())
        if (publisherNames.contains (role.detail.get()))
            return true;

    return false;
}

bool hasUnregisteredRecordLabel (const Recording& recording)
{
    const auto label = recording.record_label.get().toLowerCase();

    // A recording without a label has nothing to report. Without this return the empty text would
    // go through the comparison below and, matching no known name, count as unregistered.
    if (label.isEmpty())
        return false;

    for (const auto& known : RecordLabels::getAll())
        if (known.toLowerCase() == label)
            return false;

    return true;
}

juce::var recordingToJson (const Recording& recording)
{
    auto result = newObject();
    auto& o = objectOf (result);

    // A fixed id, not one taken from the recording.
    o.setProperty (Keys::id, 0);
    setTextOrNull (o, Keys::title, recording.title.get(), false);
    setTextOrNull (o, Keys::mainArtist, recording.artist_name.get(), false);
    setTextOrNull (o, Keys::version, recording.version.get());
    setTextOrNull (o, Keys::genre, recording.genre.get());
    setTextOrNull (o, Keys::lyrics, recording.lyrics.get());
    setTextOrNull (o, Keys::keySignature, recording.key_signature.get());
    setTextOrNull (o, Keys::tempo, recording.tempo.get());
    setTextOrNull (o, Keys::timeSignature, recording.time_signature.get());
    setTextOrNull (o, Keys::recordLabel, recording.record_label.get());
    setTextOrNull (o, Keys::isrc, recording.isrc.get());
    setTextOrNull (o, Keys::iswc, recording.iswc.get());
    setTextOrNull (o, Keys::sourceFormat, recording.source_format.get());
    setTextOrNull (o, Keys::sourceSampleRate, recording.source_samplerate.get());
    setTextOrNull (o, Keys::sourceBitDepth, recording.source_bitdepth.get());
    setTextOrNull (o, Keys::mixFormat, recording.mix_format.get());
    setTextOrNull (o, Keys::mixSampleRate, recording.mix_samplerate.get());
    setTextOrNull (o, Keys::mixBitDepth, recording.mix_bitdepth.get());
    setDateOrNull (o, Keys::releaseDate, recording.release_date.get());
    setTextOrNull (o, Keys::originalArtist, recording.original_artist.get());
    setTextOrNull (o, Keys::emails, recording.emails.get());
    setTextOrNull (o, Keys::notes, recording.notes.get());
    setTextOrNull (o, Keys::privateNotes, recording.private_notes.get());
    setTextOrNull (o, Keys::hashid, recording.hashid.get());
    setYesFlag (o, Keys::explicitFlag, recording.is_explicit.get());
    setYesFlag (o, Keys::containsSamples, recording.contains_samples.get());
    o.setProperty (Keys::isIndie, recording.is_indie.get());
    o.setProperty (Keys::includesUnionSessions, recording.has_union_sessions.get());
    // Worked out from the label at each write rather than read from a field, so it follows changes
    // to the label and to the list of known labels.
    o.setProperty (Keys::hasUnregisteredRecordLabel, hasUnregisteredRecordLabel (recording));
    o.setProperty (Keys::moods, commaListToJson (recording.moods.get()));
    setDateOrNull (o, Keys::dateMastered, recording.date_mastered.get());
    setTextOrNull (o, Keys::recordingDate, recording.recording_date.get());
    // Set at each write, not read from the recording, so two writes of an unchanged recording can
    // differ here.
    o.setProperty (Keys::createdAt, currentTimeText());
    setTextOrNull (o, Keys::duration, recording.duration.get());

    return result;
}

juce::var albumToJson (const Rin& rin)
{
    // References into rin, not copies. The track and disc numbers belong to the album reference,
    // the other album texts to the album inside it.
    const auto& albumRef = rin.recording.albumRef;
    const auto& album = albumRef.album;

    auto result = newObject();
    auto& o = objectOf (result);

    setTextOrNull (o, Keys::title, album.album_title.get(), false);
    setTextOrNull (o, Keys::artistName, album.artist_name.get(), false);
    setTextOrNull (o, Keys::genre, album.genre.get());
    // The label comes from the recording, not from the album, which is why this function needs the
    // whole Rin.
    setTextOrNull (o, Keys::recordLabel, rin.recording.record_label.get());
    setTextOrNull (o, Keys::catalogId, album.catalog_id.get());
    setTextOrNull (o, Keys::emails, album.emails.get());
    setTextOrNull (o, Keys::grid, album.grid.get());
    setTextOrNull (o, Keys::notes, album.notes.get());
    setTextOrNull (o, Keys::releaseDate, album.release_date.get());
    setTextOrNull (o, Keys::upcEan, album.upc_ean.get());
    setTextOrNull (o, Keys::version, album.version.get());
    setTextOrNull (o, Keys::projectId, album.project_id.get());
    setTextOrNull (o, Keys::trackNumber, albumRef.track_number.get());
    setTextOrNull (o, Keys::discNumber, albumRef.disc_number.get());
    setTextOrNull (o, Keys::hashid, album.hashid.get());
    // The same constant for every album written, so it cannot tell two albums apart.
    o.setProperty (Keys::id, 300);
    o.setProperty (Keys::createdAt, currentTimeText());

    return result;
}

// A category stored in the role wins over the lookup. With an empty category and the detail
// "Programmer", the result is the category of the first DDEX value displayed as "Programmer"; the
// order of the values decides when several share a name.
juce::String roleCategory (const Role& role)
{
    const auto category = role.category.get();

    if (category.isNotEmpty())
        return category;

    const auto detail = role.detail.get();

    for (const auto& value : DdexValues::getAll())
        if (value.displayName == detail)
            return value.category;

    return {};
}

// The result is an object even when the role refers to no studio, so rolesToJson can store it
// under its key without a check.
juce::var studioReferenceToJson (const Role& role)
{
    auto result = newObject();
    setIntOrNull (objectOf (result), Keys::studioId, role.studioRef.order_index.get());
    setTextOrNull (objectOf (result), Keys::sessionType, role.studioRef.role.get());
    return result;
}

juce::var rolesToJson (const Participant& participant)
{
    juce::Array<juce::var> items;

    for (const auto& role : participant.getRoles())
    {
        const auto detail = role.detail.get();

        // A role without a detail is left out entirely, even if it has a category. If all roles
        // are skipped, the result is null.
        if (detail.isEmpty())
            continue;

        auto item = newObject();
        auto& o = objectOf (item);
        // The category is looked up with the detail as stored in the role. Looking it up with the
        // renamed text of the next key could miss the DDEX value.
        o.setProperty (Keys::category, roleCategory (role));
        // Only the exact text "Programmer" is renamed for the service; other details pass
        // unchanged. The document itself keeps its own wording.
        o.setProperty (Keys::detail, detail == "Programmer" ? juce::String ("Programming") : detail);
        o.setProperty (Keys::studio, studioReferenceToJson (role));
        items.add (item);
    }

    return arrayOrNull (std::move (items));
}

juce::var publisherSharesToJson (const Participant& participant)
{
    juce::Array<juce::var> items;

    for (const auto& ref : participant.getPublisherRefs())
    {
        auto item = newObject();
        // The publisher is identified by its order index, the same kind of value that
        // publishersToJson writes as the id of a publisher.
        setIntOrNull (objectOf (item), Keys::publisherId, ref.order_index.get());
        setNumberOrNull (objectOf (item), Keys::splitPercentage, ref.split.get());
        items.add (item);
    }

    return arrayOrNull (std::move (items));
}

juce::var participantToJson (const Participant& p)
{
    auto result = newObject();
    auto& o = objectOf (result);

    // The order index serves as the id as well, so both keys carry the same number. The studio and
    // publisher objects use it as their id too, which ties them to this participant.
    setIntOrNull (o, Keys::id, p.order_index.get());
    setIntOrNull (o, Keys::orderIndex, p.order_index.get());
    // The number is cut before it reaches the setter, so the full text never enters the JSON
    // object.
    setIntOrNull (o, Keys::socialLastFour, lastFourOf (p.ssn.get()));
    // There are two types only: whatever is not an organization is written as a professional.
    o.setProperty (Keys::type, p.isOrganization() ? "organization" : "professional");
    setTextOrNull (o, Keys::email, p.email.get());
    setTextOrNull (o, Keys::creditedName, p.name.get());
    setTextOrNull (o, Keys::legalName, p.legal_name.get());
    // The joined line is sent in addition to its separate parts below. With address1 "A", city
    // "B", post code "C" and the rest empty it is "A, B C".
    setTextOrNull (o, Keys::address, formatParticipantAddress (p));
    setTextOrNull (o, Keys::city, p.city.get());
    setTextOrNull (o, Keys::state, p.state.get());
    setTextOrNull (o, Keys::postalCode, p.post_code.get());
    setTextOrNull (o, Keys::country, p.country.get());
    setTextOrNull (o, Keys::notes, p.notes.get());
    setTextOrNull (o, Keys::otherAliases, p.other_aliases.get());
    setTextOrNull (o, Keys::ipn, p.ipn.get());
    setTextOrNull (o, Keys::isni, p.isni.get());
    setTextOrNull (o, Keys::address1, p.address1.get());
    setTextOrNull (o, Keys::address2, p.address2.get());
    setTextOrNull (o, Keys::participationDate, p.participation_date.get());
    setTextOrNull (o, Keys::participationCountry, p.country_of_performance.get());
    setTextOrNull (o, Keys::phone, p.phone.get());
    setTextOrNull (o, Keys::ipiCae, p.ipi_cae.get());
    setTextOrNull (o, Keys::manager, p.manager.get());
    setTextOrNull (o, Keys::attorney, p.attorney.get());
    setTextOrNull (o, Keys::appleArtistId, p.apple_artist_id.get());
    setYesFlag (o, Keys::isFeatured, p.is_featured.get());
    setYesFlag (o, Keys::isCredited, p.is_credited.get());
    setDateOrNull (o, Keys::dateOfBirth, p.birth_date.get());
    o.setProperty (Keys::roles, rolesToJson (p));
    o.setProperty (Keys::publishers, publisherSharesToJson (p));
    o.setProperty (Keys::avatarUrl, juce::String());

    return result;
}

juce::var studioAndPublisherParticipantsToJson (const juce::Array<Participant>& participants)
{
    return participantsToJson (participants, true);
}

juce::var otherParticipantsToJson (const juce::Array<Participant>& participants)
{
    return participantsToJson (participants, false);
}

juce::var studiosToJson (const juce::Array<Participant>& participants)
{
    juce::Array<juce::var> items;

    for (const auto& participant : participants)
    {
        if (! participant.isStudio())
            continue;

        // Collects the details of all roles of the participant, not just its studio roles. Unlike
        // rolesToJson, this keeps empty details and does not rename "Programmer".
        juce::Array<juce::var> details;

        for (const auto& role : participant.getRoles())
            details.add (role.detail.get());

        auto item = newObject();
        auto& o = objectOf (item);
        setIntOrNull (o, Keys::id, participant.order_index.get(), false);
        setTextOrNull (o, Keys::name, participant.name.get(), false);
        setTextOrNull (o, Keys::city, participant.city.get(), false);
        setTextOrNull (o, Keys::state, participant.state.get(), false);
        setTextOrNull (o, Keys::country, participant.country.get(), false);
        // Stored as an array in any case, so it is never null.
        o.setProperty (Keys::roles, std::move (details));
        items.add (item);
    }

    return arrayOrNull (std::move (items));
}

// Uses the same test as participantsToJson, so each publisher listed here also has a full
// participant object in the first of the two participant lists. A participant that is a studio as
// well appears in studiosToJson too.
juce::var publishersToJson (const juce::Array<Participant>& participants)
{
    juce::Array<juce::var> items;

    for (const auto& participant : participants)
    {
        if (! hasPublisherRole (participant))
            continue;

        auto item = newObject();
        auto& o = objectOf (item);
        setIntOrNull (o, Keys::id, participant.order_index.get(), false);
        setTextOrNull (o, Keys::name, participant.name.get(), false);
        setTextOrNull (o, Keys::pro, participant.rights_organization.get(), false);
        items.add (item);
    }

    return arrayOrNull (std::move (items));
}

juce::var projectToJson (const Rin& rin)
{
    // The recording's object becomes the project itself, so the recording keys sit at the top
    // level, ahead of the parts added below; a DynamicObject keeps its keys in the order they were
    // first set.
    auto project = recordingToJson (rin.recording);
    auto& o = objectOf (project);
    // Fetched once and passed to all four participant-based parts, so they agree with each other.
    const auto participants = rin.getParticipants();

    juce::Array<juce::var> sessions;

    for (const auto& session : rin.recording.unionSessions)
        sessions.add (UnionSession::toJson (session));

    o.setProperty (Keys::trelliskParticipants, studioAndPublisherParticipantsToJson (participants));
    o.setProperty (Keys::participants, otherParticipantsToJson (participants));
    o.setProperty (Keys::studios, studiosToJson (participants));
    o.setProperty (Keys::sessions, arrayOrNull (std::move (sessions)));
    o.setProperty (Keys::publishers, publishersToJson (participants));
    o.setProperty (Keys::album, albumToJson (rin));

    return project;
}
} // namespace zarn::CloudJson
