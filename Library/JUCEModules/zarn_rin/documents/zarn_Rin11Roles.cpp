/*
 * Translates between the category and detail a role stores and the matching DdexValues record, and
 * finds or changes participants' data in place. findRecordForRole goes from role to record;
 * roleForValue goes back to the category and detail pair that placeRole takes.
 */
namespace zarn::rin1p1
{
DdexValue findRecordForRole (const Role& role)
{
    const auto detail = role.detail.get();
    const auto category = role.category.get();
    auto record = DdexValues::findByDisplayName (detail, category);

    // A detail filed under another category still resolves this way. With an empty category the
    // second lookup would only repeat the first.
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
        for (auto& record : DdexValues::getAll())
            if (record.value == value && record.allowedValueSet == preferredSet)
                return { record.category, record.displayName };

    auto record = DdexValues::findByValue (value, {});

    // An unknown value is kept as the detail, with no category, so its text is not lost.
    if (record.isEmpty())
        return { {}, value };

    return { record.category, record.displayName };
}

void placeRole (Participant& participant, int index, const std::pair<juce::String, juce::String>& categoryAndDetail)
{
    auto roles = participant.getRoles();

    if (index < roles.size())
    {
        // The array holds views, so writing to an element changes the participant's own role tree
        // without setRoles.
        auto& role = roles.getReference (index);
        role.category = categoryAndDetail.first;
        role.detail = categoryAndDetail.second;
        return;
    }

    // An index past the end appends: with two roles, index 5 gives a third role at index 2.
    roles.add (Role (categoryAndDetail.first, categoryAndDetail.second));
    participant.setRoles (roles);
}

// The result points into the caller's array, so it must not be used after the array grows or is
// reordered.
Participant* findByReference (juce::Array<Participant>& participants, const juce::String& reference)
{
    for (auto& participant : participants)
        if (participant.reference_id.get() == reference)
            return &participant;

    return nullptr;
}
} // namespace zarn::rin1p1
