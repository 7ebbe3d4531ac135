// The radio memory image: 4096 bytes at the radio's own EEPROM addresses,
// 256 records of 16 bytes (channel n is record n). Erased value 0xFF.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

constexpr std::size_t kE2promSize = 4096;
constexpr std::size_t kRecordSize = 16;
constexpr int kChannelCount = 16;
constexpr std::uint8_t kErased = 0xFF;

using E2prom = std::array<std::uint8_t, kE2promSize>;

// Address of byte `byte` of record `record`.
constexpr std::size_t RecordAddress(int record, int byte = 0)
{
    return static_cast<std::size_t>(record) * kRecordSize + static_cast<std::size_t>(byte);
}

// Byte offsets inside a channel record.
constexpr int kRxFreqByte = 0;
constexpr int kTxFreqByte = 4;
constexpr int kDecodeToneByte = 8;
constexpr int kEncodeToneByte = 10;
constexpr int kFlags1Byte = 12; // bits 4-3: busy channel lockout
constexpr int kFlags2Byte = 13; // bit 5: high power, bit 4: wide

// Optional features (see docs/eeprom-map.md).
constexpr std::size_t kVoiceAnnounceAddr = 0x12F;
constexpr std::size_t kTotAddr = 0x130;
constexpr std::size_t kTotPreAlertAddr = 0x131;
constexpr std::size_t kSqLevelAddr = 0x134;
constexpr std::size_t kBatterySaveAddr = 0x135;
constexpr std::size_t kBeepAddr = 0x136;
constexpr std::size_t kVoxInhibitAddr = 0x138;
constexpr std::size_t kVoxGainAddr = 0x13A;
constexpr std::size_t kVoxDelayAddr = 0x13B;
constexpr std::size_t kPriorityAddr = 0x160;
constexpr std::size_t kPriorityChannelAddr = 0x161;
constexpr std::size_t kRevertChannelAddr = 0x164;
constexpr std::size_t kDropoutDelayAddr = 0x165; // 16 bits, low byte first
constexpr std::size_t kTxDwellAddr = 0x167; // 16 bits, low byte first
constexpr std::size_t kScanAddAddr = 0x170; // one bit per channel, set = not scanned
constexpr std::size_t kMessageLine1Addr = 0x300;
constexpr std::size_t kMessageLine2Addr = 0x320;
constexpr std::size_t kMessageLineSize = 32;

// Fills `image` with the content of a new document: all 0xFF except the fixed
// records that the radio expects.
void FillDefaultContent(E2prom& image);

// The program's document and its snapshot for change detection.
extern E2prom gbytE2prom;
extern E2prom gbytE2promCopy;

// gbytE2prom := default content, then CopyE2prom.
void InitE2prom();
// gbytE2promCopy := gbytE2prom.
void CopyE2prom();
// True when any byte of gbytE2prom differs from the snapshot.
bool E2promChanged();
