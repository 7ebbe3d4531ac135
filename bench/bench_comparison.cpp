// CompareShown on two whole images: a fully programmed radio against itself
// (nothing differs) and against a new document (every channel, several
// settings and both message lines differ), with the rows worded.
#include "core/shown_comparison.h"
#include "programmed_image.h"

#include <benchmark/benchmark.h>

namespace {

void Compare(benchmark::State& state, const MemoryImage& a, const MemoryImage& b)
{
    std::size_t rows = 0;
    for (auto _ : state) {
        const ShownDifferences differences = CompareShown(a, b, kZq614, Language::kEnglish);
        rows = DifferenceRows(differences, Language::kEnglish).size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = static_cast<double>(rows);
}

void CompareSame(benchmark::State& state)
{
    const MemoryImage image = ProgrammedImage();
    Compare(state, image, image);
}

void CompareWithNew(benchmark::State& state) { Compare(state, DefaultImage(), ProgrammedImage()); }

} // namespace

BENCHMARK(CompareSame)->Unit(benchmark::kMicrosecond);
BENCHMARK(CompareWithNew)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
