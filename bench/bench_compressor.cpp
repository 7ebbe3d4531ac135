// Time of EncodeData and DecodeData on the data file's plain layout: the
// default image of a new document and a fully programmed radio. Each
// benchmark also reports the stored size and the pass count. The last one
// times the largest pass a stored stream may ask for (a 1 MiB result); a
// hostile file costs at most 255 of them.
#include "core/e2prom.h"
#include "core/freq_codec.h"
#include "core/message_lines.h"
#include "core/tone_codec.h"
#include "files/data_file.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

E2prom DefaultImage()
{
    E2prom image;
    FillDefaultContent(image);
    return image;
}

// 16 channels with split frequencies, CTCSS and DCS tones, mixed power,
// bandwidth and busy lockout, half of them scanned, a message and changed
// optional features.
E2prom ProgrammedImage()
{
    static const char* const kTones[] = { "67.0", "88.5", "D023N", "D754I", "100.0", "" };
    E2prom image = DefaultImage();
    for (int channel = 1; channel <= kChannelCount; ++channel) {
        char rx[16];
        char tx[16];
        std::snprintf(rx, sizeof rx, "%.5f", 430.0 + 2.0 * channel + 0.0125 * (channel % 3));
        std::snprintf(tx, sizeof tx, "%.5f", 435.0 + 2.0 * channel + 0.00625 * (channel % 4));
        SetFreq(image, channel, "Rx", rx);
        SetFreq(image, channel, "Tx", tx);
        const std::string decode = kTones[channel % 6];
        const std::string encode = kTones[(channel + 2) % 6];
        if (!decode.empty())
            SetTone(image, channel, "Decode", decode);
        if (!encode.empty())
            SetTone(image, channel, "Encode", encode);
        std::uint8_t& flags1 = image[RecordAddress(channel, kFlags1Byte)];
        std::uint8_t& flags2 = image[RecordAddress(channel, kFlags2Byte)];
        flags1 = static_cast<std::uint8_t>((flags1 & ~0x18) | (channel % 3) << 3);
        flags2 = static_cast<std::uint8_t>(
            (flags2 & ~0x30) | (channel % 2) << 5 | (channel % 5 != 0) << 4);
    }
    image[kScanAddAddr] = 0x55;
    image[kScanAddAddr + 1] = 0xAA;
    image[kSqLevelAddr] = 5;
    image[kTotAddr] = 8;
    image[kVoxGainAddr] = 2;
    image[kPriorityAddr] = 1;
    image[kPriorityChannelAddr] = 3;
    StoreMessage(image, "FIELD TEAM 7", "CALL BASE CH 1");
    return image;
}

void ReportStoredSize(benchmark::State& state, const Bytes& stored)
{
    state.counters["stored_bytes"] = static_cast<double>(stored.size());
    state.counters["passes"] = stored.back();
}

void EncodeLayout(benchmark::State& state, const E2prom& image)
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

void DecodeLayout(benchmark::State& state, const E2prom& image)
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
