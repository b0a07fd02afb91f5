/*
 * Fills a combo box from a profile list and reports each pick as a profile. An item's id is its
 * position in the sorted itemProfiles plus one, so the items and that array must be rebuilt
 * together. Adding or removing a profile in the list triggers such a rebuild.
 */
namespace zarn
{
LocalProfileBox::LocalProfileBox (const juce::ValueTree& list)
    : ComboBox ("Select from saved profiles"),
      profileList (list)
{
    // Picks reach comboBoxChanged through the value backer only, so each pick reports once.
    // The value never selects: it holds a name, and a name may stand for several profiles.
    getValueObject().removeListener (&backer);
    profileList.addListener (this);
    refreshProfiles();
}

LocalProfileBox::~LocalProfileBox()
{
    profileList.removeListener (this);
}

void LocalProfileBox::refreshProfiles()
{
    // Read before the clearing, since the lookup needs both the selected id and the old array.
    const auto shown = getSelectedProfile().tree;
    clear (juce::dontSendNotification);
    itemProfiles.clearQuick();

    for (auto& profile : LocalProfile::createListFromTree (profileList))
        if (profile.profile_name.get().isNotEmpty())
            itemProfiles.add (profile.tree);

    // Names equal but for case keep their list order: "ann", "Bob", "Ann" become "ann", "Ann",
    // "Bob" with ids 1, 2 and 3.
    std::stable_sort (itemProfiles.begin(), itemProfiles.end(), [] (const juce::ValueTree& a, const juce::ValueTree& b) {
        return a[IDs::profile_name].toString().compareIgnoreCase (b[IDs::profile_name].toString()) < 0;
    });

    for (int i = 0; i < itemProfiles.size(); ++i)
        addItem (itemProfiles.getReference (i)[IDs::profile_name].toString(), i + 1);

    // Value trees compare by identity, so another profile of the same name is not selected by
    // mistake; a removed profile leaves nothing selected.
    if (const auto index = itemProfiles.indexOf (shown); shown.isValid() && index >= 0)
        setSelectedId (index + 1, juce::dontSendNotification);
}

LocalProfile LocalProfileBox::getSelectedProfile() const
{
    // With nothing selected the id is 0, and index -1 yields an invalid tree.
    return LocalProfile (itemProfiles[getSelectedId() - 1]);
}

void LocalProfileBox::comboBoxChanged (juce::ComboBox* comboBox)
{
    ComboBox::comboBoxChanged (comboBox);

    const auto picked = getSelectedProfile();

    if (picked.tree.isValid() && onProfileSelected != nullptr)
        onProfileSelected (picked);
}

void LocalProfileBox::valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree&)
{
    // Changes deeper inside a profile are reported here too, with a different parent, and need no
    // rebuild.
    if (parent == profileList)
        refreshProfiles();
}

void LocalProfileBox::valueTreeChildRemoved (juce::ValueTree& parent, juce::ValueTree&, int)
{
    if (parent == profileList)
        refreshProfiles();
}
} // namespace zarn
