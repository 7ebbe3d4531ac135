#include "compressor.h"

#include <array>
#include <utility>

namespace {

constexpr std::size_t kGrowthStep = 501;
constexpr std::size_t kLengthSize = 3; // L
constexpr std::size_t kControlHeaderSize = 4; // B and C
constexpr std::size_t kPassHeaderSize = kLengthSize + kControlHeaderSize;
constexpr std::size_t kEliminatedOffset = kLengthSize;
constexpr std::size_t kCopiesOffset = kLengthSize + 1;
constexpr int kGroupSize = 7;
constexpr int kLongRunLength = 134;
constexpr std::uint8_t kRunFlag = 0x80;
constexpr std::uint8_t kLongRun = 0xFF;
// A pass removing at least this many copies is applied whatever it costs.
constexpr std::size_t kForcedCopies = 1100;

void Append24(Bytes& buffer, std::size_t& position, std::size_t value)
{
    AppendByte(buffer, position, static_cast<std::uint8_t>(value >> 16));
    AppendByte(buffer, position, static_cast<std::uint8_t>(value >> 8));
    AppendByte(buffer, position, static_cast<std::uint8_t>(value));
}

std::size_t Read24(const Bytes& buffer, std::size_t offset)
{
    return static_cast<std::size_t>(buffer[offset]) << 16
        | static_cast<std::size_t>(buffer[offset + 1]) << 8 | buffer[offset + 2];
}

using ValueCounts = std::array<std::size_t, 256>;

ValueCounts CountValues(const Bytes& input)
{
    ValueCounts counts {};
    for (std::uint8_t value : input)
        ++counts[value];
    return counts;
}

// The most frequent value; on a tie the highest value wins.
std::uint8_t MostFrequentValue(const ValueCounts& counts)
{
    std::size_t best = 0;
    for (std::size_t value = 1; value < counts.size(); ++value) {
        if (counts[value] >= counts[best])
            best = value;
    }
    return static_cast<std::uint8_t>(best);
}

} // namespace

void AppendByte(Bytes& buffer, std::size_t& position, std::uint8_t value)
{
    if (position >= buffer.size())
        buffer.resize(position + kGrowthStep);
    buffer[position++] = value;
}

Bytes BuildPassOutput(const Bytes& input)
{
    // Larger inputs could not be decoded again (and C must fit 24 bits).
    if (input.empty() || input.size() > kMaxDecodedSize)
        return {};

    const ValueCounts counts = CountValues(input);
    const std::uint8_t eliminated = MostFrequentValue(counts);
    const std::size_t copies = counts[eliminated];

    Bytes control(kGrowthStep);
    std::size_t controlLength = 0;
    AppendByte(control, controlLength, eliminated);
    Append24(control, controlLength, copies);
    Bytes literals(kGrowthStep);
    // Exactly N - C literals follow: room for all of them at once.
    literals.reserve(input.size() - copies + kGrowthStep);
    std::size_t literalCount = 0;

    // g counts the positions of the current group. A group with no copy of B
    // in its first 7 positions becomes a run and goes on counting literals up
    // to the next copy of B or to 134.
    int g = 0;
    std::uint8_t mask = 0;
    std::size_t j = 0;
    for (std::size_t seen = 0; seen < copies; ++j) {
        if (input[j] == eliminated) {
            if (g >= kGroupSize) {
                AppendByte(
                    control, controlLength, static_cast<std::uint8_t>(kRunFlag + (g - kGroupSize)));
                mask = 0;
                g = -1;
            } else {
                mask = static_cast<std::uint8_t>(mask | 1u << (kGroupSize - 1 - g));
            }
            ++seen;
        } else {
            AppendByte(literals, literalCount, input[j]);
        }
        ++g;
        if (g == kGroupSize) {
            if (mask != 0) {
                AppendByte(control, controlLength, mask);
                mask = 0;
                g = 0;
            }
        } else if (g == kLongRunLength) {
            AppendByte(control, controlLength, kLongRun);
            mask = 0;
            g = 0;
        }
    }
    if (mask != 0)
        AppendByte(control, controlLength, mask);
    for (; j < input.size(); ++j)
        AppendByte(literals, literalCount, input[j]);

    Bytes output(kLengthSize);
    output.reserve(kLengthSize + controlLength + literalCount);
    std::size_t lengthPosition = 0;
    Append24(output, lengthPosition, controlLength);
    output.insert(output.end(), control.begin(),
        control.begin() + static_cast<std::ptrdiff_t>(controlLength));
    output.insert(output.end(), literals.begin(),
        literals.begin() + static_cast<std::ptrdiff_t>(literalCount));
    return output;
}

