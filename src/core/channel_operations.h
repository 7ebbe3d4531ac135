// Operations on whole channels of the image, for the grid's row commands and
// the clipboard: a channel's record taken and put back as one, channels
// cleared, two channels swapped, one column set for many channels.
#pragma once

#include "e2prom.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Everything the image holds for one channel: its 16-byte record, the bytes
// the program does not interpret included, and its scan-add bit.
struct ChannelRecord {
    std::array<std::uint8_t, kRecordSize> bytes {};
    bool scanned = true;

    bool operator==(const ChannelRecord& other) const
    {
        return bytes == other.bytes && scanned == other.scanned;
    }
};

ChannelRecord TakeChannelRecord(const E2prom& image, int channel);
void PutChannelRecord(E2prom& image, int channel, const ChannelRecord& record);

// Erases the records of the channels, as emptying their "Rx Freq" cells does.
void ClearChannels(E2prom& image, const std::vector<int>& channels);

// Exchanges the records of two channels; a Priority CH. set to either of
// them follows its channel.
void SwapChannels(E2prom& image, int first, int second);

// Chooses `text` in column 3-8 (Dec. to BCL) of every programmed channel of
// `channels` that offers it, as the column's list would: the encode tone only
// where the channel transmits, "QT/DQT" only where it has a decode tone.
// Returns the channels that were left as they were because they do not offer
// the text.
std::vector<int> SetChannelsColumn(
    E2prom& image, const std::vector<int>& channels, int column, const std::string& text);
