namespace zarn
{
LocalProfileBox::LocalProfileBox (const juce::ValueTree& list)
    : ComboBox ("Select from saved profiles"),
      profileList (list)
{
    // Picks reach comboBoxChanged through the value backer only, so each pick reports once.
    profileList.addListener (this);
    refreshProfiles();
}

LocalProfileBox::~LocalProfileBox()
{
    profileList.removeListener (this);
}

void LocalProfileBox::refreshProfiles()
{
    auto shown = getText();
    clear (juce::dontSendNotification);

    juce::StringArray names;

    for (auto& profile : LocalProfile::createListFromTree (profileList))
        if (profile.profile_name.get().isNotEmpty())
            names.add (profile.profile_name.get());

    names.sort (true);

    for (int i = 0; i < names.size(); ++i)
        addItem (names[i], i + 1);

    if (shown.isNotEmpty() && names.contains (shown))
        setText (shown, juce::dontSendNotification);
}

void LocalProfileBox::comboBoxChanged (juce::ComboBox* comboBox)
{
    ComboBox::comboBoxChanged (comboBox);

    auto picked = getText();

    if (picked.isEmpty() || onProfileSelected == nullptr)
        return;

    for (auto& profile : LocalProfile::createListFromTree (profileList))
    {
        if (profile.profile_name.get() == picked)
        {
            onProfileSelected (profile);
            return;
        }
    }
}

void LocalProfileBox::valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree&)
{
    if (parent == profileList)
        refreshProfiles();
}

void LocalProfileBox::valueTreeChildRemoved (juce::ValueTree& parent, juce::ValueTree&, int)
{
    if (parent == profileList)
        refreshProfiles();
}
} // namespace zarn
