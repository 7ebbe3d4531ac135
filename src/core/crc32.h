// CRC-32 (ISO-HDLC, the one of PNG and zlib): a check that a damaged copy
// of some bytes is told from the bytes themselves.
#pragma once

#include <cstddef>
#include <cstdint>

// The CRC of `size` bytes at `data`, continuing from `crc` (0 to start).
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0);
