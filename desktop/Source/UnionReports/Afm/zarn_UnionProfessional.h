#pragma once

#include <zarn_rin/zarn_rin.h>

namespace zarn
{
/** One musician of an AFM session (UNION_PROFESSIONAL) with a ROLE_LIST child. id_of_tunes holds
    one digit per recording played on, in the order added. Copies share the tree. */
class UnionProfessional : public ValueTreeBackedObject
{
public:
    /** A new default tree (empty texts, no_of_doubles "0", flags false, empty role list). */
    UnionProfessional();

    /** Views the given tree (shared); a tree without ROLE_LIST gets one. */
    UnionProfessional (juce::ValueTree tree, juce::UndoManager* undoManager);

    /** A new tree filled from the participant: name (legal name first), featured, producer and
        performer flags, joined street address, city, state, post code, SSN and a copy of each
        role's category and detail. */
    explicit UnionProfessional (const Participant& participant);

    UnionProfessional (const UnionProfessional& other);
    UnionProfessional (UnionProfessional&& other);
    UnionProfessional& operator= (const UnionProfessional& other);
    ~UnionProfessional() override;

    static juce::ValueTree createDefaultTree();

    /** True for equal names unless both home addresses, or both SSNs, are filled and differ. */
    bool isSamePerson (const UnionProfessional& other) const;

    /** Fills this row's unset texts from the other's (the four yes/no flags are never
        overwritten: the row keeps its own), then appends the other's recording digits that this
        row lacks. Roles are not merged. */
    void mergeFrom (const UnionProfessional& other);

    /** The properties as stored, then "roles" (the role details); social_security_number masked
        to its last four digits, id_of_tunes as an array of numbers, cartage_type and scale_type
        in lower case. */
    juce::var toJson() const override;

    juce::CachedValue<juce::String> employees_name;
    juce::CachedValue<juce::String> home_address;
    juce::CachedValue<juce::String> city;
    juce::CachedValue<juce::String> state;
    juce::CachedValue<juce::String> post_code;
    juce::CachedValue<juce::String> social_security_number;
    juce::CachedValue<bool> is_leader;
    juce::CachedValue<bool> is_featured;
    juce::CachedValue<bool> is_producer;
    juce::CachedValue<bool> is_performer;
    juce::CachedValue<juce::String> cartage_type;
    juce::CachedValue<juce::String> scale_type;
    juce::CachedValue<juce::String> local_union_no;
    juce::CachedValue<juce::String> card_no;
    juce::CachedValue<juce::String> no_of_doubles;
    juce::CachedValue<juce::String> id_of_tunes;
    EntityList<Role> roleList;

private:
    void bind();
};
} // namespace zarn
