// What sets one radio model apart for the program: its name, band, channels,
// memory size and how the clone exchange moves its memory. The ZQ-614 is the
// one model; a second would be a second profile with its own memory codec.
#pragma once

#include "frequency.h"

#include <cstddef>
#include <cstdint>

// A run of constant bytes or ranges that a profile points at.
template <typename T> struct ConstSpan {
    const T* data = nullptr;
    std::size_t size = 0;

    constexpr const T* begin() const { return data; }
    constexpr const T* end() const { return data + size; }
    constexpr const T& operator[](std::size_t index) const { return data[index]; }
};

template <typename T, std::size_t N> constexpr ConstSpan<T> SpanOf(const T (&items)[N])
{
    return { items, N };
}

// Memory addresses [begin, end).
struct AddressRange {
    std::size_t begin = 0;
    std::size_t end = 0;
};

// The clone exchange: the handshake opens the radio's programming mode, then
// the blocks are moved in address order through the transferred ranges.
struct CloneLayout {
    int blockCount = 0;
    std::size_t blockSize = 0;
    ConstSpan<AddressRange> ranges;
    // Sent in place of the image's first block on every write.
    ConstSpan<std::uint8_t> firstWriteBlock;
    ConstSpan<std::uint8_t> handshake;
    // The line: this many baud, 8 data bits, no parity, this many stop bits.
    int baudRate = 0;
    int stopBits = 0;
};

struct RadioProfile {
    const char* modelName = "";
    Band band;
    int channelCount = 0;
    std::size_t imageSize = 0;
    CloneLayout clone;
};

inline constexpr AddressRange kZq614ClonedRanges[] = { { 0x000, 0x180 }, { 0x1B0, 0x340 } };
inline constexpr std::uint8_t kZq614FirstWriteBlock[] = { 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
    0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0xFF, 0x03, 0xFF };
inline constexpr std::uint8_t kZq614Handshake[] = { 'K', 'V', 'D', 'A', '4', '6', '3' };

inline constexpr RadioProfile kZq614 = {
    "ZQ-614",
    { Frequency::FromMegahertz(400), Frequency::FromMegahertz(470) },
    16,
    4096,
    { 49, 16, SpanOf(kZq614ClonedRanges), SpanOf(kZq614FirstWriteBlock), SpanOf(kZq614Handshake),
        9600, 2 },
};

// The blocks fill the transferred ranges exactly, and the fixed first block is
// one block.
constexpr bool BlocksFillRanges(const CloneLayout& clone)
{
    std::size_t bytes = 0;
    for (const AddressRange& range : clone.ranges)
        bytes += range.end - range.begin;
    return bytes == static_cast<std::size_t>(clone.blockCount) * clone.blockSize
        && clone.firstWriteBlock.size == clone.blockSize;
}
static_assert(BlocksFillRanges(kZq614.clone));
