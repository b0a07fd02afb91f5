#pragma once

#include <zarn_widgets/zarn_widgets.h>

/** The messages of the AFM union form page. */
namespace UnionFormAlerts
{
/** More than five files were chosen; the first five are loaded. */
zarn::AlertWindow tooManyFiles();

/** The message for the first problem of the load check (UnionLoadCheck bits), in the order
    missing information, several albums, no participants, no producer. */
zarn::AlertWindow loadProblem (int problems);

/** No musician of the loaded files is connected to the studio. */
zarn::AlertWindow noPerformersForStudio (const juce::String& studio);

/** Export was pressed before the form was complete. */
zarn::AlertWindow requiredInformationMissing();

/** The result of a write of the representative profiles. */
zarn::AlertWindow profilesResult (bool ok);
} // namespace UnionFormAlerts
