/*
 * Keeps the representative profiles in a file-backed list and tells the page how each write ended.
 * The list has a single save callback, so a flag set by remove() decides whether onRemoved or
 * onSaved gets the result.
 */
#include "zarn_UnionRepProfileStore.h"

#include "UnionReports/Shared/zarn_UnionFormIds.h"

namespace zarn
{
juce::File UnionRepProfileStore::getDefaultFile()
{
    return UnionFormFiles::getDataFile ("UnionRepProfiles.ovd");
}

UnionRepProfileStore::UnionRepProfileStore (const juce::File& file)
    : profiles (UnionIds::UNION_REP_PROFILES.toString(), file == juce::File() ? getDefaultFile() : file)
{
    // Captures this, which is sound because the class cannot be copied.
    profiles.onSaved = [this] (bool ok) { saveCompleted (ok); };
}

UnionRepProfileStore::~UnionRepProfileStore()
{
    // The list outlives this body, so its callback is cleared before it is torn down.
    profiles.onSaved = nullptr;
}

void UnionRepProfileStore::add (const UnionRepresentative& representative)
{
    profiles.add (representative);
}

void UnionRepProfileStore::remove (const juce::String& profileName)
{
    // Set before the tree changes, so that a write caused by the removal finds it.
    removing = true;
    auto root = profiles.getTree();
    root.removeChild (root.getChildWithProperty (UnionIds::profile_name, profileName), nullptr);
}

UnionRepresentative UnionRepProfileStore::find (const juce::String& profileName) const
{
    return { profiles.getTree().getChildWithProperty (UnionIds::profile_name, profileName), nullptr };
}

juce::StringArray UnionRepProfileStore::names() const
{
    juce::StringArray result;

    for (const auto& profile : profiles.getAll())
        result.add (profile.profile_name.get());

    return result;
}

void UnionRepProfileStore::saveCompleted (bool ok)
{
    const auto& completion = removing ? onRemoved : onSaved;
    // Cleared before the callback runs; a handler that calls remove() again then keeps its new
    // flag.
    removing = false;

    if (completion)
        completion (ok);
}
} // namespace zarn
