// Where the program's fields lie in the memory image (drawn in
// docs/eeprom-map.md). Channel n is record n; the optional features lie in
// records 18-22, the scan-add bits in record 23, the message in 48-51.
#pragma once

#include "memory_image.h"
#include "radio_profile.h"

#include <cstddef>
#include <cstdint>
#include <tuple>

constexpr std::size_t kRecordLength = 16;

// Address of byte 0 of record `record`.
constexpr std::size_t RecordStart(int record)
{
    return static_cast<std::size_t>(record) * kRecordLength;
}

// Byte offsets inside a channel record.
constexpr std::size_t kRxFrequencyOffset = 0; // 4 bytes
constexpr std::size_t kTxFrequencyOffset = 4; // 4 bytes
constexpr std::size_t kDecodeToneOffset = 8; // low, high
constexpr std::size_t kEncodeToneOffset = 10; // low, high
constexpr std::size_t kLockoutFlagsOffset = 12; // bits 4-3: busy channel lockout
constexpr std::size_t kPowerFlagsOffset = 13; // bit 5: high power, bit 4: wide
constexpr std::uint8_t kBusyLockoutMask = 0x18;
constexpr int kBusyLockoutShift = 3;
constexpr std::uint8_t kHighPowerBit = 0x20;
constexpr std::uint8_t kWideBit = 0x10;

// Optional features: one byte each unless noted.
constexpr std::size_t kVoiceAnnounceAddress = 0x12F;
constexpr std::size_t kTotAddress = 0x130;
constexpr std::size_t kTotPreAlertAddress = 0x131;
constexpr std::size_t kSqLevelAddress = 0x134;
constexpr std::size_t kBatterySaveAddress = 0x135;
constexpr std::size_t kBeepAddress = 0x136;
constexpr std::size_t kVoxInhibitAddress = 0x138;
constexpr std::size_t kVoxGainAddress = 0x13A;
constexpr std::size_t kVoxDelayAddress = 0x13B;
constexpr std::size_t kPriorityAddress = 0x160;
constexpr std::size_t kPriorityChannelAddress = 0x161;
constexpr std::size_t kRevertChannelAddress = 0x164;
constexpr std::size_t kDropoutDelayAddress = 0x165; // 16 bits, low byte first
constexpr std::size_t kTxDwellAddress = 0x167; // 16 bits, low byte first

// One bit per channel: channel n is bit (n - 1) mod 8 of the byte at
// kScanAddBitsAddress + (n - 1) div 8. A set bit means not scanned.
constexpr std::size_t kScanAddBitsAddress = 0x170;

// The two embedded message lines, one after the other.
constexpr std::size_t kMessageAddress = 0x300;
constexpr std::size_t kMessageLineLength = 32;
constexpr std::size_t kMessageLineCount = 2;

static_assert(std::tuple_size<MemoryImage>::value == kZq614.imageSize);
