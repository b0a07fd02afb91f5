namespace zarn::RinMigration
{
juce::String getRenamedRole (const juce::String& oldName)
{
    if (oldName.isEmpty())
        return {};

    static const auto& map = getRenamedRoleMap();

    auto found = map.find (oldName);

    // Two keys end in a blank that the old names of RIN 1.0 files don't carry.
    if (found == map.end())
        found = map.find (oldName + " ");

    return found != map.end() ? found->second : juce::String();
}

bool isRenamedRole (const juce::String& name)
{
    if (name.isEmpty())
        return false;

    auto newName = getRenamedRole (name);
    return newName.isNotEmpty() && newName != name;
}

bool isWithdrawnRole (const juce::String& name)
{
    if (! getWithdrawnRoles().contains (name))
        return false;

    // A name that is also a current display name ("Moog Taurus Bass Pedals") is still offered.
    return DdexValues::findByDisplayName (name, {}).isEmpty();
}
} // namespace zarn::RinMigration
