// The editing rules of a channel row, on typed channels: what a typed
// frequency does to the row, which items each list cell offers and how a
// choice changes the cells that depend on it.
#pragma once

#include "channel.h"

#include <optional>
#include <variant>
#include <vector>

// The cells of a channel row, in the grid's column order (after "CH."). The
// page takes the enumeration and the count under these names
// (web/write-cpp-names.mjs): plain names, one count.
enum class ChannelField {
    kRxFrequency,
    kTxFrequency,
    kDecode,
    kEncode,
    kPower,
    kBandwidth,
    kScanAdd,
    kBusyLockout,
};
constexpr int kChannelFieldCount = 8;

// One item of a list cell: a tone for Dec. and Enc., otherwise the value of
// its own column.
using ChannelItem = std::variant<Tone, Power, Bandwidth, ScanAdd, BusyLockout>;

// The items the cell's list offers, in display order: the tone list for Dec.
// and Enc., High/Low, Wide/Narrow, No/Yes, and Off/Carrier with QT/DQT only
// while the channel has a decode tone. Nothing for the frequency cells and
// for an empty cell (an empty channel, Enc. without a transmit frequency).
std::vector<ChannelItem> ListItems(const Channel& channel, ChannelField field);

// The item a list cell shows; nothing for the frequency cells and empty cells.
std::optional<ChannelItem> ShownItem(const Channel& channel, ChannelField field);

// Chooses an item of a list cell. Without a decode tone there is nothing to
// lock out on, so choosing none for Dec. turns a QT/DQT lockout off. Returns
// false, leaving the channel as it was, when the cell does not offer the item.
bool ChooseItem(Channel& channel, ChannelField field, const ChannelItem& item);

// A typed receive frequency: nothing empties the channel; on an empty channel
// a frequency makes a new channel (NewChannel), on a programmed one it
// changes only the receive frequency.
void EnterRxFrequency(Channel& channel, std::optional<Frequency> rx);

// A typed transmit frequency: nothing makes the channel receive only (the
// encode tone goes with it); a frequency comes with the encode tone none when
// the channel had no transmit frequency. An empty channel stays empty.
void EnterTxFrequency(Channel& channel, std::optional<Frequency> tx);

// A channel read from CHIRP CSV, which has no busy lockout, as it replaces
// `replaced`: it keeps the lockout of the channel it replaces, Off for an
// empty one, and Off for QT/DQT when it has no decode tone to lock out on.
Channel ImportedChannel(const Channel& replaced, const Channel& imported);
