/*
 * Writes one recording as a SoundRecording element and reads it back into a Recording and its
 * participants. Values with an element of their own go there; others, and texts such an element
 * can't hold, travel as JSON in the Comment, so its writer and reader must agree on the keys.
 * Reading runs in a fixed order, typed elements, Comment, then the elements of other tools,
 * because later steps fill gaps the earlier ones left. Contributors are matched to participants by
 * party reference, and the role reader undoes the order and markers the contributor writer
 * produces.
 */
namespace zarn::rin1p1
{
namespace
{
using namespace ValueTreeHelpers;

// This text has two uses: a marker that instruments follow, and a role value in its own right. The
// writer puts a marker in front of the value as well, so that readContributorRoles can tell the
// two apart.
const juce::String musician = "Musician";
const juce::String instrumentTypeSet = "InstrumentType";

bool isRoleOrInstrument (const XmlNode& element)
{
    return element.hasTagName ("Role") || element.hasTagName ("InstrumentType");
}

// Passes over siblings of other kinds, so two roles count as neighbours whatever stands between
// them. Null when no role or instrument follows.
const XmlNode* nextRoleOrInstrument (const XmlNode* element)
{
    for (auto* next = element->getNextElement(); next != nullptr; next = next->getNextElement())
        if (isRoleOrInstrument (*next))
            return next;

    return nullptr;
}

// Index of the first role without a detail at or after from, or the number of roles when none is
// free (0 without a role list). With details "", "Engineer", "" it gives 0 from 0, 2 from 1 and 3
// from 3.
int nextEmptySlot (const juce::ValueTree& participant, int from)
{
    const auto roles = participant.getChildWithName (IDs::ROLE_LIST);

    for (int i = juce::jmax (0, from); i < roles.getNumChildren(); ++i)
        if (roles.getChild (i)[IDs::detail].toString().isEmpty())
            return i;

    return roles.getNumChildren();
}

// A mastered date of the schema's forms (YYYY, YYYY-MM or YYYY-MM-DD) as it is written; any
// other text as normalised.
juce::String masteredDateOf (const juce::String& date)
{
    const auto isDigits = [] (const juce::String& part, int length) { return part.length() == length && part.containsOnly ("0123456789"); };
    juce::StringArray parts;
    parts.addTokens (date, "-", {});

    // The lengths decide: "2019-07" splits into four and two digits and is kept, while "2019-7"
    // has a one-digit month and goes to normaliseDate. The size checks come first so that a
    // shorter form isn't refused for its absent parts.
    if (parts.size() >= 1 && parts.size() <= 3 && isDigits (parts[0], 4) && (parts.size() < 2 || isDigits (parts[1], 2))
        && (parts.size() < 3 || isDigits (parts[2], 2)))
        return date;

    return RinText::normaliseDate (date);
}

// The Duration of hours:minutes:seconds of whole numbers (the seconds may have a fraction,
// which is cut; a part left empty beside a number is zero, as older versions stored a box
// left empty); empty for any other text, which the schema's duration can't hold.
juce::String isoDurationOf (const juce::String& duration)
{
    juce::StringArray parts;
    parts.addTokens (duration, ":", {});

    // "3:20" has two parts and gives an empty result, as it could mean hours and minutes or
    // minutes and seconds. writeRecordingComment relies on that empty result to keep the text.
    if (parts.size() != 3)
        return {};

    // The fraction has to go before the digit check below, which would refuse the point:
    // "0:3:20.75" continues as "0:3:20".
    parts.set (2, parts[2].upToFirstOccurrenceOf (".", false, false));
    bool anyNumber = false;

    for (auto& part : parts)
    {
        // An empty part passes this check, as it contains no other character, and becomes zero
        // further down.
        if (! part.containsOnly ("0123456789"))
            return {};

        // This has to look at the part before it is filled with "0". Otherwise "::" would count as
        // a duration of zero instead of as no duration, while ":3:20" rightly becomes "0:3:20".
        anyNumber = anyNumber || part.isNotEmpty();

        if (part.isEmpty())
            part = "0";
    }

    return anyNumber ? RinText::durationToIso (parts.joinIntoString (":")) : juce::String();
}
} // namespace

namespace
{
// Every Role comes before every InstrumentType; the party's extras keep the user's order
// where reading this back would not restore it.
void writeContributor (XmlStreamWriter& xml, const WrittenParticipants::Entry& participant, WrittenParticipants::Roles roles)
{
    xml.openElement ("Contributor");
    xml.textElement ("ContributorPartyReference", participant.reference);
    bool hasMusicianMarker = false, hasInstruments = false;

    for (const auto& role : roles)
    {
        // A studio's sessions are its own elements.
        if (role.detail.isEmpty() || isMusicalWorkRole (*role.record) || role.category == Participant::studioCategory())
            continue;

        // Instruments are only noted here and written by the second loop, since a Role may still
        // follow in the user's order.
        if (role.record->allowedValueSet == instrumentTypeSet)
        {
            hasInstruments = true;
            continue;
        }

        // A role whose own value is Musician is written after an extra marker, so the pair reads
        // back as one role. A lone Musician ahead of an instrument would be taken for the marker
        // and lost.
        if (writtenValueOf (*role.record, role.detail) == musician)
        {
            xml.textElement ("Role", musician);
            hasMusicianMarker = true;
        }

        writeRoleElement (xml, "Role", *role.record, role.detail);
    }

    if (hasInstruments)
    {
        // Instruments need one marker before them. Producer and Guitar give Role Producer, Role
        // Musician, InstrumentType Guitar; Musician and Guitar already have the marker from the
        // loop above and get no third Musician.
        if (! hasMusicianMarker)
            xml.textElement ("Role", musician);

        for (const auto& role : roles)
            if (role.detail.isNotEmpty() && ! isMusicalWorkRole (*role.record) && role.record->allowedValueSet == instrumentTypeSet)
                writeRoleElement (xml, "InstrumentType", *role.record, role.detail);
    }

    // An empty flag leaves the element out, which readContributors turns back into an empty value.
    // The credited flag below has no such third state: anything but "No" is written as true.
    const auto featured = participant.text (IDs::is_featured);

    if (featured.isNotEmpty())
        xml.textElement ("HasMadeFeaturedContribution", featured == "Yes" ? "true" : "false");

    xml.textElement ("IsCreditedArtist", participant.text (IDs::is_credited) == "No" ? "false" : "true");
    xml.closeElement();
}
} // namespace

void writeResourceList (XmlStreamWriter& xml, const Recording& recording, const WrittenParticipants& participants)
{
    xml.openElement ("ResourceList");
    xml.openElement ("SoundRecording");
    auto& albumRef = recording.albumRef;

    xml.textElement ("DisplayArtistName", recording.artist_name.get());
    xml.openElement ("DisplayArtist");
    xml.textElement ("PartyReference", "P-00001");
    xml.textElement ("ArtisticRole", "Artist");
    xml.closeElement();

    if (recording.isrc.get().isNotEmpty())
    {
        xml.openElement ("SoundRecordingId");
        xml.textElement ("ISRC", recording.isrc.get());
        xml.closeElement();
    }

    xml.textElement ("ResourceReference", "A1");
    xml.openElement ("Title");
    xml.attribute ("TitleType", "OriginalTitle");
    xml.textElement ("TitleText", recording.title.get());
    xml.closeElement();

    // Keeps optional elements out of the file when their value is empty, instead of writing them
    // without text.
    auto addIfSet = [&xml] (const char* tag, const juce::String& value) {
        if (value.isNotEmpty())
            xml.textElement (tag, value);
    };

    // Numbers that aren't numbers stay in the recording's comment instead.
    addIfSet ("SequenceNumber", isSchemaInteger (albumRef.track_number.get()) ? albumRef.track_number.get() : juce::String());
    addIfSet ("KeySignature", recording.key_signature.get());
    addIfSet ("TimeSignature", recording.time_signature.get());
    addIfSet ("Tempo", isSchemaDecimal (recording.tempo.get()) ? recording.tempo.get() : juce::String());
    addIfSet ("Duration", isoDurationOf (recording.duration.get()));

    if (recording.is_explicit.get().isNotEmpty())
        xml.textElement ("ParentalWarningType", recording.is_explicit.get() == "Yes" ? "Explicit" : "NotExplicit");

    // A SubGenre needs its GenreText; the album's genre is in the project as well.
    if (recording.genre.get().isNotEmpty())
    {
        xml.openElement ("Genre");
        xml.textElement ("GenreText", recording.genre.get());
        addIfSet ("SubGenre", albumRef.album.genre.get());
        xml.closeElement();
    }

    xml.textElement ("Comment", writeRecordingComment (recording));
    xml.textElement ("SoundRecordingMusicalWorkReference", "W1");

    // Contributors need a party to refer to, so participants that aren't one get no element here.
    for (const auto& participant : participants.getAll())
        if (participant.isParty)
            writeContributor (xml, participant, participants.getRoles (participant));

    xml.textElement ("SoundRecordingProjectReference", "J1");
    // The count runs on across all studios and must step exactly as writeSessionList numbers its
    // Sessions: two studios with two and one Studio roles give O1, O2 and O3. A different order or
    // filter here would point the recording at the wrong Sessions.
    int sessions = 0;

    for (const auto& participant : participants.getAll())
    {
        if (! participant.isStudio)
            continue;

        for (const auto& role : participants.getRoles (participant))
            if (role.category == Participant::studioCategory())
                xml.textElement ("SoundRecordingSessionReference", "O" + juce::String (++sessions));
    }

    if (recording.contains_samples.get().isNotEmpty())
        xml.textElement ("ContainsSamples", recording.contains_samples.get() == "Yes" ? "true" : "false");

    addIfSet ("MasteredDate", masteredDateOf (recording.date_mastered.get()));
    xml.closeElement();
    xml.closeElement();
}

// The counterpart of readRecordingComment: a key renamed or added here needs the same change
// there, or its value is lost on reading.
juce::String writeRecordingComment (const Recording& recording)
{
    auto comment = EmbeddedJson::createObject();
    EmbeddedJson::set (comment, "version", recording.version.get());
    EmbeddedJson::set (comment, "original_artist", recording.original_artist.get());
    EmbeddedJson::set (comment, "public_notes", recording.notes.get());
    EmbeddedJson::set (comment, "private_notes", recording.private_notes.get());
    EmbeddedJson::set (comment, "disc_number", recording.albumRef.disc_number.get());
    EmbeddedJson::set (comment, "recording_mood", recording.moods.get());
    EmbeddedJson::set (comment, "recording_date", recording.recording_date.get());
    EmbeddedJson::set (comment, "is_indie", recording.is_indie.get());
    EmbeddedJson::set (comment, "has_union_sessions", recording.has_union_sessions.get());

    // Stays void when there are no union sessions, so no empty array is passed on.
    juce::var sessions;

    if (! recording.unionSessions.isEmpty())
    {
        juce::Array<juce::var> entries;

        for (auto& session : recording.unionSessions)
            entries.add (UnionSession::toJson (session));

        sessions = entries;
    }

    EmbeddedJson::set (comment, "union_sessions", sessions);
    EmbeddedJson::set (comment, "release_date", RinText::normaliseDate (recording.release_date.get()));

    // Texts that can't go into their typed elements.
    const auto trackNumber = recording.albumRef.track_number.get();

    // The same test as in writeResourceList, negated, so a text lands in exactly one of the two
    // places. A track number "A1" gets no SequenceNumber and is kept here; "7" goes the other way.
    // Tempo and duration below follow the same pattern, and the tests must be changed together.
    if (trackNumber.isNotEmpty() && ! isSchemaInteger (trackNumber))
        EmbeddedJson::set (comment, "track_number", trackNumber);

    if (recording.tempo.get().isNotEmpty() && ! isSchemaDecimal (recording.tempo.get()))
        EmbeddedJson::set (comment, "tempo", recording.tempo.get());

    if (recording.duration.get().isNotEmpty() && isoDurationOf (recording.duration.get()).isEmpty())
        EmbeddedJson::set (comment, "duration", recording.duration.get());

    writeFileDetailsWithoutType (comment, recording);
    return EmbeddedJson::toText (comment);
}

//==============================================================================
void readSoundRecording (const XmlNode& resourceList, Recording& recording, const ParticipantsByReference& participants)
{
    // Without a SoundRecording the recording and the participants stay as they are.
    auto* sound = getChildByPath (&resourceList, "SoundRecording");

    if (sound == nullptr)
        return;

    recording.artist_name = getChildText (sound, "DisplayArtistName");
    recording.isrc = getTextByPath (sound, "SoundRecordingId/ISRC");
    recording.title = getTextByPath (sound, "Title/TitleText");
    recording.albumRef.track_number = getChildText (sound, "SequenceNumber");
    recording.key_signature = getChildText (sound, "KeySignature");
    recording.time_signature = getChildText (sound, "TimeSignature");
    recording.tempo = getChildText (sound, "Tempo");
    recording.date_mastered = getChildText (sound, "MasteredDate");
    recording.genre = getTextByPath (sound, "Genre/GenreText");
    recording.duration = RinText::durationFromIso (getChildText (sound, "Duration"));

    const auto warning = getChildText (sound, "ParentalWarningType");

    // Without the element the recording keeps its present value, so an unknown warning isn't
    // turned into "No". Any text other than "Explicit" does count as "No".
    if (warning.isNotEmpty())
        recording.is_explicit = warning == "Explicit" ? "Yes" : "No";

    const auto samples = getChildText (sound, "ContainsSamples");

    if (samples.isNotEmpty())
        recording.contains_samples = samples == "true" ? "Yes" : "No";

    // The order of these calls matters. The Comment fills track number, tempo and duration only
    // where the elements above left them empty, and it overwrites version and recording date
    // outright, so the gaps other tools' elements fill are known only after it.
    readRecordingComment (getChildText (sound, "Comment"), recording);
    readOtherToolsRecordingElements (*sound, recording);
    readContributors (*sound, participants);
}

void readOtherToolsRecordingElements (const XmlNode& sound, Recording& recording)
{
    // Our files carry these in the Comment; others' in elements of their own.
    const auto setIfEmpty = [] (juce::CachedValue<juce::String>& value, const juce::String& text) {
        if (value.get().isEmpty() && text.isNotEmpty())
            value = text;
    };

    // A named sample is taken as proof and overrides a ContainsSamples of false.
    if (getChildByPath (&sound, "SampledSoundRecording") != nullptr)
        recording.contains_samples = "Yes";

    // SubTitle is tried first and so wins over VersionType when a file has both.
    setIfEmpty (recording.version, getTextByPath (&sound, "Title/SubTitle"));
    setIfEmpty (recording.version, getTextByPath (&sound, "VersionType"));
    setIfEmpty (recording.albumRef.album.genre, getTextByPath (&sound, "Genre/SubGenre"));
    setIfEmpty (recording.recording_date, getChildText (&sound, "CreationDate"));
    setIfEmpty (recording.release_date, RinText::normaliseDate (getChildText (&sound, "FirstPublicationDate")));
}

void readRecordingComment (const juce::String& json, Recording& recording)
{
    // No comment of its own leaves the notes the file's Comment gave.
    if (json.trim().isEmpty())
        return;

    auto comment = EmbeddedJson::parseObject (json);

    // A comment of plain text is the recording's notes.
    if (! comment.isObject())
    {
        appendNote (recording.notes, json);
        return;
    }

    // These values are assigned without a check, so the Comment replaces what was set before. The
    // notes are the exception: text already there is kept and the Comment's is added to it.
    recording.version = EmbeddedJson::getText (comment, "version");
    recording.original_artist = EmbeddedJson::getText (comment, "original_artist");
    if (const auto notes = EmbeddedJson::getText (comment, "public_notes"); recording.notes.get().isEmpty())
        recording.notes = notes;
    else
        appendNote (recording.notes, notes);

    recording.private_notes = EmbeddedJson::getText (comment, "private_notes");
    recording.moods = EmbeddedJson::getText (comment, "recording_mood");
    recording.recording_date = EmbeddedJson::getText (comment, "recording_date");
    recording.is_indie = EmbeddedJson::getFlag (comment, "is_indie");
    recording.has_union_sessions = EmbeddedJson::getFlag (comment, "has_union_sessions");

    // The pointer stays valid after the temporary var is gone because comment still holds the same
    // reference-counted array. Sessions are added without clearing the list, so reading twice into
    // one recording would double them.
    if (auto* sessions = comment.getProperty ("union_sessions", {}).getArray())
        for (auto& session : *sessions)
            recording.unionSessions.add (UnionSession::fromJson (session));

    // Set only when present, which leaves an empty release date open to FirstPublicationDate
    // later.
    const auto releaseDate = EmbeddedJson::getText (comment, "release_date");

    if (releaseDate.isNotEmpty())
        recording.release_date = RinText::normaliseDate (releaseDate);

    recording.albumRef.disc_number = EmbeddedJson::getText (comment, "disc_number");

    for (auto [name, value] : { std::pair<const char*, juce::CachedValue<juce::String>*> { "track_number", &recording.albumRef.track_number },
                                { "tempo", &recording.tempo },
                                { "duration", &recording.duration } })
    {
        const auto text = EmbeddedJson::getText (comment, name);

        // The typed element wins; the Comment's text is used only where that element gave nothing.
        if (text.isNotEmpty() && value->get().isEmpty())
            *value = text;
    }

    readFileDetailsWithoutType (comment, recording);
}

namespace
{
// Places the contributor's roles and instruments on the participant's roles in document order,
// which is the writer's role order, so each role lands on the slot that carries its studio
// reference.
void readContributorRoles (const XmlNode& contributor, juce::ValueTree& participant)
{
    // Starts at the first role without a detail, so roles that already have one are not
    // overwritten.
    int position = nextEmptySlot (participant, 0);
    bool markerSeen = false;
    bool nextMusicianIsValue = false;

    // A valid file lists every Role before the InstrumentTypes, so the "Musician" that marks
    // the instruments need not stand next to them.
    bool hasInstrument = false;

    // Has to be known before the main loop, which meets the marker ahead of the instruments it
    // announces.
    for (auto* element : contributor.getChildIterator())
        hasInstrument = hasInstrument || element->hasTagName ("InstrumentType");

    for (auto* element : contributor.getChildIterator())
    {
        if (! isRoleOrInstrument (*element))
            continue;

        const auto text = readRoleText (*element);
        const bool isInstrument = element->hasTagName ("InstrumentType");

        if (! isInstrument)
        {
            if (text.isEmpty())
                continue;

            // Decides whether this Musician is a marker to skip or a value to place. In Musician,
            // Musician, Guitar the first is followed by another, so it is skipped and the second
            // is placed. In Musician, Producer, Guitar it is the first marker before an instrument
            // and is skipped. A single Musician without instruments meets neither condition and is
            // placed as a role.
            if (text == musician && ! nextMusicianIsValue)
            {
                auto* next = nextRoleOrInstrument (element);
                const bool beforeFirstInstrument = hasInstrument && ! markerSeen;
                const bool beforeMusicianValue = next != nullptr && next->hasTagName ("Role") && readRoleText (*next) == musician;

                if (beforeFirstInstrument || beforeMusicianValue)
                {
                    // Set for both kinds of marker, as the writer lets one marker serve a Musician
                    // value and the instruments alike. A later lone Musician is then a value.
                    markerSeen = true;
                    nextMusicianIsValue = beforeMusicianValue;
                    continue;
                }
            }

            nextMusicianIsValue = false;
        }

        placeRole (participant, position, roleForValue (text, isInstrument ? instrumentTypeSet : "ResourceContributorRole"));
        // Searches on from the slot after the one just used, so slots fill from front to back and
        // none is visited twice.
        position = nextEmptySlot (participant, position + 1);
    }
}
} // namespace

void readContributors (const XmlNode& soundRecording, const ParticipantsByReference& participants)
{
    // A participant may have several Contributor elements. This remembers who has been given a
    // featured flag, so that a later element without one doesn't clear it. It compares addresses,
    // so find must give the same pointer for the same participant throughout.
    std::unordered_set<const juce::ValueTree*> featuredGiven;

    for (auto* contributor : soundRecording.getChildIterator())
    {
        if (! contributor->hasTagName ("Contributor"))
            continue;

        // A reference to an unknown party skips the whole contributor. For a known one the
        // featured and credited flags are read even when its roles are left alone.
        auto* participant = participants.find (getChildText (contributor, "ContributorPartyReference"));

        if (participant == nullptr)
            continue;

        // Roles taken whole from the party's extras stay as they are.
        if (! participant->getChildWithName (IDs::ROLE_LIST).hasProperty (rolesFromExtrasMarker()))
            readContributorRoles (*contributor, *participant);

        // No featured flag is an empty value, as the writer leaves it out for one.
        if (auto* featured = getChildByPath (contributor, "HasMadeFeaturedContribution"))
        {
            participant->setProperty (IDs::is_featured, featured->getAllSubText() == "true" ? "Yes" : "No", nullptr);
            featuredGiven.insert (participant);
        }
        else if (featuredGiven.count (participant) == 0)
        {
            participant->setProperty (IDs::is_featured, juce::String(), nullptr);
        }

        // A missing element counts as credited, matching the writer, which gives false only for
        // "No".
        participant->setProperty (IDs::is_credited, getChildText (contributor, "IsCreditedArtist") == "false" ? "No" : "Yes", nullptr);
    }
}
} // namespace zarn::rin1p1
