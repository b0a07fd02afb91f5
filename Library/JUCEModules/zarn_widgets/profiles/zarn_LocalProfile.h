#pragma once

namespace zarn
{
/**
    One saved participant profile: a LOCAL_PROFILE tree with its name and a PARTICIPANT child.
    A profile taken from a profile list shares that list's child tree; copies share it too.
*/
class LocalProfile
{
public:
    /** No profile: an invalid tree. */
    LocalProfile() : LocalProfile (juce::ValueTree()) {}

    /** Wraps (shares) the tree and binds profile_name. */
    explicit LocalProfile (juce::ValueTree profileTree);

    LocalProfile (const LocalProfile& other);
    LocalProfile& operator= (const LocalProfile& other);

    /** Binds profile_name to the tree's property, without an undo manager. */
    void bindProfileName();

    /**
        A new profile holding a deep copy of the participant's tree without the properties
        participation_date, notes and order_index.
    */
    static LocalProfile createFromParticipant (const juce::String& name, const Participant& participant);

    /**
        A profile from an element of the older profile file: a "Profile" element whose child
        elements carry one value each as text (see the profile manager). A missing element or one
        not named "Profile" gives a profile with an empty name and a default participant.
    */
    static LocalProfile fromLegacyXml (const juce::XmlElement* element);

    /** One profile per child of the LOCAL_PROFILE_LIST tree, in child order, sharing the children. */
    static juce::Array<LocalProfile> createListFromTree (const juce::ValueTree& profileList);

    /** A participant on a deep copy of this profile's PARTICIPANT child, without an undo manager. */
    Participant getParticipantCopy() const;

    juce::ValueTree tree;
    juce::CachedValue<juce::String> profile_name;

private:
    JUCE_LEAK_DETECTOR (LocalProfile)
};
} // namespace zarn
