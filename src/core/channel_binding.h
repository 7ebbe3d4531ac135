// What each channel grid column shows for given image bytes, and how a row of
// cell texts is stored back. Texts follow the current language.
#pragma once

#include "e2prom.h"

#include <array>
#include <string>

enum ChannelColumn {
    kColChannel = 0, // "CH.": the channel number, fixed
    kColRxFreq = 1,
    kColTxFreq = 2,
    kColDecode = 3,
    kColEncode = 4,
    kColTxPower = 5,
    kColWideNarrow = 6,
    kColScanAdd = 7,
    kColBcl = 8,
};
constexpr int kChannelColumns = 9;

// Cell texts of one grid row; [kColChannel] holds the channel number.
using ChannelCells = std::array<std::string, kChannelColumns>;

// True when the channel is scanned (its scan-add bit is clear).
bool GetScanAdd(const E2prom& image, int channel);
// Clears the channel's scan-add bit when scanned, sets it otherwise.
void SetScanAdd(E2prom& image, int channel, bool scanned);

// The row of channel n as a refresh shows it; columns 1-8 are empty for an
// empty channel.
ChannelCells ReadChannelCells(const E2prom& image, int channel);

// Stores a row back into record n. An empty "Rx Freq" cell erases the record;
// bytes 14-15 and the uninterpreted flag bits keep what the image held.
void StoreChannelCells(E2prom& image, int channel, const ChannelCells& cells);

// The BCL cell text for the stored bits 4-3 of byte 12 (3 shows as Off).
std::string BclText(int bits);
