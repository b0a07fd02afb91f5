// Parsing local XML files (plug-in state, settings, profiles) through zarn::XmlText, whose
// attribute values hold many references: JUCE writes "&", quotes and every non-ASCII character
// as one. Four shapes, each at n and 4n references: one value of emoji, one value of "&", one
// element with a value holding "&" in every attribute, and many elements of one short value each
// (a state tree's shape). A linear parse keeps "us_per_item" about the same at both sizes
// ("ratio_to_small" on the larger row about 1); a quadratic one makes it about four times larger.
#include <benchmark/benchmark.h>

#include <zarn_data_structures/zarn_data_structures.h>

#include <ctime>
#include <map>

namespace
{
enum Shape
{
    emojiValue,
    ampersandValue,
    manyAttributes,
    manyElements
};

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
    }

    return text.toString();
}

double threadSeconds()
{
    timespec now {};
    clock_gettime (CLOCK_THREAD_CPUTIME_ID, &now);
    return (double) now.tv_sec + (double) now.tv_nsec * 1e-9;
}

std::map<std::pair<int, int>, double>& perItemTimes()
{
    static std::map<std::pair<int, int>, double> times;
    return times;
}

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
        const auto seconds = threadSeconds() - start;
        state.SetIterationTime (seconds);
        best = best == 0.0 ? seconds : std::min (best, seconds);

        if (parsed == nullptr)
            state.SkipWithError ("the document is not parsed");
    }

    const auto perItem = best * 1e6 / n;
    perItemTimes()[{ (int) shape, n }] = perItem;
    state.counters["us_per_item"] = perItem;
    state.counters["megabytes"] = (double) text.getNumBytesAsUTF8() / (1024.0 * 1024.0);

    const auto small = perItemTimes().find ({ (int) shape, n / 4 });

    if (small != perItemTimes().end() && small->second > 0)
        state.counters["ratio_to_small"] = perItem / small->second;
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
    ->UseManualTime()
    ->Unit (benchmark::kMillisecond)
    ->Iterations (3);
