// The radio memory image: the radio's whole EEPROM at its own addresses, 256
// records of 16 bytes. memory_map.h names the addresses.
#pragma once

#include <array>
#include <cstdint>

using MemoryImage = std::array<std::uint8_t, 4096>;

constexpr std::uint8_t kErasedByte = 0xFF;

// The content of a new document: all erased except the fixed records that the
// radio expects. The program never interprets their fixed bytes.
MemoryImage DefaultImage();
