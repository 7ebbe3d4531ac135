/*
 * Maps the text cells of a channel grid row to the bytes of the channel's record and back.
 * Frequencies and tones go through GetFreq/SetFreq and GetTone/SetTone, selected by field name.
 * Power and bandwidth live in flag byte 13, busy lockout in byte 12, and the scan-add flag in one
 * bit of a shared array. Stored cell texts are compared with GetText results of the current
 * language.
 */
#include "channel_binding.h"

#include "freq_codec.h"
#include "text_ids.h"
#include "text_table.h"
#include "tone_codec.h"

#include <algorithm>

namespace {

// Needs no GetText lookup because the text does not vary with the language.
const char* const kQtDqt = "QT/DQT"; // the same in both languages

constexpr std::uint8_t kHighPowerBit = 0x20; // byte 13 bit 5
constexpr std::uint8_t kWideBit = 0x10; // byte 13 bit 4
constexpr int kBclShift = 3; // byte 12 bits 4-3
constexpr std::uint8_t kBclMask = 0x18;

std::size_t ScanAddAddress(int channel)
{
    return kScanAddAddr + static_cast<std::size_t>((channel - 1) / 8);
}
std::uint8_t ScanAddBit(int channel)
{
    return static_cast<std::uint8_t>(1u << ((channel - 1) % 8));
}

} // namespace

bool GetScanAdd(const E2prom& image, int channel)
{
    // A clear bit means scanned; channel 1 is bit 0 of the first scan-add byte.
    return (image[ScanAddAddress(channel)] & ScanAddBit(channel)) == 0;
}

void SetScanAdd(E2prom& image, int channel, bool scanned)
{
    std::uint8_t& bits = image[ScanAddAddress(channel)];
    bits = static_cast<std::uint8_t>(
        scanned ? bits & ~ScanAddBit(channel) : bits | ScanAddBit(channel));
}

std::string BclText(int bits)
{
    // Bits 0 and 3 both show as Off.
    switch (bits) {
    case 1:
        return GetText(kTextCarrier);
    case 2:
        return kQtDqt;
    default:
        return GetText(kTextOff);
    }
}

ChannelCells ReadChannelCells(const E2prom& image, int channel)
{
    ChannelCells cells;
    cells[kColChannel] = std::to_string(channel);
    const std::string rx = GetFreq(image, channel, "Rx");
    // An empty text from GetFreq marks an unprogrammed channel. Only the number cell is filled,
    // and columns 1-8 stay empty.
    if (rx.empty())
        return cells;
    const std::uint8_t flags1 = image[RecordAddress(channel, kFlags1Byte)];
    const std::uint8_t flags2 = image[RecordAddress(channel, kFlags2Byte)];
    cells[kColRxFreq] = rx;
    cells[kColDecode] = GetTone(image, channel, "Dec");
    cells[kColTxPower] = GetText(flags2 & kHighPowerBit ? kTextHigh : kTextLow);
    cells[kColWideNarrow] = GetText(flags2 & kWideBit ? kTextWide : kTextNarrow);
    cells[kColScanAdd] = GetText(GetScanAdd(image, channel) ? kTextYes : kTextNo);
    cells[kColBcl] = BclText((flags1 & kBclMask) >> kBclShift);
    const std::string tx = GetFreq(image, channel, "Tx");
    // The transmit and encode cells are filled only when the transmit field holds a frequency, so
    // both stay empty for a receive-only channel.
    if (!tx.empty()) {
        cells[kColTxFreq] = tx;
        cells[kColEncode] = GetTone(image, channel, "Enc");
    }
    return cells;
}

void StoreChannelCells(E2prom& image, int channel, const ChannelCells& cells)
{
    const std::size_t record = RecordAddress(channel);
    if (cells[kColRxFreq].empty()) {
        std::fill_n(image.begin() + record, kRecordSize, kErased);
        return;
    }
    SetFreq(image, channel, "Rx", cells[kColRxFreq]);
    SetTone(image, channel, "Dec", cells[kColDecode]);

    std::uint8_t& flags2 = image[record + kFlags2Byte];
    flags2 = static_cast<std::uint8_t>(
        cells[kColTxPower] == GetText(kTextLow) ? flags2 & ~kHighPowerBit : flags2 | kHighPowerBit);
    flags2 = static_cast<std::uint8_t>(
        cells[kColWideNarrow] == GetText(kTextNarrow) ? flags2 & ~kWideBit : flags2 | kWideBit);
    SetScanAdd(image, channel, cells[kColScanAdd] == GetText(kTextYes));

    // Any text that is neither Off nor Carrier stores 2, QT/DQT included. After the shift by 3
    // that becomes 0x10 inside the 0x18 field of byte 12.
    int bcl = 2;
    if (cells[kColBcl] == GetText(kTextOff))
        bcl = 0;
    else if (cells[kColBcl] == GetText(kTextCarrier))
        bcl = 1;
    std::uint8_t& flags1 = image[record + kFlags1Byte];
    flags1 = static_cast<std::uint8_t>((flags1 & ~kBclMask) | bcl << kBclShift);

    if (!cells[kColTxFreq].empty()) {
        SetFreq(image, channel, "Tx", cells[kColTxFreq]);
        SetTone(image, channel, "Enc", cells[kColEncode]);
    } else {
        // A receive-only row gets kErased in its 4 transmit-frequency bytes and 2 encode-tone
        // bytes.
        std::fill_n(image.begin() + record + kTxFreqByte, 4, kErased);
        std::fill_n(image.begin() + record + kEncodeToneByte, 2, kErased);
    }
}
