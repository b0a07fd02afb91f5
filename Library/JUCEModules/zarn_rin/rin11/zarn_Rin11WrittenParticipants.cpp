namespace zarn::rin1p1
{
namespace
{
// The order index each participant is written with, so that the file names every studio and
// the references to one can be linked back: its own, or, for a studio that has none or whose
// order index an earlier participant has, the next number after the highest.
std::vector<juce::String> writtenOrderIndexes (const std::vector<juce::ValueTree>& trees)
{
    std::vector<juce::String> orderIndexes;
    orderIndexes.reserve (trees.size());
    juce::int64 highest = 0;

    for (const auto& tree : trees)
    {
        orderIndexes.push_back (tree[IDs::order_index].toString());
        highest = juce::jmax (highest, Participant::orderIndexValue (orderIndexes.back()));
    }

    std::unordered_set<juce::String, TextHash> taken;

    for (size_t i = 0; i < trees.size(); ++i)
    {
        auto& orderIndex = orderIndexes[i];
        const auto isNew = orderIndex.isNotEmpty() && taken.insert (orderIndex).second;

        if (! isNew && Participant::isStudioRoleList (trees[i].getChildWithName (IDs::ROLE_LIST)))
            orderIndex = juce::String (++highest);
    }

    return orderIndexes;
}
} // namespace

WrittenParticipants::WrittenParticipants (const Rin& rin)
{
    const auto& list = rin.participantList.tree;
    std::vector<juce::ValueTree> trees;
    trees.reserve ((size_t) list.getNumChildren());

    for (const auto& child : list)
        trees.push_back (child);

    participants.reserve (trees.size());
    int counter = 2;
    auto orderIndexes = writtenOrderIndexes (trees);

    for (auto index : orderByOrderIndex (orderIndexes))
    {
        auto& tree = trees[(size_t) index];
        const auto roleList = tree.getChildWithName (IDs::ROLE_LIST);
        const auto firstRole = roles.size();
        bool isStudio = false, holdsOtherRole = false;

        for (const auto& role : roleList)
        {
            auto category = role[IDs::category].toString();
            auto detail = role[IDs::detail].toString();
            const auto isStudioRole = category == zarn::Participant::studioCategory();
            isStudio = isStudio || isStudioRole;
            holdsOtherRole = holdsOtherRole || ! isStudioRole;
            const auto* record = detail.isEmpty() ? &recordForRole ({}, {}) : &recordForRole (category, detail);
            roles.push_back ({ role, std::move (category), std::move (detail), record });
        }

        juce::String reference;

        // A studio that is also, say, an engineer keeps that role and its details in a party.
        const auto isParty = ! isStudio || holdsOtherRole;

        if (isParty)
        {
            reference = "P-" + juce::String (++counter).paddedLeft ('0', 5);
            tree.setProperty (IDs::reference_id, reference, rin.participantList.undoManager);
        }

        anyStudio = anyStudio || isStudio;
        participants.push_back ({ tree, std::move (reference), firstRole, roles.size(), isStudio, isParty,
                                  std::move (orderIndexes[(size_t) index]) });
    }

    // Only publisher references look participants up by order index.
    const auto hasPublisherReferences = std::any_of (participants.begin(), participants.end(), [] (const Entry& participant) {
        return participant.tree.getChildWithName (IDs::PUBLISHER_REF_LIST).getNumChildren() > 0;
    });

    // A MusicPublisher affiliation names a publisher only: a reference to anyone else is not one.
    const auto& publisherNames = getPublisherRoleNames();
    const auto isPublisher = [this, &publisherNames] (const Entry& participant) {
        for (const auto& role : getRoles (participant))
            if (publisherNames.contains (role.detail))
                return true;

        return false;
    };

    for (size_t i = 0; hasPublisherReferences && i < participants.size(); ++i)
    {
        const auto orderIndex = participants[i].text (IDs::order_index);

        if (orderIndex.isNotEmpty() && participants[i].isParty && isPublisher (participants[i]))
            publishersByOrderIndex.emplace_back (orderIndex, i);
    }

    // Stable, so that the first of equal order indexes is found first.
    std::stable_sort (publishersByOrderIndex.begin(), publishersByOrderIndex.end(),
                      [] (const auto& a, const auto& b) { return a.first < b.first; });
}

WrittenParticipants::Roles WrittenParticipants::getRoles (const Entry& participant) const noexcept
{
    return { roles.data() + participant.firstRole, roles.data() + participant.endRole };
}

const WrittenParticipants::Entry* WrittenParticipants::findPublisher (const juce::String& orderIndex) const
{
    const auto found = std::lower_bound (publishersByOrderIndex.begin(), publishersByOrderIndex.end(), orderIndex,
                                         [] (const auto& entry, const juce::String& key) { return entry.first < key; });

    if (found == publishersByOrderIndex.end() || found->first != orderIndex)
        return nullptr;

    return &participants[found->second];
}
} // namespace zarn::rin1p1
