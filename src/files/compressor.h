// The byte-elimination compressor of the data files. Each pass removes the
// most frequent byte value of a buffer and records where its copies stood;
// passes repeat while they pay off, and the pass count ends the stream.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// Decoding refuses any pass whose result would exceed this size.
constexpr std::size_t kMaxDecodedSize = 1u << 20;

// One elimination pass. Replaces the buffer by the pass output and returns
// true, or leaves it unchanged and returns false when the pass declines.
bool EncodePass(Bytes& buffer);

// Undoes one pass. Returns false, leaving the buffer unchanged, on a
// malformed pass.
bool DecodePass(Bytes& buffer);

// Replaces a buffer (at least one byte) by its stored stream.
void EncodeData(Bytes& buffer);

// Replaces a stored stream by the decoded bytes. Returns false, leaving the
// buffer unchanged, on a malformed stream.
bool DecodeData(Bytes& buffer);
