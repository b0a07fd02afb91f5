/*
 * Stores one credited party as a PARTICIPANT tree with two child lists, reached through bound
 * members and list views. The constructors pass a tree to the base and then bind; the getters
 * return new views of the same child trees, so an edit through one view shows in the others. The
 * role tests read the list tree directly. copyFrom merges another participant in and
 * resetFromTemplate replaces the contents, both taking deep copies of the children. Order indexes
 * are stored as text but compared as numbers.
 */
namespace zarn
{
Participant::Participant (bool withDefaultItems)
    : ValueTreeBackedObject (createDefaultTree (withDefaultItems), nullptr)
{
    bind();
}

Participant::Participant (juce::ValueTree treeToUse, juce::UndoManager* undoManagerToUse)
    : ValueTreeBackedObject (std::move (treeToUse), undoManagerToUse)
{
    bind();
}

Participant::~Participant() = default;

juce::ValueTree Participant::createDefaultTree (bool withDefaultItems)
{
    juce::ValueTree newTree (IDs::PARTICIPANT);
    // The id is set to -1 explicitly because a missing property would read as 0 through the bound
    // member.
    newTree.setProperty (IDs::id, -1, nullptr);
    newTree.setProperty (IDs::order_index, juce::String(), nullptr);
    newTree.setProperty (IDs::name, juce::String(), nullptr);
    newTree.setProperty (IDs::legal_name, juce::String(), nullptr);
    newTree.setProperty (IDs::other_aliases, juce::String(), nullptr);
    newTree.setProperty (IDs::ipn, juce::String(), nullptr);
    newTree.setProperty (IDs::isni, juce::String(), nullptr);
    newTree.setProperty (IDs::address1, juce::String(), nullptr);
    newTree.setProperty (IDs::address2, juce::String(), nullptr);
    newTree.setProperty (IDs::city, juce::String(), nullptr);
    newTree.setProperty (IDs::state, juce::String(), nullptr);
    newTree.setProperty (IDs::post_code, juce::String(), nullptr);
    newTree.setProperty (IDs::country, juce::String(), nullptr);
    newTree.setProperty (IDs::rights_organization, juce::String(), nullptr);
    newTree.setProperty (IDs::participation_date, juce::String(), nullptr);
    newTree.setProperty (IDs::country_of_performance, juce::String(), nullptr);
    newTree.setProperty (IDs::email, juce::String(), nullptr);
    newTree.setProperty (IDs::phone, juce::String(), nullptr);
    newTree.setProperty (IDs::ipi_cae, juce::String(), nullptr);
    newTree.setProperty (IDs::manager, juce::String(), nullptr);
    newTree.setProperty (IDs::attorney, juce::String(), nullptr);
    newTree.setProperty (IDs::notes, juce::String(), nullptr);
    newTree.setProperty (IDs::birth_date, juce::String(), nullptr);
    newTree.setProperty (IDs::apple_artist_id, juce::String(), nullptr);
    newTree.setProperty (IDs::ssn, juce::String(), nullptr);
    // These two are the words "Yes" and "No", matching their text members, while
    // linked_to_cloud_profile and is_union_member are real bools. Code that tests them must not
    // mix the two forms.
    newTree.setProperty (IDs::is_credited, "Yes", nullptr);
    newTree.setProperty (IDs::is_featured, "No", nullptr);
    newTree.setProperty (IDs::linked_to_cloud_profile, false, nullptr);
    newTree.setProperty (IDs::cloud_profile_type, juce::String(), nullptr);
    newTree.setProperty (IDs::is_union_member, false, nullptr);
    newTree.setProperty (IDs::hashid, juce::String(), nullptr);
    newTree.setProperty (IDs::reference_id, juce::String(), nullptr);

    // Both lists are created even when they stay empty, so that bind finds them and has nothing to
    // append.
    juce::ValueTree roles (IDs::ROLE_LIST);
    juce::ValueTree publisherRefs (IDs::PUBLISHER_REF_LIST);

    if (withDefaultItems)
    {
        roles.appendChild (Role::createDefaultTree(), nullptr);
        publisherRefs.appendChild (PublisherRef::createDefaultTree(), nullptr);
    }

    newTree.appendChild (roles, nullptr);
    newTree.appendChild (publisherRefs, nullptr);
    return newTree;
}

void Participant::bind()
{
    // The properties are bound to the tree from treeForValues, but the two lists below are bound
    // to the participant's own tree.
    auto values = treeForValues (IDs::PARTICIPANT);
    id.referTo (values, IDs::id, undoManager);
    order_index.referTo (values, IDs::order_index, undoManager);
    name.referTo (values, IDs::name, undoManager);
    legal_name.referTo (values, IDs::legal_name, undoManager);
    other_aliases.referTo (values, IDs::other_aliases, undoManager);
    ipn.referTo (values, IDs::ipn, undoManager);
    isni.referTo (values, IDs::isni, undoManager);
    address1.referTo (values, IDs::address1, undoManager);
    address2.referTo (values, IDs::address2, undoManager);
    city.referTo (values, IDs::city, undoManager);
    state.referTo (values, IDs::state, undoManager);
    post_code.referTo (values, IDs::post_code, undoManager);
    country.referTo (values, IDs::country, undoManager);
    rights_organization.referTo (values, IDs::rights_organization, undoManager);
    participation_date.referTo (values, IDs::participation_date, undoManager);
    country_of_performance.referTo (values, IDs::country_of_performance, undoManager);
    email.referTo (values, IDs::email, undoManager);
    phone.referTo (values, IDs::phone, undoManager);
    ipi_cae.referTo (values, IDs::ipi_cae, undoManager);
    manager.referTo (values, IDs::manager, undoManager);
    attorney.referTo (values, IDs::attorney, undoManager);
    notes.referTo (values, IDs::notes, undoManager);
    birth_date.referTo (values, IDs::birth_date, undoManager);
    apple_artist_id.referTo (values, IDs::apple_artist_id, undoManager);
    is_credited.referTo (values, IDs::is_credited, undoManager);
    is_featured.referTo (values, IDs::is_featured, undoManager);
    ssn.referTo (values, IDs::ssn, undoManager);
    hashid.referTo (values, IDs::hashid, undoManager);
    reference_id.referTo (values, IDs::reference_id, undoManager);
    linked_to_cloud_profile.referTo (values, IDs::linked_to_cloud_profile, undoManager);
    cloud_profile_type.referTo (values, IDs::cloud_profile_type, undoManager);
    is_union_member.referTo (values, IDs::is_union_member, undoManager);
    // A missing list is appended here through the undo manager, so making a view of an incomplete
    // tree changes that tree.
    roleList.bind (tree, IDs::ROLE_LIST, undoManager);
    publisherRefList.bind (tree, IDs::PUBLISHER_REF_LIST, undoManager);
}

juce::Array<Role> Participant::getRoles() const
{
    return roleList.getItems();
}

// Roles taken from another participant are moved, not copied: setItems takes each tree out of its
// old parent. Pass copies when the other participant must keep its roles.
void Participant::setRoles (const juce::Array<Role>& roles)
{
    roleList.setItems (roles);
}

juce::Array<PublisherRef> Participant::getPublisherRefs() const
{
    return publisherRefList.getItems();
}

void Participant::addDefaultRole()
{
    roleList.addDefaultItem();
}

void Participant::addDefaultPublisherRef()
{
    publisherRefList.addDefaultItem();
}

bool Participant::hasRoleWithCategory (const juce::String& categoryToFind) const
{
    // Reads the property straight from each child without making Role views. A role with no
    // category property reads as empty text, so searching for an empty category finds it.
    for (const auto& role : roleList.tree)
        if (role.getProperty (IDs::category).toString() == categoryToFind)
            return true;

    return false;
}

bool Participant::hasRoleWithDetail (const juce::String& detailToFind) const
{
    for (const auto& role : roleList.tree)
        if (role.getProperty (IDs::detail).toString() == detailToFind)
            return true;

    return false;
}

const juce::String& Participant::studioCategory()
{
    static const juce::String category ("Studio");
    return category;
}

bool Participant::isStudioRoleList (const juce::ValueTree& roleList)
{
    // An invalid tree has no children and so gives false.
    for (const auto& role : roleList)
        if (role[IDs::category].toString() == studioCategory())
            return true;

    return false;
}

bool Participant::isStudio() const
{
    return hasRoleWithCategory (studioCategory());
}

bool Participant::isOrganization() const
{
    static const juce::String organization ("Organization");
    // A studio counts as an organization even without a role of that category. Publishers are not
    // covered, since isPublisher looks at the detail instead.
    return hasRoleWithCategory (organization) || isStudio();
}

// Parses as much of the text as forms an integer: " 12a" gives 12, "-3" gives -3, "2.9" gives 2,
// and "abc" or an empty text gives 0.
juce::int64 Participant::orderIndexValue (const juce::String& orderIndex)
{
    auto text = orderIndex.getCharPointer();

    while (text.isWhitespace())
        ++text;

    bool negative = false;

    if (*text == '-' || *text == '+')
    {
        negative = (*text == '-');
        ++text;
    }

    // The value is capped at 2 to the power 53. Ten times the cap plus 9 is about 9.0e16, well
    // within 64 bits, so the product cannot overflow before jmin trims it. Longer digit runs stay
    // at the cap and compare as equal.
    juce::int64 value = 0;

    // Saturate rather than overflow on absurdly long digit runs.
    for (; text.isDigit(); ++text)
        value = juce::jmin ((juce::int64) 1 << 53, value * 10 + (*text - '0'));

    return negative ? -value : value;
}

int Participant::compareOrderIndex (const Participant& other) const
{
    // Comparing numbers puts "9" before "10", which text order would not. An unset index counts as
    // 0 and so comes before "1".
    const auto mine = orderIndexValue (order_index.get());
    const auto theirs = orderIndexValue (other.order_index.get());

    if (mine == theirs)
        return 0;

    return mine < theirs ? -1 : 1;
}

void Participant::copyFrom (const Participant& source)
{
    ValueTreeHelpers::copyNonEmptyProperties (source.tree, tree, undoManager);

    if (! roleList.tree.isValid())
        return;

    // A role is identified by detail and studio name; the category plays no part. If this
    // participant has ("Mixer", "A"), a source role ("Mixer", "B") is added, but another ("Mixer",
    // "A") is not, even under a different category.
    juce::Array<std::pair<juce::String, juce::String>> ownPairs;

    for (const auto& role : getRoles())
        ownPairs.add ({ role.detail.get(), role.studioRef.name.get() });

    for (const auto& role : source.getRoles())
    {
        // The copy is needed because a tree can have only one parent; the source keeps its own
        // role.
        if (! ownPairs.contains ({ role.detail.get(), role.studioRef.name.get() }))
            roleList.tree.appendChild (role.tree.createCopy(), roleList.undoManager);
    }
}

void Participant::resetFromTemplate (const Participant& templateParticipant)
{
    const auto& source = templateParticipant.tree;

    // When the template is a view of this same tree, there is nothing to copy.
    if (tree.isValid() && source != tree)
    {
        // Counts down because removing a property shifts those after it, which have already been
        // visited. Properties the template lacks must go, or old values would survive the reset.
        for (int i = tree.getNumProperties(); --i >= 0;)
        {
            const auto name = tree.getPropertyName (i);

            if (! source.hasProperty (name))
                tree.removeProperty (name, nullptr);
        }

        for (int i = 0; i < source.getNumProperties(); ++i)
        {
            const auto name = source.getPropertyName (i);
            tree.setProperty (name, source.getProperty (name), nullptr);
        }
    }

    auto replaceChildren = [] (juce::ValueTree& list, const juce::ValueTree& sourceList) {
        if (! list.isValid())
            return;

        list.removeAllChildren (nullptr);

        for (const auto& child : sourceList)
            list.appendChild (child.createCopy(), nullptr);
    };

    // With a shared tree, both lists would be the same, and emptying the target would destroy the
    // source before it was copied.
    if (source != tree)
    {
        replaceChildren (publisherRefList.tree, templateParticipant.publisherRefList.tree);
        replaceChildren (roleList.tree, templateParticipant.roleList.tree);
    }

    // These act only on an empty list, so copied items stay as they are. They run for a shared
    // tree too.
    addDefaultPublisherRef();
    addDefaultRole();
}

void sortParticipantsByOrderIndex (juce::Array<Participant>& participants)
{
    // Only the array is reordered, not the trees' places in any parent. The test must stay "less
    // than 0": accepting equality would break the ordering std::stable_sort requires. Moving a
    // participant binds all its members again, so sorting costs more than moving plain values.
    std::stable_sort (participants.begin(), participants.end(), [] (const Participant& a, const Participant& b) { return a.compareOrderIndex (b) < 0; });
}

bool Participant::isPublisher() const
{
    const auto& publisherNames = getPublisherRoleNames();

    for (const auto& role : roleList.tree)
        if (publisherNames.contains (role.getProperty (IDs::detail).toString()))
            return true;

    return false;
}

const juce::StringArray& getPublisherRoleNames()
{
    static const juce::StringArray names = [] {
        juce::StringArray result;

        for (const auto& value : DdexValues::getValuesForWriterPublisherType ("Publisher"))
            result.add (value.displayName);

        return result;
    }();

    return names;
}

} // namespace zarn
