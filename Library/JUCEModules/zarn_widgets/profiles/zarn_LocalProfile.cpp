/*
 * Builds, wraps and copies saved profiles kept as value trees. Both factories end in
 * makeProfileTree, which copies the participant, so a new profile is independent of its source.
 * Wrapping or copying a profile shares the tree instead, and profile_name has to be bound again
 * each time the tree handle is set.
 */
namespace zarn
{
namespace
{
juce::ValueTree makeProfileTree (const juce::String& name, const juce::ValueTree& participantTree)
{
    juce::ValueTree profile (IDs::LOCAL_PROFILE);
    profile.setProperty (IDs::profile_name, name, nullptr);

    // A value tree can have just one parent, so a copy is appended; it also keeps the removals
    // below out of the caller's tree.
    auto participant = participantTree.createCopy();

    for (auto& id : { IDs::participation_date, IDs::notes, IDs::order_index })
        participant.removeProperty (id, nullptr);

    profile.appendChild (participant, nullptr);
    return profile;
}

const juce::XmlElement* firstChildNamedIgnoringCase (const juce::XmlElement& parent, const juce::String& name)
{
    for (auto* child : parent.getChildIterator())
        if (child->getTagName().equalsIgnoreCase (name))
            return child;

    return nullptr;
}

juce::String textOf (const juce::XmlElement* element)
{
    return element != nullptr ? element->getAllSubText() : juce::String();
}
} // namespace

LocalProfile::LocalProfile (juce::ValueTree profileTree)
    : tree (std::move (profileTree))
{
    bindProfileName();
}

LocalProfile::LocalProfile (const LocalProfile& other)
    : tree (other.tree)
{
    bindProfileName();
}

LocalProfile& LocalProfile::operator= (const LocalProfile& other)
{
    if (this != &other)
    {
        tree = other.tree;
        // Without this the cached name would go on reading and writing the tree held before the
        // assignment.
        bindProfileName();
    }

    return *this;
}

void LocalProfile::bindProfileName()
{
    profile_name.referTo (tree, IDs::profile_name, nullptr, {});
}

LocalProfile LocalProfile::createFromParticipant (const juce::String& name, const Participant& participant)
{
    return LocalProfile (makeProfileTree (name, participant.tree));
}

LocalProfile LocalProfile::fromLegacyXml (const juce::XmlElement* element)
{
    auto participant = Participant::createDefaultTree (false);

    if (element == nullptr || ! element->getTagName().equalsIgnoreCase ("Profile"))
        return LocalProfile (makeProfileTree ({}, participant));

    auto name = textOf (firstChildNamedIgnoringCase (*element, "ProfileName"));

    for (auto* child : element->getChildIterator())
    {
        auto tag = child->getTagName();

        // Text nodes have an empty tag name, which can't form an identifier. A child element city
        // holding "Rome" sets the property city to "Rome".
        if (tag.isNotEmpty() && tag != "ProfileName")
            participant.setProperty (juce::Identifier (tag), child->getAllSubText(), nullptr);
    }

    Participant view (participant, nullptr);
    // The role is built from two elements read together; a missing one counts as empty text.
    view.setRoles ({ Role (textOf (firstChildNamedIgnoringCase (*element, "role_category")),
                           textOf (firstChildNamedIgnoringCase (*element, "role"))) });

    return LocalProfile (makeProfileTree (name, participant));
}

juce::Array<LocalProfile> LocalProfile::createListFromTree (const juce::ValueTree& profileList)
{
    juce::Array<LocalProfile> profiles;

    if (profileList.isValid())
        for (auto child : profileList)
            profiles.add (LocalProfile (child));

    return profiles;
}

Participant LocalProfile::getParticipantCopy() const
{
    // An invalid profile tree has no children either, so an empty profile also gives the default
    // participant below.
    auto child = tree.getChildWithName (IDs::PARTICIPANT);

    if (! child.isValid())
        return Participant();

    return Participant (child.createCopy(), nullptr);
}
} // namespace zarn
