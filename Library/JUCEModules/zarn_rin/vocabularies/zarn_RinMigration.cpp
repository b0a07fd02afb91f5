namespace zarn::RinMigration
{
namespace
{
// A current value keeps its name, even where an old name of the same text was renamed.
bool isCurrentDisplayName (const juce::String& name)
{
    return ! DdexValues::findByDisplayName (name, {}).isEmpty();
}

// Old names that RIN 1.0 used for roles of different categories.
struct CategoryRename
{
    const char* oldName;
    const char* category;
    const char* newName;
};

constexpr CategoryRename categoryRenames[] {
    { "Tar", "Stringed Instrument", "Tar (String)" },
};
} // namespace

juce::String getRenamedRole (const juce::String& oldName)
{
    if (oldName.isEmpty())
        return {};

    static const auto& map = getRenamedRoleMap();

    const auto found = map.find (oldName);
    return found != map.end() ? found->second : juce::String();
}

juce::String getMigratedRole (const juce::String& detail, const juce::String& category)
{
    if (detail.isEmpty() || isCurrentDisplayName (detail))
        return {};

    for (const auto& rename : categoryRenames)
        if (detail == rename.oldName && category == rename.category)
            return rename.newName;

    const auto newName = getRenamedRole (detail);
    return newName.isNotEmpty() ? newName : getRenamedRole (detail + " ");
}

bool isRenamedRole (const juce::String& name)
{
    return getMigratedRole (name, {}).isNotEmpty();
}

bool isWithdrawnRole (const juce::String& name)
{
    // "Moog Taurus Bass Pedals" is withdrawn and a current display name: it stays offered.
    return getWithdrawnRoles().contains (name) && ! isCurrentDisplayName (name);
}
} // namespace zarn::RinMigration
