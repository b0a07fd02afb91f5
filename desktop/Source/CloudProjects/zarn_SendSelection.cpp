/*
 * Loads files into documents and notifies once at the end, even when none loaded.
 */
#include "zarn_SendSelection.h"

void SendSelection::setFiles (const juce::Array<juce::File>& files)
{
    rins.clear();

    for (const auto& file : files)
    {
        auto result = zarn::loadRinFile (file);

        if (result.loaded)
            rins.add (result.rin);
    }

    if (onChanged != nullptr)
        onChanged();
}
