#pragma once

#include "UnionReports/Shared/zarn_FileBasedValueTreeArray.h"
#include "zarn_UnionRepresentative.h"

namespace zarn
{
/**
    The representative profiles saved on this machine ("UnionRepProfiles.ovd"): loaded when the
    AFM page is built and written again after every change. The page learns of each write
    through onSaved, or onRemoved when the write follows a removal.
*/
class UnionRepProfileStore
{
public:
    /** The profile file in the program's data folder. */
    static juce::File getDefaultFile();

    /** Loads the profiles from the file (the default file when none is given). */
    explicit UnionRepProfileStore (const juce::File& file = {});
    ~UnionRepProfileStore();

    /** Appends the representative's tree as the last profile; an existing profile of the same
        name stays. */
    void add (const UnionRepresentative& representative);

    /** Removes the first profile of that name; nothing when there is none (the next write is
        then still reported through onRemoved). */
    void remove (const juce::String& profileName);

    /** The first profile of that name, or a view of an invalid tree (all texts empty). */
    UnionRepresentative find (const juce::String& profileName) const;

    /** The profile names in list order, duplicates kept. */
    juce::StringArray names() const;

    /** The profiles in list order. */
    juce::Array<UnionRepresentative> getAll() const { return profiles.getAll(); }

    std::function<void (bool)> onSaved;
    std::function<void (bool)> onRemoved;

private:
    void saveCompleted (bool ok);

    FileBasedValueTreeArray<UnionRepresentative> profiles;
    bool removing = false;

    JUCE_DECLARE_NON_COPYABLE (UnionRepProfileStore)
};
} // namespace zarn
