// The byte-elimination compressor of the data files. Each pass removes the
// most frequent byte value of a buffer and records where its copies stood;
// passes repeat while they pay off, and the pass count ends the stream.
//
// Pass output: L (3 bytes, most significant first), then the L-byte control
// block: B, the eliminated value; C (3 bytes), its number of copies; the
// control bytes. Then every input byte that is not B, in input order.
// Control bytes, describing the input from its start:
//   0x01-0x7F  mask: the next 7 positions, bit 6 first; set = B, clear = literal
//   0x80-0xFE  run: (value & 0x7F) + 7 literals, then one B
//   0xFF       long run: 134 literals and no B
// Input after the last copy of B is the tail of the literals.
#pragma once

#include "files/file_size_limit.h"

#include <cstddef>
#include <cstdint>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// Decoding refuses any pass whose result would exceed this size, and encoding
// never applies a pass to a larger buffer, so every stream it makes decodes.
// Nothing decoded is larger than the largest file read.
constexpr std::size_t kMaxDecodedSize = kMaxFileSize;

// EncodeData stops after this many passes: the count is stored in one byte.
constexpr int kMaxPasses = 255;

// Stores `value` at `position` of a growable buffer, first growing the buffer
// by a step when the position lies beyond its end, and advances the position.
void AppendByte(Bytes& buffer, std::size_t& position, std::uint8_t value);

// The output one elimination pass makes of `input`, whether or not it pays
// off. Empty for an empty input or one larger than kMaxDecodedSize.
Bytes BuildPassOutput(const Bytes& input);

// One elimination pass. Replaces the buffer by the pass output and returns
// true, or leaves it unchanged and returns false when the pass declines: its
// output would be two or more bytes longer than its input while the byte
// occurs fewer than 1100 times, or the buffer is empty or larger than
// kMaxDecodedSize.
bool EncodePass(Bytes& buffer);

// Undoes one pass. Returns false, leaving the buffer unchanged, on a
// malformed pass.
bool DecodePass(Bytes& buffer);

// Replaces a buffer (at least one byte) by its stored stream: the output of
// the passes applied (at most kMaxPasses) followed by their count.
void EncodeData(Bytes& buffer);

// Replaces a stored stream by the decoded bytes. Returns false, leaving the
// buffer unchanged, on a malformed stream.
bool DecodeData(Bytes& buffer);
