// Time of EncodeData and DecodeData on the data file's plain layout: the
// default image of a new document and a fully programmed radio. Each
// benchmark also reports the stored size and the pass count. The last one
// times the largest pass a stored stream may ask for (a 1 MiB result); a
// hostile file costs at most 255 of them.
#include "files/data_file.h"
#include "programmed_image.h"

#include <benchmark/benchmark.h>

namespace {

void ReportStoredSize(benchmark::State& state, const Bytes& stored)
{
    state.counters["stored_bytes"] = static_cast<double>(stored.size());
    state.counters["passes"] = stored.back();
}

void EncodeLayout(benchmark::State& state, const MemoryImage& image)
{
    const Bytes layout = BuildPlainLayout(image);
    Bytes stored;
    for (auto _ : state) {
        stored = layout;
        EncodeData(stored);
        benchmark::DoNotOptimize(stored.data());
    }
    ReportStoredSize(state, stored);
}

void DecodeLayout(benchmark::State& state, const MemoryImage& image)
{
    const Bytes stored = EncodeDataFile(image);
    Bytes decoded;
    for (auto _ : state) {
        decoded = stored;
        if (!DecodeData(decoded))
            state.SkipWithError("the stored stream does not decode");
        benchmark::DoNotOptimize(decoded.data());
    }
    ReportStoredSize(state, stored);
}

void EncodeDefault(benchmark::State& state) { EncodeLayout(state, DefaultImage()); }
void DecodeDefault(benchmark::State& state) { DecodeLayout(state, DefaultImage()); }
void EncodeProgrammed(benchmark::State& state) { EncodeLayout(state, ProgrammedImage()); }
void DecodeProgrammed(benchmark::State& state) { DecodeLayout(state, ProgrammedImage()); }

void DecodeLargestPass(benchmark::State& state)
{
    // Alternating values give one mask per 7 positions, the densest control
    // stream a pass can have.
    Bytes result(kMaxDecodedSize);
    for (std::size_t i = 0; i < result.size(); ++i)
        result[i] = static_cast<std::uint8_t>(i % 2);
    const Bytes pass = BuildPassOutput(result);
    Bytes decoded;
    for (auto _ : state) {
        decoded = pass;
        if (!DecodePass(decoded))
            state.SkipWithError("the pass does not decode");
        benchmark::DoNotOptimize(decoded.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kMaxDecodedSize));
}

} // namespace

BENCHMARK(EncodeDefault);
BENCHMARK(DecodeDefault);
BENCHMARK(EncodeProgrammed);
BENCHMARK(DecodeProgrammed);
BENCHMARK(DecodeLargestPass)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
