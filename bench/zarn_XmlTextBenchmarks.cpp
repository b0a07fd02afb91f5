// Parsing local XML files (plug-in state, settings, profiles) through zarn::XmlText, whose
// attribute values hold many references: JUCE writes "&", quotes and every non-ASCII character
// as one. Each shape at n and 4n references: one value of emoji, one value of "&", one element
// with a value holding "&" in every attribute, many elements of one short value each (a state
// tree's shape), and three files as the programs write them: a plug-in state whose song title
// is one long value of emoji, a profiles file with one profile of a long non-ASCII name and
// notes, and a settings file with a long non-ASCII folder. The state and the profiles are made
// into their trees as their readers do. A linear read keeps "us_per_item" about the same at
// both sizes ("ratio_to_small" on the larger row about 1); a quadratic one makes it about four
// times larger.
#include "zarn_BenchTimes.h"

#include <zarn_data_structures/zarn_data_structures.h>

namespace
{
enum Shape
{
    emojiValue,
    ampersandValue,
    manyAttributes,
    manyElements,
    pluginState,
    profilesFile,
    settingsFile
};

// A text of n characters that JUCE writes as n references and some plain text between them.
juce::String nonAsciiText (int n)
{
    const auto pattern = juce::String::fromUTF8 ("Caf\xc3\xa9 & \xf0\x9f\x98\x80 \xe4\xb8\xad\xe6\x96\x87 ");
    return juce::String::repeatedString (pattern, n / 5);
}

juce::String makeText (Shape shape, int n)
{
    juce::MemoryOutputStream text;

    switch (shape)
    {
        case emojiValue:
            text << "<STATE text=\"";

            for (int i = 0; i < n; ++i)
                text << "&#x1F600;";

            text << "\"/>";
            break;

        case ampersandValue:
            text << "<STATE text=\"";

            for (int i = 0; i < n; ++i)
                text << "&amp;";

            text << "\"/>";
            break;

        case manyAttributes:
            text << "<STATE";

            for (int i = 0; i < n; ++i)
                text << " a" << i << "=\"A&amp;R\"";

            text << "/>";
            break;

        case manyElements:
            text << "<STATE>";

            for (int i = 0; i < n; ++i)
                text << "<CREDIT name=\"Caf&#233; &amp; Bar\"/>";

            text << "</STATE>";
            break;

        case pluginState:
        {
            // As the plug-in keeps it: a root with its groups, the title one long value.
            juce::ValueTree state ("OrvaneState");
            state.setProperty ("currentComponent", "SongInfo", nullptr);
            juce::ValueTree song ("SongInfo");
            song.setProperty ("title", juce::String::repeatedString (juce::String::fromUTF8 ("\xf0\x9f\x98\x80"), n), nullptr);
            song.setProperty ("artist", "Artist", nullptr);
            state.appendChild (song, nullptr);
            state.appendChild (juce::ValueTree ("CreditGroup"), nullptr);
            return state.toXmlString();
        }

        case profilesFile:
        {
            juce::ValueTree profiles ("LOCAL_PROFILE_LIST");
            juce::ValueTree profile ("LOCAL_PROFILE");
            profile.setProperty ("profile_name", nonAsciiText (n / 2), nullptr);
            juce::ValueTree participant ("PARTICIPANT");
            participant.setProperty ("name", nonAsciiText (n / 2), nullptr);
            participant.setProperty ("city", juce::String::fromUTF8 ("K\xc3\xb6ln"), nullptr);
            profile.appendChild (participant, nullptr);
            profiles.appendChild (profile, nullptr);
            return profiles.toXmlString();
        }

        case settingsFile:
        {
            juce::XmlElement settings ("VellomarConfig");
            settings.setAttribute ("LastWindowPosition", "10 10 1280 800");
            auto* session = settings.createNewChildElement ("Session");
            session->createNewChildElement ("Id")->addTextElement ("user@example.com");
            session->createNewChildElement ("ShouldPersist")->addTextElement ("true");
            settings.createNewChildElement ("Preferences")->createNewChildElement ("RinDirectory")->addTextElement ("/home/" + nonAsciiText (n));
            return settings.toString();
        }
    }

    return text.toString();
}

using zarn::bench::threadSeconds;

zarn::bench::PerItemTimes perItemTimes;

void XmlTextParse (benchmark::State& state)
{
    const auto shape = (Shape) state.range (0);
    const auto n = (int) state.range (1);
    const auto text = makeText (shape, n);
    double best = 0.0;

    for (auto _ : state)
    {
        const auto start = threadSeconds();
        const auto parsed = zarn::XmlText::parse (text);

        if (parsed != nullptr && (shape == pluginState || shape == profilesFile))
            benchmark::DoNotOptimize (juce::ValueTree::fromXml (*parsed).getNumChildren());

        const auto seconds = threadSeconds() - start;
        state.SetIterationTime (seconds);
        best = best == 0.0 ? seconds : std::min (best, seconds);

        if (parsed == nullptr)
            state.SkipWithError ("the document is not parsed");
    }

    perItemTimes.report (state, (int) shape, n, best);
    state.counters["megabytes"] = (double) text.getNumBytesAsUTF8() / (1024.0 * 1024.0);
}
} // namespace

// Shape, then n: each shape at n and 4n.
BENCHMARK (XmlTextParse)
    ->Args ({ emojiValue, 100000 })
    ->Args ({ emojiValue, 400000 })
    ->Args ({ ampersandValue, 180000 })
    ->Args ({ ampersandValue, 720000 })
    ->Args ({ manyAttributes, 50000 })
    ->Args ({ manyAttributes, 200000 })
    ->Args ({ manyElements, 25000 })
    ->Args ({ manyElements, 100000 })
    ->Args ({ pluginState, 100000 })
    ->Args ({ pluginState, 400000 })
    ->Args ({ profilesFile, 100000 })
    ->Args ({ profilesFile, 400000 })
    ->Args ({ settingsFile, 100000 })
    ->Args ({ settingsFile, 400000 })
    ->UseManualTime()
    ->Unit (benchmark::kMillisecond)
    ->Iterations (3);
