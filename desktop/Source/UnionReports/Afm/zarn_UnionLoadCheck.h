#pragma once

#include "zarn_UnionRecording.h"

namespace zarn
{
/** A file loaded into the AFM page: its document and the recording made from it. */
struct LoadedUnionRin
{
    Rin rin;
    UnionRecording recording;
};

/** What the check of the loaded files found: ok, or the problem bits. */
struct UnionLoadCheck
{
    enum Problem
    {
        missingArtistName = 1,
        missingAlbumTitle = 2,
        severalAlbums = 4,
        noParticipants = 8,
        noProducer = 16
    };

    bool ok = false;
    int problems = 0;
};

/** Checks the loaded files for one AFM form (report kind 18 or 19): every recording with an
    artist and an album title, one album, some participant, and on B9 (19) some producer. No
    file gives ok false without a problem. */
UnionLoadCheck checkLoadedUnionRins (const juce::Array<LoadedUnionRin>& loaded, int reportTypeId);

/** The studios of the document (participants with a role of category "Studio"), in order,
    whose name is not yet the name of a participant listed. */
juce::Array<Participant> newStudioParticipants (const Rin& rin, const juce::Array<Participant>& listed);

/** The text, a blank and the form's code: "B4" for kind 18, "B9" for any other. */
juce::String afmExportButtonText (const juce::String& text, int reportTypeId);
} // namespace zarn
