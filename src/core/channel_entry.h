// What the channel grid's in-place editors do to a row, without widgets: how
// a typed frequency is read, checked and normalised, what a new channel
// holds, which items the short lists offer and how the cells of a row depend
// on each other. Texts follow the current language.
#pragma once

#include "channel_binding.h"

#include <string>
#include <vector>

struct FrequencyEntry {
    std::string display; // "0.00000", on the channel raster and within the band
    bool outOfBand = false; // the typed value lies outside the band: warn first
};

// Reads a typed frequency in MHz as its longest leading decimal number
// ("12.3.4" reads 12.3, "." reads 0), tells whether it lies outside
// gintBandLow..gintBandHigh and normalises it with RoundFreq.
FrequencyEntry ReadFrequencyEntry(const std::string& text);

// A receive frequency for the row. An empty channel (no decode tone yet)
// becomes a new channel: the same transmit frequency, no tones, high power,
// wide, scanned, no busy lockout.
void EnterRxFreq(ChannelCells& row, const std::string& display);
// A transmit frequency for the row; an encode tone appears with it ("None").
void EnterTxFreq(ChannelCells& row, const std::string& display);
// Empties columns 1-8: the channel is no longer programmed.
void ClearRxFreq(ChannelCells& row);
// Empties the transmit frequency and the encode tone: the channel only receives.
void ClearTxFreq(ChannelCells& row);

// Items of the short list of column 5-8, in display order. "QT/DQT" is offered
// for BCL only while the row has a decode tone.
std::vector<std::string> ShortListItems(int column, const ChannelCells& row);

// A list choice for column 3-8 of the row. Without a decode tone there is no
// tone to lock out on, so choosing "None" turns a "QT/DQT" lockout off.
void ChooseListItem(ChannelCells& row, int column, const std::string& text);
