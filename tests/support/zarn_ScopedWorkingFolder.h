#pragma once

#include <juce_core/juce_core.h>

namespace zarn::test
{
/** Makes the folder the working folder while it exists (JUCE reads a name such as "~name" as a
    path below it), then restores the one before. */
class ScopedWorkingFolder
{
public:
    explicit ScopedWorkingFolder (const juce::File& folder) : changed (folder.setAsCurrentWorkingDirectory()) {}
    ~ScopedWorkingFolder() { previous.setAsCurrentWorkingDirectory(); }

    /** True when the folder became the working folder. */
    bool isInPlace() const noexcept { return changed; }

private:
    juce::File previous = juce::File::getCurrentWorkingDirectory();
    bool changed;

    JUCE_DECLARE_NON_COPYABLE (ScopedWorkingFolder)
};
} // namespace zarn::test
