/*
 * Builds the texts of the page's message windows as plain values: a title, a message and one
 * button. Nothing is shown or stored here; the page passes each window on to its prompts. Where a
 * function takes an argument, that alone decides the wording, so the caller must have found the
 * problem or the result first.
 */
#include "zarn_UnionFormAlerts.h"

#include "CloudProjects/zarn_CloudProjectAlerts.h"
#include "zarn_UnionLoadCheck.h"

namespace UnionFormAlerts
{
zarn::AlertWindow tooManyFiles()
{
    return { "More than 5 files selected", "Reports can only be generated for 5 recordings at a time", "OK" };
}

// Reports one problem even when several bits are set, and the order of the tests decides which. A
// missing artist name together with missing participants gives only "Missing information".
zarn::AlertWindow loadProblem (int problems)
{
    using Check = zarn::UnionLoadCheck;

    // Both bits share one window. If both are set, the text names the album title, and the artist
    // name goes unmentioned.
    if ((problems & (Check::missingArtistName | Check::missingAlbumTitle)) != 0)
        return { "Missing information",
                 juce::String ("The selected file(s) contain one or more recordings with a missing ")
                     + ((problems & Check::missingAlbumTitle) != 0 ? "album title" : "artist name"),
                 "OK" };

    if ((problems & Check::severalAlbums) != 0)
        return { "Too many albums selected", "Reports must be generated for one album at a time", "OK" };

    if ((problems & Check::noParticipants) != 0)
        return { "No participants found",
                 "The selected file(s) do not contain any participants.\n"
                 "Return to Zedaruv Edivuro and enter participants before generating a report",
                 "OK" };

    // Reached whenever none of the bits above is set, so 0 would also end here. Callers must test
    // for problems first.
    return { "No producer found",
             "The selected file(s) do not contain any producers.\n"
             "Return to Zedaruv Edivuro and enter a producer before generating a report",
             "OK" };
}

zarn::AlertWindow noPerformersForStudio (const juce::String& studio)
{
    return { "No performers found for studio:  " + studio,
             "Select another studio, or return to 'Zedaruv Edivuro' and connect at least one performer to the "
             "selected studio, and re-load the file.",
             "OK" };
}

zarn::AlertWindow requiredInformationMissing()
{
    return { "Required information is missing", "The highlighted fields must be completed before creating the report.", "OK" };
}

zarn::AlertWindow profilesResult (bool ok)
{
    if (ok)
        return { "Profiles updated", "Representative profiles were updated successfully", "OK" };

    return { "Profiles could not be updated",
             "Representative profiles could not be updated. Contact " + CloudProjectAlerts::supportEmail()
                 + " if this problem persists.",
             "OK" };
}
} // namespace UnionFormAlerts
