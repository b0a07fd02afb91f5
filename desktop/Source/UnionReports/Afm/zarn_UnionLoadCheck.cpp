/*
 * Decides whether the loaded files can share one AFM form, and helps fill the page from them. The
 * check collects problem bits across the whole selection instead of stopping at the first, so the
 * caller can report them together. It reads each entry's document, not the recording made from it.
 */
#include "zarn_UnionLoadCheck.h"

#include "UnionReports/Shared/zarn_FormValueTables.h"
#include "UnionReports/Shared/zarn_ParticipantRules.h"

namespace zarn
{
UnionLoadCheck checkLoadedUnionRins (const juce::Array<LoadedUnionRin>& loaded, int reportTypeId)
{
    UnionLoadCheck result;

    if (loaded.isEmpty())
        return result;

    // The first file's title is the one the others are compared with. Titles "A", "" and "B" give
    // missingAlbumTitle and severalAlbums, 2 | 4 = 6; an empty title is not compared.
    const auto reference = loaded.getReference (0).rin.recording.albumRef.album.album_title.get();
    bool participantsFound = false;
    bool producerFound = false;

    for (const auto& entry : loaded)
    {
        const auto& recording = entry.rin.recording;
        const auto albumTitle = recording.albumRef.album.album_title.get();

        if (recording.artist_name.get().isEmpty())
            result.problems |= UnionLoadCheck::missingArtistName;

        if (albumTitle.isEmpty())
            result.problems |= UnionLoadCheck::missingAlbumTitle;
        else if (albumTitle != reference)
            result.problems |= UnionLoadCheck::severalAlbums;

        if (entry.rin.participantList.tree.getNumChildren() > 0)
            participantsFound = true;

        // One producer in one file is enough for the whole form, so later files are not searched;
        // the break leaves only the participant loop.
        if (! producerFound)
            for (const auto& participant : entry.rin.getParticipants())
                if (hasProductionRole (participant))
                {
                    producerFound = true;
                    break;
                }
    }

    if (! participantsFound)
        result.problems |= UnionLoadCheck::noParticipants;

    // The search runs for both forms, but its failure counts only on B9.
    if (! producerFound && reportTypeId == afmB9ReportTypeId)
        result.problems |= UnionLoadCheck::noProducer;

    result.ok = result.problems == 0;
    return result;
}

juce::Array<Participant> newStudioParticipants (const Rin& rin, const juce::Array<Participant>& listed)
{
    juce::Array<Participant> result;

    for (const auto& participant : rin.getParticipants())
    {
        if (! participant.isStudio())
            continue;

        const auto name = participant.name.get();
        // Names must match exactly, including case, for a studio to count as listed.
        const bool known = std::any_of (listed.begin(), listed.end(), [&] (const Participant& p) { return p.name.get() == name; });

        if (! known)
            result.add (participant);
    }

    return result;
}

juce::String afmExportButtonText (const juce::String& text, int reportTypeId)
{
    return text + " " + (reportTypeId == afmB4ReportTypeId ? "B4" : "B9");
}
} // namespace zarn
