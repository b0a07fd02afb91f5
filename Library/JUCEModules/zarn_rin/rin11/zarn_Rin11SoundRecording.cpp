namespace zarn::rin1p1
{
namespace
{
    using namespace ValueTreeHelpers;

    const juce::String musician = "Musician";
    const juce::String instrumentTypeSet = "InstrumentType";

    bool isRoleOrInstrument (const XmlNode& element)
    {
        return element.hasTagName ("Role") || element.hasTagName ("InstrumentType");
    }

    const XmlNode* nextRoleOrInstrument (const XmlNode* element)
    {
        for (auto* next = element->getNextElement(); next != nullptr; next = next->getNextElement())
            if (isRoleOrInstrument (*next))
                return next;

        return nullptr;
    }

    int nextEmptySlot (const juce::ValueTree& participant, int from)
    {
        const auto roles = participant.getChildWithName (IDs::ROLE_LIST);

        for (int i = juce::jmax (0, from); i < roles.getNumChildren(); ++i)
            if (roles.getChild (i)[IDs::detail].toString().isEmpty())
                return i;

        return roles.getNumChildren();
    }
} // namespace

std::unique_ptr<juce::XmlElement> writeResourceList (const Recording& recording, const juce::Array<Participant>& participants)
{
    auto list = std::make_unique<juce::XmlElement> ("ResourceList");
    auto* sound = list->createNewChildElement ("SoundRecording");
    auto& albumRef = recording.albumRef;

    addChildWithText (*sound, "DisplayArtistName", recording.artist_name.get());
    addTextByPath (sound, "DisplayArtist/PartyReference", "P-00001");
    addTextByPath (sound, "DisplayArtist/ArtisticRole", "Artist");

    if (recording.isrc.get().isNotEmpty())
        addTextByPath (sound, "SoundRecordingId/ISRC", recording.isrc.get());

    addChildWithText (*sound, "ResourceReference", "A1");
    auto* title = sound->createNewChildElement ("Title");
    title->setAttribute ("TitleType", "OriginalTitle");
    addChildWithText (*title, "TitleText", recording.title.get());

    auto addIfSet = [sound] (const char* tag, const juce::String& value)
    {
        if (value.isNotEmpty())
            addChildWithText (*sound, tag, value);
    };

    // Numbers that aren't numbers stay in the recording's comment instead.
    addIfSet ("SequenceNumber", isSchemaInteger (albumRef.track_number.get()) ? albumRef.track_number.get() : juce::String());
    addIfSet ("KeySignature", recording.key_signature.get());
    addIfSet ("TimeSignature", recording.time_signature.get());
    addIfSet ("Tempo", isSchemaDecimal (recording.tempo.get()) ? recording.tempo.get() : juce::String());
    addIfSet ("Duration", RinText::durationToIso (recording.duration.get()));

    if (recording.is_explicit.get().isNotEmpty())
        addChildWithText (*sound, "ParentalWarningType", recording.is_explicit.get() == "Yes" ? "Explicit" : "NotExplicit");

    if (recording.genre.get().isNotEmpty())
        addTextByPath (sound, "Genre/GenreText", recording.genre.get());

    // A SubGenre needs its GenreText; the album's genre is in the project as well.
    if (albumRef.album.genre.get().isNotEmpty() && recording.genre.get().isNotEmpty())
        addTextByPath (sound, "Genre/SubGenre", albumRef.album.genre.get());

    addChildWithText (*sound, "Comment", writeRecordingComment (recording));
    addChildWithText (*sound, "SoundRecordingMusicalWorkReference", "W1");
    writeContributors (*sound, participants);
    addChildWithText (*sound, "SoundRecordingProjectReference", "J1");
    writeSessionReferences (*sound, participants);

    if (recording.contains_samples.get().isNotEmpty())
        addChildWithText (*sound, "ContainsSamples", recording.contains_samples.get() == "Yes" ? "true" : "false");

    addIfSet ("MasteredDate", RinText::normaliseDate (recording.date_mastered.get()));
    return list;
}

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

    if (trackNumber.isNotEmpty() && ! isSchemaInteger (trackNumber))
        EmbeddedJson::set (comment, "track_number", trackNumber);

    if (recording.tempo.get().isNotEmpty() && ! isSchemaDecimal (recording.tempo.get()))
        EmbeddedJson::set (comment, "tempo", recording.tempo.get());

    writeFileDetailsWithoutType (comment, recording);
    return EmbeddedJson::toText (comment);
}

void writeContributors (juce::XmlElement& soundRecording, const juce::Array<Participant>& participants)
{
    std::vector<std::unique_ptr<juce::XmlElement>> contributors;

    for (auto& participant : participants)
    {
        if (participant.isStudio())
            continue;

        contributors.push_back (std::make_unique<juce::XmlElement> ("Contributor"));
        auto* contributor = contributors.back().get();
        addChildWithText (*contributor, "ContributorPartyReference", participant.reference_id.get());
        bool hasMusicianMarker = false;
        std::vector<std::pair<DdexValue, juce::String>> instruments;

        // Every Role comes before every InstrumentType; the party's extras keep the user's order
        // where reading this back would not restore it.
        for (const auto& role : participant.roleList.tree)
        {
            const auto detail = role[IDs::detail].toString();

            if (detail.isEmpty())
                continue;

            auto record = findRecordForRole (role[IDs::category].toString(), detail);

            if (isMusicalWorkRole (record))
                continue;

            if (record.allowedValueSet == instrumentTypeSet)
            {
                instruments.emplace_back (record, detail);
                continue;
            }

            if (writtenValueOf (record, detail) == musician)
            {
                addChildWithText (*contributor, "Role", musician);
                hasMusicianMarker = true;
            }

            addRoleElement (*contributor, "Role", record, detail);
        }

        if (! instruments.empty() && ! hasMusicianMarker)
            addChildWithText (*contributor, "Role", musician);

        for (auto& instrument : instruments)
            addRoleElement (*contributor, "InstrumentType", instrument.first, instrument.second);

        if (participant.is_featured.get().isNotEmpty())
            addChildWithText (*contributor, "HasMadeFeaturedContribution", participant.is_featured.get() == "Yes" ? "true" : "false");

        addChildWithText (*contributor, "IsCreditedArtist", participant.is_credited.get() == "No" ? "false" : "true");
    }

    appendChildren (soundRecording, std::move (contributors));
}

