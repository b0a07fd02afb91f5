#pragma once

namespace zarn
{
/**
    Anyone credited on a recording (performer, writer, engineer, producer, studio, publisher or
    another organization), with a list of roles and a list of publisher references.
*/
class Participant : public ValueTreeBackedObject
{
public:
    /** A new default tree, no undo manager. With the flag, the role list and the publisher
        reference list each hold one default item; without it both are empty. */
    explicit Participant (bool withDefaultItems = false);

    /** Views the given tree (shared) with the undo manager; missing children are created. */
    Participant (juce::ValueTree tree, juce::UndoManager* undoManager);

    /** Further views of the other's tree, as ValueTreeBackedObject's copies and moves are. */
    Participant (const Participant& other) : ValueTreeBackedObject (other) { bind(); }
    Participant (Participant&& other) : ValueTreeBackedObject (std::move (other)) { bind(); }
    Participant& operator= (const Participant& other)
    {
        ValueTreeBackedObject::operator= (other);
        bind();
        return *this;
    }

    ~Participant() override;

    /** A new PARTICIPANT tree holding every property at its default, in the fixed order, and the default children. */
    static juce::ValueTree createDefaultTree (bool withDefaultItems = false);

    /** One view per child of ROLE_LIST, in child order, sharing the role trees. */
    juce::Array<Role> getRoles() const;

    /** Replaces the children of ROLE_LIST by the roles' trees (shared), through the list's undo
        manager. Does nothing when the participant has no valid role list. */
    void setRoles (const juce::Array<Role>& roles);

    /** One view per child of PUBLISHER_REF_LIST, in child order. */
    juce::Array<PublisherRef> getPublisherRefs() const;

    /** Appends one default ROLE when the role list is empty; otherwise nothing. */
    void addDefaultRole();

    /** Appends one default PUBLISHER_REF when the publisher reference list is empty. */
    void addDefaultPublisherRef();

    /** True when a role has exactly this category (case-sensitive). */
    bool hasRoleWithCategory (const juce::String& category) const;

    /** True when a role has exactly this detail (case-sensitive). */
    bool hasRoleWithDetail (const juce::String& detail) const;

    /** True when a role has the category "Studio". */
    bool isStudio() const;

    /** The category of a studio's roles, "Studio". */
    static const juce::String& studioCategory();

    /** True when a role of the ROLE_LIST tree has the category "Studio"; reads the tree as it
        is, without making a participant of it. */
    static bool isStudioRoleList (const juce::ValueTree& roleList);

    /** True when a role has the category "Organization", or the participant is a studio. */
    bool isOrganization() const;

    /** True when the detail of a role is one of the publisher role names (exact text). */
    bool isPublisher() const;

    /** -1, 0 or 1 comparing the integer values of the two order indexes (leading white space
        skipped, optional sign, digits up to the first other character; no digits counts as 0). */
    int compareOrderIndex (const Participant& other) const;

    /** Merges the source into this participant: fills this participant's unset properties from
        the source, and appends deep copies of the source's roles whose (detail, studio name)
        pair this participant does not have. Publisher references are not merged. */
    void copyFrom (const Participant& source);

    /** Makes this participant a copy of the template's data (no undo manager): its properties,
        and deep copies of its publisher references and roles; an empty list then gets one
        default item. */
    void resetFromTemplate (const Participant& templateParticipant);

    /** The integer value of an order-index text, as compareOrderIndex reads it. */
    static juce::int64 orderIndexValue (const juce::String& orderIndex);

    juce::CachedValue<juce::int64> id;
    juce::CachedValue<juce::String> order_index;
    juce::CachedValue<juce::String> name;
    juce::CachedValue<juce::String> legal_name;
    juce::CachedValue<juce::String> other_aliases;
    juce::CachedValue<juce::String> ipn;
    juce::CachedValue<juce::String> isni;
    juce::CachedValue<juce::String> address1;
    juce::CachedValue<juce::String> address2;
    juce::CachedValue<juce::String> city;
    juce::CachedValue<juce::String> state;
    juce::CachedValue<juce::String> post_code;
    juce::CachedValue<juce::String> country;
    juce::CachedValue<juce::String> rights_organization;
    juce::CachedValue<juce::String> participation_date;
    juce::CachedValue<juce::String> country_of_performance;
    juce::CachedValue<juce::String> email;
    juce::CachedValue<juce::String> phone;
    juce::CachedValue<juce::String> ipi_cae;
    juce::CachedValue<juce::String> manager;
    juce::CachedValue<juce::String> attorney;
    juce::CachedValue<juce::String> notes;
    juce::CachedValue<juce::String> birth_date;
    juce::CachedValue<juce::String> apple_artist_id;
    juce::CachedValue<juce::String> is_credited;
    juce::CachedValue<juce::String> is_featured;
    juce::CachedValue<juce::String> ssn;
    juce::CachedValue<juce::String> hashid;
    juce::CachedValue<juce::String> reference_id;
    juce::CachedValue<bool> linked_to_cloud_profile;
    juce::CachedValue<juce::String> cloud_profile_type;
    juce::CachedValue<bool> is_union_member;
    EntityList<Role> roleList;
    EntityList<PublisherRef> publisherRefList;

private:
    void bind();
};

/** Sorts participants into ascending order-index order (compareOrderIndex). The sort is stable:
    participants with equal order indexes keep their relative order. */
void sortParticipantsByOrderIndex (juce::Array<Participant>& participants);

/** The display names of the records that the writer/publisher type "Publisher" maps to
    ("Publishing Company"), in order. Built once on first use. */
const juce::StringArray& getPublisherRoleNames();
} // namespace zarn
