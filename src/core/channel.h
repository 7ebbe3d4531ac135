// A memory channel as the channel grid shows it, read from and written to
// its 16-byte record (channel n is record n) and its scan-add bit.
#pragma once

#include "frequency.h"
#include "memory_image.h"
#include "memory_map.h"
#include "tone.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

enum class Power { kHigh, kLow };
enum class Bandwidth { kWide, kNarrow };
enum class ScanAdd { kNo, kYes };
enum class BusyLockout { kOff, kCarrier, kQtDqt };

struct Channel {
    std::optional<Frequency> rx; // nothing: the channel is not programmed
    std::optional<Frequency> tx; // nothing: the channel only receives
    Tone decode;
    Tone encode; // only with a transmit frequency
    Power power = Power::kHigh;
    Bandwidth bandwidth = Bandwidth::kWide;
    ScanAdd scanAdd = ScanAdd::kYes;
    BusyLockout busyLockout = BusyLockout::kOff;

    bool Programmed() const { return rx.has_value(); }
};

bool operator==(const Channel& left, const Channel& right);
bool operator!=(const Channel& left, const Channel& right);

// A channel programmed with a receive frequency: the same transmit frequency,
// no tones, high power, wide, scanned, no busy lockout.
Channel NewChannel(Frequency rx);

// The channel as the grid shows it: an empty channel (Channel{}) when its
// receive field is not programmed; the encode tone is none without a transmit
// frequency; busy lockout bits 11 show as Off.
Channel ReadChannel(const MemoryImage& image, int channel, const Band& band);

// Writes a channel as storing its grid row does. An empty channel erases all
// 16 bytes of the record and leaves its scan-add bit. Otherwise bytes 14-15,
// the uninterpreted bits of bytes 12-13 and the other channels' scan-add
// bits keep what the image held; a receive-only channel gets 0xFF in its
// transmit frequency and encode tone.
void WriteChannel(MemoryImage& image, int channel, const Channel& value);

// The channels whose receive frequency is programmed, ascending.
std::vector<int> ListProgrammedChannels(const MemoryImage& image);

ScanAdd ReadScanAdd(const MemoryImage& image, int channel);
void WriteScanAdd(MemoryImage& image, int channel, ScanAdd scanAdd);

// Everything the image holds for a channel, uninterpreted bytes included: what
// the program's own clipboard rows carry, byte for byte.
struct RawChannel {
    std::array<std::uint8_t, kRecordLength> bytes {};
    ScanAdd scanAdd = ScanAdd::kYes;
};

bool operator==(const RawChannel& left, const RawChannel& right);

RawChannel ReadRawChannel(const MemoryImage& image, int channel);
void WriteRawChannel(MemoryImage& image, int channel, const RawChannel& raw);
