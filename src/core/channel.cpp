/*
 * Converts between a channel's bytes in the memory image and the typed Channel, and copies whole
 * records raw. Each channel owns a record at RecordStart(channel) and one bit in a shared scan-add
 * bit array. ReadChannel and WriteChannel go through the frequency and tone field codecs, and
 * change flag bytes only through WithBits, so the bits they do not interpret survive a write. The
 * raw pair moves every record byte and the scan-add bit unchanged. Channel numbers start at 1.
 */
#include "channel.h"

#include "frequency_field.h"

#include <algorithm>

namespace {

// Eight channels share one byte of the scan-add array. For channel 10 this gives byte offset (10 -
// 1) / 8 = 1, and ScanAddBit below gives bit (10 - 1) % 8 = 1, mask 0x02.
std::size_t ScanAddAddress(int channel)
{
    return kScanAddBitsAddress + static_cast<std::size_t>((channel - 1) / 8);
}

std::uint8_t ScanAddBit(int channel)
{
    return static_cast<std::uint8_t>(1u << ((channel - 1) % 8));
}

// Copies the field's bytes and decodes them against the band. An empty result on the receive field
// makes ReadChannel return an empty channel; on the transmit field it makes the channel receive
// only.
std::optional<Frequency> ReadFrequency(
    const MemoryImage& image, std::size_t address, const Band& band)
{
    FrequencyField field;
    std::copy_n(image.begin() + static_cast<std::ptrdiff_t>(address), field.size(), field.begin());
    return DecodeFrequencyField(field, band);
}

void WriteFrequency(MemoryImage& image, std::size_t address, Frequency frequency)
{
    const FrequencyField field = EncodeFrequencyField(frequency);
    std::copy(field.begin(), field.end(), image.begin() + static_cast<std::ptrdiff_t>(address));
}

Tone ReadTone(const MemoryImage& image, std::size_t address)
{
    return DecodeToneField({ image[address], image[address + 1] });
}

void WriteTone(MemoryImage& image, std::size_t address, const Tone& tone)
{
    const ToneField field = EncodeToneField(tone);
    image[address] = field[0];
    image[address + 1] = field[1];
}

void Erase(MemoryImage& image, std::size_t address, std::size_t length)
{
    std::fill_n(image.begin() + static_cast<std::ptrdiff_t>(address), length, kErasedByte);
}

// Replaces only the masked bits. For example, byte 0xA5 with mask 0x18 and bits 0x08 gives (0xA5 &
// 0xE7) | 0x08 = 0xAD. Bits of `bits` outside the mask are ignored, which lets WriteScanAdd pass
// 0xFF or 0x00 for a single-bit mask.
std::uint8_t WithBits(std::uint8_t byte, std::uint8_t mask, std::uint8_t bits)
{
    return static_cast<std::uint8_t>((byte & ~mask) | (bits & mask));
}

// Bits 4-3 of the lockout flags: 0 Off, 1 Carrier, 2 QT/DQT.
std::uint8_t LockoutBits(BusyLockout lockout)
{
    switch (lockout) {
    case BusyLockout::kCarrier:
        return 1 << kBusyLockoutShift;
    case BusyLockout::kQtDqt:
        return 2 << kBusyLockoutShift;
    case BusyLockout::kOff:
        break;
    }
    return 0;
}

BusyLockout LockoutOfBits(std::uint8_t flags)
{
    // Field value 3 falls to the default. A read followed by a write of the same channel therefore
    // stores 0 in place of 3.
    switch ((flags & kBusyLockoutMask) >> kBusyLockoutShift) {
    case 1:
        return BusyLockout::kCarrier;
    case 2:
        return BusyLockout::kQtDqt;
    default: // 3 counts as Off
        return BusyLockout::kOff;
    }
}

} // namespace

bool operator==(const Channel& left, const Channel& right)
{
    // All eight fields take part, so channels that differ only in lockout or scan-add are unequal.
    return left.rx == right.rx && left.tx == right.tx && left.decode == right.decode
        && left.encode == right.encode && left.power == right.power
        && left.bandwidth == right.bandwidth && left.scanAdd == right.scanAdd
        && left.busyLockout == right.busyLockout;
}

bool operator!=(const Channel& left, const Channel& right) { return !(left == right); }

Channel NewChannel(Frequency rx)
{
    Channel channel;
    channel.rx = rx;
    channel.tx = rx;
    return channel;
}

