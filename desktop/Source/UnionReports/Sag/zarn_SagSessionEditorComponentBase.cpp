/*
 * Paints a session panel by passing its whole local bounds to the shared panel painter, and
 * reports nothing missing by default.
 */
#include "zarn_SagSessionEditorComponentBase.h"

#include "UnionReports/Shared/zarn_SessionEditorPanel.h"

namespace zarn
{
SagSessionEditorComponentBase::SagSessionEditorComponentBase() = default;
SagSessionEditorComponentBase::~SagSessionEditorComponentBase() = default;

bool SagSessionEditorComponentBase::highlightIfMissing (bool)
{
    return false;
}

void SagSessionEditorComponentBase::paint (juce::Graphics& g)
{
    SessionEditorPanel::paint (g, getLocalBounds());
}
} // namespace zarn
