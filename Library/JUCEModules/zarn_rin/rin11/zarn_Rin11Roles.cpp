namespace zarn::rin1p1
{
DdexValue findRecordForRole (const juce::String& category, const juce::String& detail)
{
    auto record = DdexValues::findByDisplayName (detail, category);

    if (record.isEmpty() && category.isNotEmpty())
        record = DdexValues::findByDisplayName (detail, {});

    return record;
}

bool isMusicalWorkRole (const DdexValue& record)
{
    return record.allowedValueSet == "CreativeMusicalWorkContributorRole"
        || record.allowedValueSet == "BusinessMusicalWorkContributorRole";
}

std::pair<juce::String, juce::String> roleForValue (const juce::String& value, const juce::String& preferredSet)
{
    if (value.isEmpty())
        return {};

    if (preferredSet.isNotEmpty())
    {
        // The first record of the table for each value and allowed-value set.
        static const auto firstByValueAndSet = []
        {
            std::map<std::pair<juce::String, juce::String>, const DdexValue*> map;

            for (auto& record : DdexValues::getAll())
                map.emplace (std::make_pair (record.value, record.allowedValueSet), &record);

            return map;
        }();

        const auto found = firstByValueAndSet.find ({ value, preferredSet });

        if (found != firstByValueAndSet.end())
            return { found->second->category, found->second->displayName };
    }

    auto record = DdexValues::findByValue (value, {});

    if (record.isEmpty())
        return { {}, value };

    return { record.category, record.displayName };
}

void placeRole (Participant& participant, int index, const std::pair<juce::String, juce::String>& categoryAndDetail)
{
    auto& roleList = participant.roleList;

    if (index < roleList.tree.getNumChildren())
    {
        auto role = roleList.tree.getChild (index);
        role.setProperty (IDs::category, categoryAndDetail.first, roleList.undoManager);
        role.setProperty (IDs::detail, categoryAndDetail.second, roleList.undoManager);
        return;
    }

    if (! roleList.tree.isValid())
        return;

    auto role = Role::createDefaultTree();
    role.setProperty (IDs::category, categoryAndDetail.first, nullptr);
    role.setProperty (IDs::detail, categoryAndDetail.second, nullptr);
    roleList.tree.appendChild (role, roleList.undoManager);
}

ParticipantsByReference::ParticipantsByReference (juce::Array<Participant>& participants)
{
    for (auto& participant : participants)
        byReference.emplace (participant.reference_id.get(), &participant);
}

Participant* ParticipantsByReference::find (const juce::String& reference) const
{
    auto found = byReference.find (reference);
    return found != byReference.end() ? found->second : nullptr;
}
} // namespace zarn::rin1p1