Channel ReadChannel(const MemoryImage& image, int channel, const Band& band)
{
    const std::size_t record = RecordStart(channel);
    Channel read;
    read.rx = ReadFrequency(image, record + kRxFrequencyOffset, band);
    // An unreadable receive field returns Channel{} at once. All fields then keep their defaults,
    // whatever the record's other bytes hold.
    if (!read.rx)
        return {};
    read.tx = ReadFrequency(image, record + kTxFrequencyOffset, band);
    read.decode = ReadTone(image, record + kDecodeToneOffset);
    // The encode tone is read only when the transmit field decodes; otherwise it stays
    // default-constructed.
    if (read.tx)
        read.encode = ReadTone(image, record + kEncodeToneOffset);
    const std::uint8_t powerFlags = image[record + kPowerFlagsOffset];
    // Power and bandwidth share one flag byte: a set kHighPowerBit reads as High and a set
    // kWideBit as Wide.
    read.power = powerFlags & kHighPowerBit ? Power::kHigh : Power::kLow;
    read.bandwidth = powerFlags & kWideBit ? Bandwidth::kWide : Bandwidth::kNarrow;
    read.scanAdd = ReadScanAdd(image, channel);
    read.busyLockout = LockoutOfBits(image[record + kLockoutFlagsOffset]);
    return read;
}

void WriteChannel(MemoryImage& image, int channel, const Channel& value)
{
    const std::size_t record = RecordStart(channel);
    // The scan-add bit lies outside the record, so erasing an empty channel leaves it as it was.
    if (!value.rx) {
        Erase(image, record, kRecordLength);
        return;
    }
    WriteFrequency(image, record + kRxFrequencyOffset, *value.rx);
    WriteTone(image, record + kDecodeToneOffset, value.decode);

    // The flag bytes are edited in place through references, so bits outside kHighPowerBit,
    // kWideBit and kBusyLockoutMask keep their stored values.
    std::uint8_t& powerFlags = image[record + kPowerFlagsOffset];
    powerFlags
        = WithBits(powerFlags, kHighPowerBit, value.power == Power::kHigh ? kHighPowerBit : 0);
    powerFlags = WithBits(powerFlags, kWideBit, value.bandwidth == Bandwidth::kWide ? kWideBit : 0);
    WriteScanAdd(image, channel, value.scanAdd);
    std::uint8_t& lockoutFlags = image[record + kLockoutFlagsOffset];
    lockoutFlags = WithBits(lockoutFlags, kBusyLockoutMask, LockoutBits(value.busyLockout));

    if (value.tx) {
        WriteFrequency(image, record + kTxFrequencyOffset, *value.tx);
        WriteTone(image, record + kEncodeToneOffset, value.encode);
    } else {
        // A receive-only channel gets kErasedByte in the 4 transmit-frequency bytes and the 2
        // encode-tone bytes.
        Erase(image, record + kTxFrequencyOffset, 4);
        Erase(image, record + kEncodeToneOffset, 2);
    }
}

std::vector<int> ListProgrammedChannels(const MemoryImage& image)
{
    std::vector<int> programmed;
    for (int channel = 1; channel <= kZq614.channelCount; ++channel) {
        const auto field = image.begin() + static_cast<std::ptrdiff_t>(RecordStart(channel));
        // A channel counts as programmed when none of the first four bytes of its record is
        // kErasedByte. No decoding takes place, so no band is needed and results come in ascending
        // channel order.
        if (std::find(field, field + 4, kErasedByte) == field + 4)
            programmed.push_back(channel);
    }
    return programmed;
}

ScanAdd ReadScanAdd(const MemoryImage& image, int channel)
{
    // A set bit means the channel is not scanned, and a clear bit means it is scanned.
    return image[ScanAddAddress(channel)] & ScanAddBit(channel) ? ScanAdd::kNo : ScanAdd::kYes;
}

void WriteScanAdd(MemoryImage& image, int channel, ScanAdd scanAdd)
{
    std::uint8_t& bits = image[ScanAddAddress(channel)];
    bits = WithBits(bits, ScanAddBit(channel), scanAdd == ScanAdd::kNo ? 0xFF : 0x00);
}

bool operator==(const RawChannel& left, const RawChannel& right)
{
    return left.bytes == right.bytes && left.scanAdd == right.scanAdd;
}

RawChannel ReadRawChannel(const MemoryImage& image, int channel)
{
    RawChannel raw;
    // Copies kRecordLength bytes without decoding them, so uninterpreted bytes travel with the
    // channel.
    std::copy_n(image.begin() + static_cast<std::ptrdiff_t>(RecordStart(channel)), kRecordLength,
        raw.bytes.begin());
    raw.scanAdd = ReadScanAdd(image, channel);
    return raw;
}

void WriteRawChannel(MemoryImage& image, int channel, const RawChannel& raw)
{
    std::copy(raw.bytes.begin(), raw.bytes.end(),
        image.begin() + static_cast<std::ptrdiff_t>(RecordStart(channel)));
    WriteScanAdd(image, channel, raw.scanAdd);
}
