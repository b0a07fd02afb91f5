// Loading and saving a large RIN 1.1 file, each beside the bare XML work on the same file:
// parsing it with juce::XmlDocument and writing the parsed tree with XmlElement::writeTo.
#include <benchmark/benchmark.h>

#include <zarn_rin/zarn_rin.h>

namespace
{
const char* const instruments[] = { "Drums", "Trumpet", "Lead Vocals", "Mixing Engineer", "Producer", "Songwriter" };
const char* const categories[] = { "Drums", "Brass", "Voice", "Engineer", "Production", "Contributor" };
const char* const sessionTypes[] = { "Tracking", "Mixing", "Mastering", "Overdub" };

// 1,000 participants (100 of them studios, one session each) with 3,000 roles in all.
zarn::Rin makeLargeDocument()
{
    zarn::Rin rin;
    rin.recording.artist_name = "Benchmark Artist";
    rin.recording.title = "Benchmark Title";
    juce::Array<zarn::Participant> participants;

    for (int i = 0; i < 100; ++i)
    {
        zarn::Participant studio (false);
        studio.order_index = juce::String (i + 1);
        studio.name = "Studio " + juce::String (i);
        studio.address1 = juce::String (i) + " Studio Road";
        studio.country = "Germany";
        studio.setRoles ({ zarn::Role ("Studio", sessionTypes[i % 4]) });
        participants.add (studio);
    }

    for (int i = 0; i < 900; ++i)
    {
        zarn::Participant participant (false);
        participant.order_index = juce::String (101 + i);
        participant.name = "Participant " + juce::String (i);
        participant.email = "p" + juce::String (i) + "@example.com";
        participant.city = "Berlin";
        participant.country = "Germany";
        participant.other_aliases = "Alias A, Alias B";
        juce::Array<zarn::Role> roles;
        const int roleCount = i < 700 ? 3 : 4;

        for (int r = 0; r < roleCount; ++r)
        {
            const int kind = (i + r) % 6;
            zarn::Role role (categories[kind], instruments[kind]);
            const int studio = (i + r) % 100;
            role.studioRef.name = "Studio " + juce::String (studio);
            role.studioRef.role = sessionTypes[studio % 4];
            role.studioRef.order_index = juce::String (studio + 1);
            roles.add (role);
        }

        participant.setRoles (roles);
        participants.add (participant);
    }

    rin.setParticipants (participants);
    return rin;
}

const juce::File& largeFile()
{
    static const juce::File file = []
    {
        auto f = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("zarn-bench-large.rin");
        zarn::saveRinFile (makeLargeDocument(), f);
        return f;
    }();
    return file;
}

void loadRinFile (benchmark::State& state)
{
    for (auto _ : state)
    {
        auto result = zarn::loadRinFile (largeFile());
        benchmark::DoNotOptimize (result.loaded);
    }
}

void parseXmlOnly (benchmark::State& state)
{
    for (auto _ : state)
    {
        juce::XmlDocument document (largeFile().loadFileAsString());
        auto root = document.getDocumentElement();
        benchmark::DoNotOptimize (root.get());
    }
}

void saveRinFile (benchmark::State& state)
{
    auto rin = makeLargeDocument();
    auto target = largeFile().getSiblingFile ("zarn-bench-save.rin");

    for (auto _ : state)
        benchmark::DoNotOptimize (zarn::saveRinFile (rin, target));

    target.deleteFile();
}

void writeXmlOnly (benchmark::State& state)
{
    auto root = juce::parseXML (largeFile().loadFileAsString());
    auto target = largeFile().getSiblingFile ("zarn-bench-write.rin");

    for (auto _ : state)
        benchmark::DoNotOptimize (root->writeTo (target));

    target.deleteFile();
}
} // namespace

BENCHMARK (loadRinFile)->Unit (benchmark::kMillisecond);
BENCHMARK (parseXmlOnly)->Unit (benchmark::kMillisecond);
BENCHMARK (saveRinFile)->Unit (benchmark::kMillisecond);
BENCHMARK (writeXmlOnly)->Unit (benchmark::kMillisecond);