void writeSessionReferences (juce::XmlElement& soundRecording, const juce::Array<Participant>& participants)
{
    std::vector<std::unique_ptr<juce::XmlElement>> references;

    for (auto& participant : participants)
    {
        if (! participant.isStudio())
            continue;

        for (const auto& role : participant.roleList.tree)
        {
            if (role[IDs::category].toString() == Participant::studioCategory())
            {
                references.push_back (std::make_unique<juce::XmlElement> ("SoundRecordingSessionReference"));
                references.back()->addTextElement ("O" + juce::String ((int) references.size()));
            }
        }
    }

    appendChildren (soundRecording, std::move (references));
}

//==============================================================================
void readSoundRecording (const XmlNode& resourceList, Recording& recording, std::vector<juce::ValueTree>& participants)
{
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

    if (warning.isNotEmpty())
        recording.is_explicit = warning == "Explicit" ? "Yes" : "No";

    const auto samples = getChildText (sound, "ContainsSamples");

    if (samples.isNotEmpty())
        recording.contains_samples = samples == "true" ? "Yes" : "No";

    readRecordingComment (getChildText (sound, "Comment"), recording);
    readContributors (*sound, participants);
}

void readRecordingComment (const juce::String& json, Recording& recording)
{
    auto comment = EmbeddedJson::parseObject (json);
    recording.version = EmbeddedJson::getText (comment, "version");
    recording.original_artist = EmbeddedJson::getText (comment, "original_artist");
    recording.notes = EmbeddedJson::getText (comment, "public_notes");
    recording.private_notes = EmbeddedJson::getText (comment, "private_notes");
    recording.moods = EmbeddedJson::getText (comment, "recording_mood");
    recording.recording_date = EmbeddedJson::getText (comment, "recording_date");
    recording.is_indie = EmbeddedJson::getFlag (comment, "is_indie");
    recording.has_union_sessions = EmbeddedJson::getFlag (comment, "has_union_sessions");

    if (auto* sessions = comment.getProperty ("union_sessions", {}).getArray())
        for (auto& session : *sessions)
            recording.unionSessions.add (UnionSession::fromJson (session));

    const auto releaseDate = EmbeddedJson::getText (comment, "release_date");

    if (releaseDate.isNotEmpty())
        recording.release_date = RinText::normaliseDate (releaseDate);

    recording.albumRef.disc_number = EmbeddedJson::getText (comment, "disc_number");

    for (auto [name, value] : { std::pair<const char*, juce::CachedValue<juce::String>*> { "track_number", &recording.albumRef.track_number },
                                { "tempo", &recording.tempo } })
    {
        const auto text = EmbeddedJson::getText (comment, name);

        if (text.isNotEmpty() && value->get().isEmpty())
            *value = text;
    }

    readFileDetailsWithoutType (comment, recording);
}

void readContributors (const XmlNode& soundRecording, std::vector<juce::ValueTree>& participants)
{
    ParticipantsByReference byReference (participants);

    for (auto* contributor : soundRecording.getChildIterator())
    {
        if (! contributor->hasTagName ("Contributor"))
            continue;

        auto* participant = byReference.find (getChildText (contributor, "ContributorPartyReference"));

        if (participant == nullptr)
            continue;

        const bool rolesKnown = participant->getChildWithName (IDs::ROLE_LIST).hasProperty (rolesFromExtrasMarker());
        int position = nextEmptySlot (*participant, 0);
        bool markerSeen = false;
        bool nextMusicianIsValue = false;

        // Roles and instruments are placed in document order, which is the writer's role order,
        // so each role lands on the slot that carries its studio reference.
        for (auto* element : contributor->getChildIterator())
        {
            if (rolesKnown || ! isRoleOrInstrument (*element))
                continue;

            const auto text = readRoleText (*element);
            const bool isInstrument = element->hasTagName ("InstrumentType");

            if (! isInstrument)
            {
                if (text.isEmpty())
                    continue;

                if (text == musician && ! nextMusicianIsValue)
                {
                    auto* next = nextRoleOrInstrument (element);
                    const bool beforeFirstInstrument = next != nullptr && next->hasTagName ("InstrumentType") && ! markerSeen;
                    const bool beforeMusicianValue = next != nullptr && next->hasTagName ("Role") && readRoleText (*next) == musician;

                    if (beforeFirstInstrument || beforeMusicianValue)
                    {
                        markerSeen = true;
                        nextMusicianIsValue = beforeMusicianValue;
                        continue;
                    }
                }

                nextMusicianIsValue = false;
            }

            placeRole (*participant, position, roleForValue (text, isInstrument ? instrumentTypeSet : "ResourceContributorRole"));
            position = nextEmptySlot (*participant, position + 1);
        }

        if (auto* featured = getChildByPath (contributor, "HasMadeFeaturedContribution"))
            participant->setProperty (IDs::is_featured, featured->getAllSubText() == "true" ? "Yes" : "No", nullptr);

        participant->setProperty (IDs::is_credited, getChildText (contributor, "IsCreditedArtist") == "false" ? "No" : "Yes", nullptr);
    }
}
} // namespace zarn::rin1p1