bool EncodePass(Bytes& buffer)
{
    Bytes output = BuildPassOutput(buffer);
    if (output.empty())
        return false;
    const std::size_t copies = Read24(output, kCopiesOffset);
    if (output.size() >= buffer.size() + 2 && copies < kForcedCopies)
        return false;
    buffer = std::move(output);
    return true;
}

bool DecodePass(Bytes& buffer)
{
    const std::size_t streamSize = buffer.size();
    if (streamSize < kPassHeaderSize)
        return false;
    const std::size_t controlLength = Read24(buffer, 0);
    // At least one control byte follows B and C.
    if (controlLength <= kControlHeaderSize || controlLength > streamSize - kLengthSize)
        return false;
    const std::uint8_t eliminated = buffer[kEliminatedOffset];
    const std::size_t copies = Read24(buffer, kCopiesOffset);
    const std::size_t resultSize = streamSize - kLengthSize - controlLength + copies;
    if (resultSize > kMaxDecodedSize)
        return false;

    // Every copy of B is written and every literal copied once, so the result
    // has exactly the announced size. Each control byte read yields at least
    // one result byte, which bounds the work by that size.
    Bytes result;
    result.reserve(resultSize);
    std::size_t p = kLengthSize + controlLength;
    std::size_t q = kPassHeaderSize;
    std::size_t written = 0;
    const auto copyLiterals = [&](std::size_t count) {
        if (count > streamSize - p)
            return false;
        const auto first = buffer.begin() + static_cast<std::ptrdiff_t>(p);
        result.insert(result.end(), first, first + static_cast<std::ptrdiff_t>(count));
        p += count;
        return true;
    };
    while (written < copies) {
        if (q >= streamSize)
            return false;
        const std::uint8_t control = buffer[q++];
        if (control & kRunFlag) {
            const int runLength = (control & 0x7F) + kGroupSize;
            if (!copyLiterals(static_cast<std::size_t>(runLength)))
                return false;
            if (runLength != kLongRunLength) {
                result.push_back(eliminated);
                ++written;
            }
        } else {
            for (int bit = kGroupSize - 1; bit >= 0 && written < copies; --bit) {
                if (control & 1u << bit) {
                    result.push_back(eliminated);
                    ++written;
                } else if (!copyLiterals(1)) {
                    return false;
                }
            }
        }
    }
    copyLiterals(streamSize - p);
    buffer = std::move(result);
    return true;
}

void EncodeData(Bytes& buffer)
{
    // The count must fit its byte: a 256th pass is never applied, even where
    // it would pay off, so the stream always decodes to the input.
    int passes = 0;
    while (passes < kMaxPasses && EncodePass(buffer))
        ++passes;
    // Room for exactly the count byte, rather than doubling a full buffer.
    buffer.reserve(buffer.size() + 1);
    buffer.push_back(static_cast<std::uint8_t>(passes));
}

bool DecodeData(Bytes& buffer)
{
    if (buffer.empty())
        return false;
    const int passes = buffer.back();
    Bytes decoded(buffer.begin(), buffer.end() - 1);
    for (int pass = 0; pass < passes; ++pass) {
        if (!DecodePass(decoded))
            return false;
    }
    buffer = std::move(decoded);
    return true;
}
