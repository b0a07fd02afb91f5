#pragma once

#include <juce_core/juce_core.h>

namespace zarn
{
/** Adds a person found in one more file to the collected rows: merged into the first collected
    row that is the same person (person.isSamePerson (row), then row.mergeFrom (person)), else
    appended. Rows share their trees, so the merge changes the collected row's tree. */
template <typename Professional>
void addOrMergeProfessional (juce::Array<Professional>& collected, const Professional& person)
{
    for (auto& row : collected)
    {
        if (person.isSamePerson (row))
        {
            row.mergeFrom (person);
            return;
        }
    }

    collected.add (person);
}
} // namespace zarn
