/*
 * Converts a Rin document to and from the JSON entry that a service exchanges. Writing turns a
 * tree's properties into a JSON object, then removes, renames or adds keys; rinToEntryJson joins
 * the parts and writes one element for each role of a participant. Reading fills new model objects
 * from the JSON and turns the service's flag texts back into "Yes" and "No"; rinFromEntryJson puts
 * the parts together. The writers work on JSON objects and leave the model's trees as they are.
 */
namespace zarn::RinJson
{
namespace
{
namespace Keys
{
const juce::Identifier albums { "albums" };
const juce::Identifier equipment { "equipment" };
const juce::Identifier professionals { "professionals" };
const juce::Identifier organizations { "organizations" };
const juce::Identifier publishers { "publishers" };
const juce::Identifier studios { "studios" };
const juce::Identifier studio { "studio" };
const juce::Identifier aliases { "aliases" };
const juce::Identifier noMonthDay { "no_month_day" };
const juce::Identifier noDay { "no_day" };
const juce::Identifier createdAt { "created_at" };
const juce::Identifier primaryImage { "primary_image" };
const juce::Identifier userId { "user_id" };
const juce::Identifier privateNotes { "private_notes" };
const juce::Identifier notificationType { "notification_type" };
const juce::Identifier recordingDate { "recording_date" };
const juce::Identifier isIndie { "is_indie" };
const juce::Identifier hasUnionSessions { "has_union_sessions" };
} // namespace Keys

// The entry's texts for is_explicit, which the model holds as "Yes" and "No".
const juce::String explicitText { "Explicit" };
const juce::String notExplicitText { "NotExplicit" };

// The value must hold an object: the assertion only stops debug builds. The reference is good only
// while some var or pointer still holds that object.
juce::DynamicObject& objectOf (const juce::var& value)
{
    jassert (value.getDynamicObject() != nullptr);
    return *value.getDynamicObject();
}

void removeAll (juce::DynamicObject& object, std::initializer_list<juce::Identifier> keys)
{
    for (const auto& key : keys)
        object.removeProperty (key);
}

juce::var propertiesWithout (const juce::ValueTree& tree, std::initializer_list<juce::Identifier> keys)
{
    auto object = ValueTreeHelpers::getPropertiesAsJSON (tree);
    removeAll (objectOf (object), keys);
    return object;
}

// An empty list becomes a void var, which JSON writes as null rather than [].
juce::var arrayOrNull (juce::Array<juce::var>&& items)
{
    return items.isEmpty() ? juce::var() : juce::var (std::move (items));
}

// A missing property gives an empty text, so callers need not tell missing from empty.
juce::String textOf (const juce::ValueTree& tree, const juce::Identifier& key)
{
    return tree.getProperty (key).toString();
}

// The role at the position in the participant's ROLE_LIST, or a detached default role.
Role roleAt (const Participant& participant, int roleIndex)
{
    const auto roles = participant.getRoles();
    // A copied Role is a further view of the same tree, so a change to the result would change the
    // participant's role. A negative index also gives the default role.
    return juce::isPositiveAndBelow (roleIndex, roles.size()) ? roles.getReference (roleIndex) : Role();
}

// Lists the publishers that have both a name and an order index; the others are left out. Each
// gets the publisher display name as its role and loses its id and ref_id. With none left the
// result is null.
juce::var publishersToEntryJson (const Participant& participant)
{
    const auto publisherRole = DdexValues::getPublisherValue().displayName;
    juce::Array<juce::var> publishers;

    for (const auto& ref : participant.getPublisherRefs())
    {
        if (textOf (ref.tree, IDs::name).isEmpty() || textOf (ref.tree, IDs::order_index).isEmpty())
            continue;

        auto object = ValueTreeHelpers::getPropertiesAsJSON (ref.tree);
        objectOf (object).setProperty (IDs::role, publisherRole);
        removeAll (objectOf (object), { IDs::id, IDs::ref_id });
        publishers.add (object);
    }

    return arrayOrNull (std::move (publishers));
}

// Gathers the studios of all the participant's roles, skipping those without a name or order
// index. Nothing is merged, so two roles at one studio give two elements.
juce::var studiosToEntryJson (const Participant& participant)
{
    juce::Array<juce::var> studios;

    for (const auto& role : participant.getRoles())
    {
        const auto& studioTree = role.studioRef.tree;

        if (textOf (studioTree, IDs::name).isNotEmpty() && textOf (studioTree, IDs::order_index).isNotEmpty())
            studios.add (propertiesWithout (studioTree, { IDs::id }));
    }

    return arrayOrNull (std::move (studios));
}

// The first role alone decides, so a participant with mixed roles counts as what its first role
// says. One without roles is no organization.
bool isOrganizationEntry (const Participant& participant)
{
    const auto roles = participant.getRoles();

    return ! roles.isEmpty()
        && DdexValues::getCategoriesForParticipantType ("Organization").contains (roles.getReference (0).category.get());
}

// "1"/"0" as the service writes credit flags, back to the model's "Yes"/"No".
void readCreditFlagBack (juce::ValueTree& tree, const juce::Identifier& key)
{
    // A text other than these two, such as "Yes", stays as it is.
    const auto text = textOf (tree, key);

    if (text == "1")
        tree.setProperty (key, "Yes", nullptr);
    else if (text == "0")
        tree.setProperty (key, "No", nullptr);
}
} // namespace

//==============================================================================
juce::var recordingToEntryJson (const Recording& recording, bool dropIdentifiers, const juce::String& userId)
{
    auto object = ValueTreeHelpers::getPropertiesAsJSON (recording.tree);
    auto& properties = objectOf (object);

    const auto isExplicit = properties.getProperty (IDs::is_explicit).toString();

    // An empty value stays empty, meaning not stated; a text other than "Yes" becomes
    // "NotExplicit".
    if (isExplicit.isNotEmpty())
        properties.setProperty (IDs::is_explicit, isExplicit == "Yes" ? explicitText : notExplicitText);

    if (dropIdentifiers)
        removeAll (properties, { Keys::privateNotes, IDs::id, IDs::hashid, Keys::userId, Keys::createdAt, Keys::primaryImage });

    // Set after the removal above, which would otherwise take the new user id away again.
    if (userId.isNotEmpty())
        properties.setProperty (Keys::userId, userId);

    return object;
}

juce::var albumRefToEntryJson (const AlbumRef& albumRef, bool dropIdentifiers, const juce::String& userId)
{
    auto object = ValueTreeHelpers::getPropertiesAsJSON (albumRef.album.tree);
    completeReleaseDate (object);

    auto& properties = objectOf (object);
    // The track and disc numbers belong to the reference, not the album, so the album's properties
    // don't bring them.
    properties.setProperty (IDs::track_number, albumRef.track_number.get());
    properties.setProperty (IDs::disc_number, albumRef.disc_number.get());

    if (dropIdentifiers)
        removeAll (properties, { IDs::id, IDs::hashid, Keys::userId });

    if (userId.isNotEmpty())
        properties.setProperty (Keys::userId, userId);

    return object;
}

// Fills a partial release date up to a full one and flags what was made up. "2021--" becomes
// "2021-01-01" with no_month_day, and "2021-05-" becomes "2021-05-01" with no_day. A complete
// date, or a text that doesn't split into three parts, is left alone and gets no flags.
void completeReleaseDate (juce::var& albumObject)
{
    auto* properties = albumObject.getDynamicObject();

    if (properties == nullptr)
        return;

    juce::StringArray parts;
    parts.addTokens (properties->getProperty (IDs::release_date).toString(), "-", "\"");

    if (parts.size() != 3 || parts[0].isEmpty() || (parts[1].isNotEmpty() && parts[2].isNotEmpty()))
        return;

    const auto& year = parts[0];
    const auto& month = parts[1];

    // With no month, a day that is present is dropped too: "2021--15" also gives "2021-01-01".
    if (month.isEmpty())
    {
        properties->setProperty (Keys::noMonthDay, true);
        properties->setProperty (Keys::noDay, false);
        properties->setProperty (IDs::release_date, year + "-01-01");
    }
    else
    {
        properties->setProperty (Keys::noDay, true);
        properties->setProperty (Keys::noMonthDay, false);
        properties->setProperty (IDs::release_date, year + "-" + month + "-01");
    }
}

// Writes the participant as seen through one of its roles. With flatRole the role is a plain text
// and "studios" lists the studios of all roles; without it the role is an object holding its name
// and its own studio. An index out of range acts like a default role.
juce::var participantRoleToEntryJson (const Participant& participant, int roleIndex, bool flatRole)
{
    const auto& tree = participant.tree;
    auto object = propertiesWithout (tree, { IDs::reference_id, IDs::linked_to_cloud_profile, IDs::cloud_profile_type, IDs::ssn, IDs::id, IDs::is_union_member, IDs::is_credited });
    auto& properties = objectOf (object);

    // The two flags default differently: only "No" gives not credited, and only "Yes" gives
    // featured, so an empty value means credited and not featured.
    properties.setProperty (IDs::is_credited, textOf (tree, IDs::is_credited) == "No" ? "0" : "1");
    // Removing the key first makes setProperty append it after is_credited; setting an existing
    // key would keep its old place.
    properties.removeProperty (IDs::is_featured);
    properties.setProperty (IDs::is_featured, textOf (tree, IDs::is_featured) == "Yes" ? "1" : "0");

    if (textOf (tree, IDs::hashid).isEmpty())
        properties.removeProperty (IDs::hashid);

    properties.setProperty (Keys::publishers, publishersToEntryJson (participant));

    const auto role = roleAt (participant, roleIndex);
    const auto detail = role.detail.get();

    if (flatRole)
    {
        properties.setProperty (IDs::role, detail);
        properties.setProperty (Keys::studios, studiosToEntryJson (participant));
    }
    else if (detail.isNotEmpty())
    {
        // The Ptr keeps the object alive while it is filled; the var below then takes its own
        // reference.
        juce::DynamicObject::Ptr nested = new juce::DynamicObject();
        nested->setProperty (IDs::name, detail);
        nested->setProperty (Keys::studio, propertiesWithout (role.studioRef.tree, { IDs::id }));
        properties.setProperty (IDs::role, juce::var (nested.get()));
    }

    return object;
}

// Starts from the nested participant form and drops the personal, credit and publisher fields. The
// role object with its studio stays.
juce::var organizationRoleToEntryJson (const Participant& participant, int roleIndex)
{
    auto object = participantRoleToEntryJson (participant, roleIndex, false);
    removeAll (objectOf (object), { IDs::reference_id, IDs::notes, IDs::other_aliases, IDs::legal_name, IDs::phone, IDs::ipn, IDs::rights_organization, IDs::birth_date, IDs::participation_date, IDs::country_of_performance, IDs::manager, IDs::attorney, IDs::apple_artist_id, IDs::is_credited, IDs::is_featured, Keys::publishers, Keys::studios });
    return object;
}

// A participant with three roles gives three elements, and one without roles gives none.
// stripServerFields removes the identifiers of both the recording and its album before userId is
// set.
juce::var rinToEntryJson (const Rin& rin, bool stripServerFields, bool includeStudios, const juce::String& userId)
{
    auto entry = recordingToEntryJson (rin.recording, stripServerFields, userId);
    auto& properties = objectOf (entry);

    // The entry has a list of albums, the document just one, so the list has a single element.
    properties.setProperty (Keys::albums, juce::Array<juce::var> { albumRefToEntryJson (rin.recording.albumRef, stripServerFields, userId) });

    juce::Array<juce::var> equipment;

    for (const auto& item : rin.getEquipment())
        equipment.add (item.name.get());

    properties.setProperty (Keys::equipment, std::move (equipment));

    juce::Array<juce::var> professionals, organizations;

    for (const auto& participant : rin.getParticipants())
    {
        // Decided once per participant, so all its roles go to the same list.
        const bool isOrganization = isOrganizationEntry (participant);
        const auto roleCount = participant.getRoles().size();

        for (int i = 0; i < roleCount; ++i)
        {
            if (isOrganization)
                organizations.add (organizationRoleToEntryJson (participant, i));
            else
                professionals.add (participantRoleToEntryJson (participant, i, includeStudios));
        }
    }

    // Unlike a participant's publishers, these lists are written as empty arrays when there is
    // nothing in them.
    properties.setProperty (Keys::professionals, std::move (professionals));
    properties.setProperty (Keys::organizations, std::move (organizations));
    removeAll (properties, { Keys::notificationType, Keys::recordingDate, Keys::isIndie, Keys::hasUnionSessions });
    return entry;
}

//==============================================================================
Recording recordingFromEntryJson (const juce::var& entry)
{
    Recording recording;
    ValueTreeHelpers::setPropertiesFromJSON (recording.tree, entry);

    const auto isExplicit = textOf (recording.tree, IDs::is_explicit);

    // The reverse of recordingToEntryJson; a text that is neither of the two stays as it came.
    if (isExplicit == explicitText)
        recording.tree.setProperty (IDs::is_explicit, "Yes", nullptr);
    else if (isExplicit == notExplicitText)
        recording.tree.setProperty (IDs::is_explicit, "No", nullptr);

    const auto albums = entry.getProperty (Keys::albums, {});

    // A missing or empty list keeps the recording's default album, and keeps albumRefFromEntryJson
    // from indexing an empty array.
    if (albums.isArray() && albums.size() > 0)
    {
        const auto albumRef = albumRefFromEntryJson (albums);
        recording.albumRef.copyPropertiesFrom (albumRef);
    }

    return recording;
}

// Takes a single album object or an array, of which it reads the first element; an array must not
// be empty.
AlbumRef albumRefFromEntryJson (const juce::var& albums)
{
    const auto element = albums.isArray() ? albums[0] : albums;

    AlbumRef albumRef;
    ValueTreeHelpers::setPropertiesFromJSON (albumRef.album.tree, element);

    const auto text = [&element] (const juce::Identifier& key) { return element.getProperty (key, {}).toString(); };

    // Read from the album element, where albumRefToEntryJson writes them.
    albumRef.disc_number = text (IDs::disc_number);
    albumRef.track_number = text (IDs::track_number);

    auto& album = albumRef.album;

    // Sets these members again as text, so a JSON number 12 is held as "12" and a missing key
    // gives an empty text.
    for (auto* member : { &album.id, &album.hashid, &album.is_searchable, &album.is_viewable, &album.album_title,
                          &album.artist_name, &album.catalog_id, &album.emails, &album.genre })
        *member = text (member->getPropertyID());

    return albumRef;
}

// Adds one participant for each element, in order. A key that is missing or holds no array adds
// none.
void addParticipantsFromEntryJson (Rin& rin, const juce::var& entry, const juce::Identifier& key)
{
    const auto* elements = entry.getProperty (key, {}).getArray();

    if (elements == nullptr)
        return;

    for (const auto& element : *elements)
        rin.addParticipant (participantFromEntryJson (element));
}

Participant participantFromEntryJson (const juce::var& object)
{
    Participant participant (false);
    auto& tree = participant.tree;
    ValueTreeHelpers::setPropertiesFromJSON (tree, object);

    // Must follow the copy of the properties, as it rewrites the values just read.
    readCreditFlagBack (tree, IDs::is_credited);
    readCreditFlagBack (tree, IDs::is_featured);

    // A filled alias list replaces other_aliases: ["A", "B"] gives "A, B". An empty or missing
    // list leaves the property as read above.
    if (const auto* aliases = object.getProperty (Keys::aliases, {}).getArray(); aliases != nullptr && ! aliases->isEmpty())
    {
        juce::StringArray texts;

        for (const auto& alias : *aliases)
            texts.add (alias.toString());

        tree.setProperty (IDs::other_aliases, texts.joinIntoString (", "), nullptr);
    }

    if (const auto* publishers = object.getProperty (Keys::publishers, {}).getArray())
    {
        for (const auto& element : *publishers)
        {
            PublisherRef ref;
            ValueTreeHelpers::setPropertiesFromJSON (ref.tree, element);
            participant.publisherRefList.add (ref);
        }
    }

    if (const auto* studios = object.getProperty (Keys::studios, {}).getArray())
    {
        for (const auto& element : *studios)
        {
            // A new role for each studio, because copies of a Role share its tree: one declared
            // outside the loop would be overwritten by the next element. Only its studio reference
            // is filled; category and detail keep their defaults.
            Role role;
            ValueTreeHelpers::setPropertiesFromJSON (role.studioRef.tree, element);
            participant.roleList.add (role);
        }
    }

    return participant;
}

// The entry holds equipment as plain names, so only the name is set. A value that is no array
// gives an empty list.
juce::Array<Equipment> equipmentFromEntryJson (const juce::var& equipment)
{
    juce::Array<Equipment> items;

    if (const auto* elements = equipment.getArray())
    {
        for (const auto& element : *elements)
        {
            Equipment item;
            item.name = element.toString();
            items.add (item);
        }
    }

    return items;
}

Rin rinFromEntryJson (const juce::var& entry)
{
    Rin rin;

    const auto recording = recordingFromEntryJson (entry);
    rin.recording.copyPropertiesFrom (recording);

    // Professionals are added before organizations, so a document that mixed them comes back in
    // that order.
    addParticipantsFromEntryJson (rin, entry, Keys::professionals);
    addParticipantsFromEntryJson (rin, entry, Keys::organizations);

    const auto equipment = entry.getProperty (Keys::equipment, {});

    // An empty array sets an empty list, while a missing key leaves the new document's equipment
    // untouched.
    if (equipment.isArray())
        rin.setEquipment (equipmentFromEntryJson (equipment));

    return rin;
}
} // namespace zarn::RinJson
