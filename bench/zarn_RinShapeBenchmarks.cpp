// Loading RIN 1.1 files of five shapes that once took time growing with the square of their
// size, each at two sizes (n and 4n): many distinct unknown top-level elements, one work
// contributor with many roles, one player in many sessions, many studios sharing one name (the
// last two also at n/4 and 16n), and many parties that each name a studio of a session type
// that none of the many studios of that name has (also at n/4). A step that is linear keeps "us_per_item" about the same at
// both sizes; a quadratic one makes it about four times larger at the larger size
// ("ratio_to_small" on the larger row). The last two shapes run the same instructions an item
// at every size, but their model takes about 3.5 KB an item: from some thousands of items on
// it outgrows the caches, and each pass over it costs more an item; and buffers of 4 MiB and
// more (the text from about 17,000 and 12,000 items) are fresh pages, slower to fill than the
// heap's. Both steps level off: the 16n row is about as fast an item as the 4n row.
// RinShapeSave saves, at n and 4n, what the reader makes of one work contributor holding n
// Composer roles, and of the other shapes but the first.
#include "zarn_BenchTimes.h"

#include <zarn_rin/zarn_rin.h>

namespace
{
constexpr juce::int64 sizeBound = 1024 * 1024 * 1024;

juce::String header()
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<rin:RecordingInformationNotification xmlns:rin=\"http://ddex.net/xml/f-rin/11\" SchemaVersionId=\"rin/11\" "
           "LanguageAndScriptCode=\"en\">\n"
           "<FileHeader><FileId>F1</FileId><FileCreatedDateTime>2024-01-01T00:00:00Z</FileCreatedDateTime>"
           "<SystemType>Bench</SystemType><Version>1</Version><FileCreator><PartyName><FullName>Bench</FullName>"
           "</PartyName></FileCreator></FileHeader>\n";
}

const juce::String footer = "</rin:RecordingInformationNotification>\n";

juce::String party (const juce::String& reference, const juce::String& name)
{
    return "<Party><PartyId/><PartyReference>" + reference + "</PartyReference><PartyName><FullName>" + name
        + "</FullName></PartyName><IsOrganization>false</IsOrganization></Party>";
}

enum Shape
{
    unknownElements,
    contributorRoles,
    playerSessions,
    studiosOfOneName,
    studioReferencesByType,
    writerRoles
};

juce::String makeText (Shape shape, int n)
{
    juce::MemoryOutputStream text;
    text << header();

    switch (shape)
    {
        case unknownElements:
            for (int i = 0; i < n; ++i)
                text << "<Unknown" << i << ">x</Unknown" << i << ">\n";
            break;

        case contributorRoles:
            text << "<PartyList>" << party ("P1", "Writer") << "</PartyList>\n<MusicalWorkList><MusicalWork>"
                 << "<MusicalWorkReference>W1</MusicalWorkReference><Contributor>"
                 << "<MusicalWorkContributorReference>P1</MusicalWorkContributorReference>";

            for (int i = 0; i < n; ++i)
                text << (i % 2 == 0 ? "<Role>Composer</Role>" : "<Role>Lyricist</Role>");

            text << "</Contributor></MusicalWork></MusicalWorkList>\n";
            break;

        case writerRoles:
            text << "<PartyList>" << party ("P1", "Writer") << "</PartyList>\n<MusicalWorkList><MusicalWork>"
                 << "<MusicalWorkReference>W1</MusicalWorkReference><Contributor>"
                 << "<MusicalWorkContributorReference>P1</MusicalWorkContributorReference>";

            for (int i = 0; i < n; ++i)
                text << "<Role>Composer</Role>";

            text << "</Contributor></MusicalWork></MusicalWorkList>\n";
            break;

        case playerSessions:
            text << "<PartyList>" << party ("P1", "Player") << "</PartyList>\n<SessionList>";

            for (int i = 0; i < n; ++i)
                text << "<Session><SessionReference>O" << i << "</SessionReference><SessionType>Tracking</SessionType>"
                     << "<Venue><VenueName>Room " << i << "</VenueName></Venue><Contributor SequenceNumber=\"1\">"
                     << "<SessionContributorReference>P1</SessionContributorReference></Contributor></Session>\n";

            text << "</SessionList>\n";
            break;

        case studiosOfOneName:
            text << "<PartyList>" << party ("P1", "Player") << "</PartyList>\n<SessionList>";

            for (int i = 0; i < n; ++i)
                text << "<Session><SessionId><ProprietaryId Namespace=\"" << zarn::ownDdexPartyId << "-OrderIndex\">"
                     << (i + 2) << "</ProprietaryId></SessionId><SessionReference>O" << i << "</SessionReference>"
                     << "<SessionType>Tracking</SessionType><Venue><VenueName>Same Room</VenueName></Venue>"
                     << "<Contributor SequenceNumber=\"1\"><SessionContributorReference>P1</SessionContributorReference>"
                     << "</Contributor></Session>\n";

            text << "</SessionList>\n";
            break;

        case studioReferencesByType:
            text << "<PartyList>";

            for (int i = 0; i < n; ++i)
                text << "<Party><PartyId><ProprietaryId Namespace=\"" << zarn::ownDdexPartyId
                     << "\">{\"studios\":[\"S (Mixing)\"]}</ProprietaryId></PartyId><PartyReference>P" << i
                     << "</PartyReference><PartyName><FullName>Engineer " << i
                     << "</FullName></PartyName><IsOrganization>false</IsOrganization></Party>\n";

            text << "</PartyList>\n<SessionList>";

            for (int i = 0; i < n; ++i)
                text << "<Session><SessionId><ProprietaryId Namespace=\"" << zarn::ownDdexPartyId << "-OrderIndex\">"
                     << (n + i + 1) << "</ProprietaryId></SessionId><SessionReference>O" << i << "</SessionReference>"
                     << "<SessionType>Tracking</SessionType><Venue><VenueName>S</VenueName></Venue></Session>\n";

            text << "</SessionList>\n";
            break;
    }

    text << footer;
    return text.toString();
}

