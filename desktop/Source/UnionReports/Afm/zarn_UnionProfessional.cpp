/*
 * Holds one musician's form row in a value tree, with cached values as typed access to its
 * properties. The constructors and the assignment end up in bind(), because the cached values
 * follow a tree only after referTo(). Rows come from a RIN participant, can be matched with
 * isSamePerson() and joined with mergeFrom(), and leave through toJson(), which reshapes some
 * values for output while the tree keeps them as entered.
 */
#include "zarn_UnionProfessional.h"

#include "UnionReports/Shared/zarn_ParticipantRules.h"
#include "UnionReports/Shared/zarn_UnionFormIds.h"
#include "UnionReports/Shared/zarn_UnionJsonValues.h"

namespace zarn
{
UnionProfessional::UnionProfessional()
    : ValueTreeBackedObject (createDefaultTree(), nullptr)
{
    bind();
}

UnionProfessional::UnionProfessional (juce::ValueTree treeToUse, juce::UndoManager* undoManagerToUse)
    : ValueTreeBackedObject (std::move (treeToUse), undoManagerToUse)
{
    bind();
}

// The default constructor runs first, so the fields and the role list are already bound and the
// assignments below write into the new tree.
UnionProfessional::UnionProfessional (const Participant& participant)
    : UnionProfessional()
{
    employees_name = participant.legal_name.get().isNotEmpty() ? participant.legal_name.get() : participant.name.get();
    // The participant stores this answer as text; only exactly "Yes" becomes true.
    is_featured = participant.is_featured.get() == "Yes";
    is_producer = hasProductionRole (participant);
    is_performer = hasPerformerRole (participant);
    home_address = joinStreetAddress (participant);
    city = participant.city.get();
    state = participant.state.get();
    post_code = participant.post_code.get();
    social_security_number = participant.ssn.get();

    // New Role objects keep the row's roles apart from the participant's, so an edit on the form
    // does not reach the loaded document.
    for (const auto& role : participant.getRoles())
        roleList.add (Role (role.category.get(), role.detail.get()));
}

UnionProfessional::UnionProfessional (const UnionProfessional& other)
    : ValueTreeBackedObject (other)
{
    // Only the base is copied; the cached values start unattached and must be bound to the shared
    // tree.
    bind();
}

// The named argument is an lvalue, so the base is copied and the source keeps its tree and stays
// usable.
UnionProfessional::UnionProfessional (UnionProfessional&& other)
    : ValueTreeBackedObject (other)
{
    bind();
}

UnionProfessional& UnionProfessional::operator= (const UnionProfessional& other)
{
    if (this != &other)
    {
        ValueTreeBackedObject::operator= (other);
        // The fields still point at the former tree after the base assignment; without a new bind,
        // reads and writes would go there.
        bind();
    }

    return *this;
}

UnionProfessional::~UnionProfessional() = default;

juce::ValueTree UnionProfessional::createDefaultTree()
{
    juce::ValueTree newTree (UnionIds::UNION_PROFESSIONAL);

    // Properties are written out even when empty, since a cached value's default alone does not
    // put a property into the tree.
    for (const auto* name : { &UnionIds::employees_name, &UnionIds::home_address, &IDs::city, &IDs::state,
                              &IDs::post_code, &UnionIds::social_security_number })
        newTree.setProperty (*name, juce::String(), nullptr);

    for (const auto* name : { &UnionIds::is_leader, &IDs::is_featured, &UnionIds::is_producer, &UnionIds::is_performer })
        newTree.setProperty (*name, false, nullptr);

    for (const auto* name : { &UnionIds::cartage_type, &UnionIds::scale_type, &UnionIds::local_union_no, &UnionIds::card_no })
        newTree.setProperty (*name, juce::String(), nullptr);

    newTree.setProperty (UnionIds::no_of_doubles, "0", nullptr);
    newTree.setProperty (UnionIds::id_of_tunes, juce::String(), nullptr);
    newTree.appendChild (juce::ValueTree (IDs::ROLE_LIST), nullptr);
    return newTree;
}

void UnionProfessional::bind()
{
    employees_name.referTo (tree, UnionIds::employees_name, nullptr);
    home_address.referTo (tree, UnionIds::home_address, nullptr);
    city.referTo (tree, IDs::city, nullptr);
    state.referTo (tree, IDs::state, nullptr);
    post_code.referTo (tree, IDs::post_code, nullptr);
    social_security_number.referTo (tree, UnionIds::social_security_number, nullptr);
    is_leader.referTo (tree, UnionIds::is_leader, nullptr, false);
    is_featured.referTo (tree, IDs::is_featured, nullptr, false);
    is_producer.referTo (tree, UnionIds::is_producer, nullptr, false);
    is_performer.referTo (tree, UnionIds::is_performer, nullptr, false);
    cartage_type.referTo (tree, UnionIds::cartage_type, nullptr);
    scale_type.referTo (tree, UnionIds::scale_type, nullptr);
    local_union_no.referTo (tree, UnionIds::local_union_no, nullptr);
    card_no.referTo (tree, UnionIds::card_no, nullptr);
    // The default "0" repeats the one in createDefaultTree(), so a given tree without this
    // property reads the same as a new row.
    no_of_doubles.referTo (tree, UnionIds::no_of_doubles, nullptr, "0");
    id_of_tunes.referTo (tree, UnionIds::id_of_tunes, nullptr);

    // An invalid tree cannot hold a ROLE_LIST child, so the role list is reset instead and drops
    // any list bound before an assignment.
    if (tree.isValid())
        roleList.bind (tree, IDs::ROLE_LIST, nullptr);
    else
        roleList = {};
}

bool UnionProfessional::isSamePerson (const UnionProfessional& other) const
{
    // A blank on either side is no conflict: the same name with an address in only one row still
    // matches, while two different filled SSNs keep the rows apart.
    return employees_name.get() == other.employees_name.get()
        && ! areConflicting (home_address.get(), other.home_address.get())
        && ! areConflicting (social_security_number.get(), other.social_security_number.get());
}

void UnionProfessional::mergeFrom (const UnionProfessional& other)
{
    // Tunes and flags are read before the copy, which may overwrite them in this tree.
    const auto ownTunes = id_of_tunes.get();
    const bool flags[] = { is_leader.get(), is_featured.get(), is_producer.get(), is_performer.get() };

    ValueTreeHelpers::copyNonEmptyProperties (other.tree, tree, nullptr);

    // A flag that reads false counts as unset to the copy; the row's own yes/no answers stay.
    is_leader = flags[0];
    is_featured = flags[1];
    is_producer = flags[2];
    is_performer = flags[3];
    // Starts from the saved digits, not from what the copy left: own "01" and other "12" give
    // "012".
    id_of_tunes = UnionJsonValues::appendMissingCharacters (ownTunes, other.id_of_tunes.get());
}

juce::var UnionProfessional::toJson() const
{
    auto json = ValueTreeBackedObject::toJson();
    // The pointer refers to the object that json owns, so the changes below show in the returned
    // value.
    auto* object = json.getDynamicObject();

    juce::Array<juce::var> roleDetails;

    // Only the details go out; the role categories are left behind.
    for (const auto& role : roleList.getItems())
        roleDetails.add (role.detail.get());

    object->setProperty (UnionIds::roles, roleDetails);
    // Setting an existing name replaces the base's value, so the full number stored in the tree
    // does not stay in the JSON under this key.
    object->setProperty (UnionIds::social_security_number, UnionJsonValues::maskSsn (social_security_number.get()));
    object->setProperty (UnionIds::id_of_tunes, UnionJsonValues::digitsToArray (id_of_tunes.get()));
    object->setProperty (UnionIds::cartage_type, cartage_type.get().toLowerCase());
    object->setProperty (UnionIds::scale_type, scale_type.get().toLowerCase());
    return json;
}
} // namespace zarn
