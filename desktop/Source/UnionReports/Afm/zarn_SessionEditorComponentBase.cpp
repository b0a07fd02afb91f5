/*
 * Supplies the defaults for the section's panels: no field counts as missing unless a panel
 * overrides that, and SessionEditorPanel paints the background.
 */
#include "zarn_SessionEditorComponentBase.h"

#include "UnionReports/Shared/zarn_SessionEditorPanel.h"

namespace zarn
{
SessionEditorComponentBase::SessionEditorComponentBase() = default;
SessionEditorComponentBase::~SessionEditorComponentBase() = default;

bool SessionEditorComponentBase::highlightMissingFields (bool)
{
    return false;
}

void SessionEditorComponentBase::paint (juce::Graphics& g)
{
    SessionEditorPanel::paint (g, getLocalBounds());
}
} // namespace zarn