using zarn::bench::threadSeconds;

zarn::bench::PerItemTimes perItemTimes;

void RinShapeLoad (benchmark::State& state)
{
    const auto shape = (Shape) state.range (0);
    const auto n = (int) state.range (1);
    const auto file = juce::File::getSpecialLocation (juce::File::tempDirectory)
                          .getChildFile ("zarn-bench-shape-" + juce::String ((int) shape) + "-" + juce::String (n) + ".rin");
    file.replaceWithText (makeText (shape, n));

    double best = 0.0;

    for (auto _ : state)
    {
        const auto start = threadSeconds();
        const auto result = zarn::loadRinFile (file, sizeBound);
        const auto seconds = threadSeconds() - start;
        state.SetIterationTime (seconds);
        best = best == 0.0 ? seconds : std::min (best, seconds);

        if (! result.loaded)
            state.SkipWithError ("the document is not loaded");
    }

    file.deleteFile();
    perItemTimes.report (state, (int) shape, n, best);
}

zarn::bench::PerItemTimes savePerItemTimes;

void RinShapeSave (benchmark::State& state)
{
    const auto shape = (Shape) state.range (0);
    const auto n = (int) state.range (1);
    const auto folder = juce::File::getSpecialLocation (juce::File::tempDirectory);
    const auto source = folder.getChildFile ("zarn-bench-shape-save-" + juce::String ((int) shape) + "-" + juce::String (n) + ".rin");
    const auto target = source.withFileExtension ("saved.rin");
    source.replaceWithText (makeText (shape, n));
    const auto loaded = zarn::loadRinFile (source, sizeBound);
    source.deleteFile();

    if (! loaded.loaded)
    {
        state.SkipWithError ("the document is not loaded");
        return;
    }

    double best = 0.0;

    for (auto _ : state)
    {
        const auto start = threadSeconds();
        const auto saved = zarn::saveRinFile (loaded.rin, target, sizeBound);
        const auto seconds = threadSeconds() - start;
        state.SetIterationTime (seconds);
        best = best == 0.0 ? seconds : std::min (best, seconds);

        if (saved.failed())
            state.SkipWithError ("the document is not saved");
    }

    target.deleteFile();
    savePerItemTimes.report (state, (int) shape, n, best);
}
} // namespace

// Shape, then n: each shape at n and 4n.
BENCHMARK (RinShapeLoad)
    ->Args ({ unknownElements, 5000 })
    ->Args ({ unknownElements, 20000 })
    ->Args ({ contributorRoles, 12500 })
    ->Args ({ contributorRoles, 50000 })
    ->Args ({ playerSessions, 1250 })
    ->Args ({ playerSessions, 5000 })
    ->Args ({ playerSessions, 20000 })
    ->Args ({ playerSessions, 80000 })
    ->Args ({ studiosOfOneName, 1250 })
    ->Args ({ studiosOfOneName, 5000 })
    ->Args ({ studiosOfOneName, 20000 })
    ->Args ({ studiosOfOneName, 80000 })
    ->Args ({ studioReferencesByType, 1250 })
    ->Args ({ studioReferencesByType, 5000 })
    ->Args ({ studioReferencesByType, 20000 })
    ->UseManualTime()
    ->Unit (benchmark::kMillisecond)
    ->Iterations (3);

BENCHMARK (RinShapeSave)
    ->Args ({ writerRoles, 25000 })
    ->Args ({ writerRoles, 100000 })
    ->Args ({ contributorRoles, 12500 })
    ->Args ({ contributorRoles, 50000 })
    ->Args ({ playerSessions, 5000 })
    ->Args ({ playerSessions, 20000 })
    ->Args ({ studiosOfOneName, 5000 })
    ->Args ({ studiosOfOneName, 20000 })
    ->Args ({ studioReferencesByType, 5000 })
    ->Args ({ studioReferencesByType, 20000 })
    ->UseManualTime()
    ->Unit (benchmark::kMillisecond)
    ->Iterations (3);
