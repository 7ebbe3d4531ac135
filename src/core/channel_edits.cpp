/*
 * Applies the grid's editing rules to a typed Channel rather than to cell texts. ListItems decides
 * what a list cell accepts. ShownItem shares its notion of an empty cell, and ChooseItem refuses
 * any item ListItems would not offer. Typed frequencies reshape the channel directly, and
 * ImportedChannel settles the busy lockout of a channel brought in from CSV.
 */
#include "channel_edits.h"

#include <algorithm>

namespace {

bool HasDecodeTone(const Channel& channel) { return channel.decode != Tone::None(); }

bool CellEmpty(const Channel& channel, ChannelField field)
{
    // A cell is empty on an unprogrammed channel; the encode cell is also empty on a receive-only
    // channel.
    return !channel.Programmed() || (field == ChannelField::kEncode && !channel.tx);
}

} // namespace

std::vector<ChannelItem> ListItems(const Channel& channel, ChannelField field)
{
    if (CellEmpty(channel, field))
        return {};
    switch (field) {
    case ChannelField::kDecode:
    case ChannelField::kEncode:
        // The whole tone list is copied into ChannelItem values, so ChooseItem compares Tone
        // alternatives against it.
        return { ToneList().begin(), ToneList().end() };
    case ChannelField::kPower:
        return { Power::kHigh, Power::kLow };
    case ChannelField::kBandwidth:
        return { Bandwidth::kWide, Bandwidth::kNarrow };
    case ChannelField::kScanAdd:
        return { ScanAdd::kNo, ScanAdd::kYes };
    case ChannelField::kBusyLockout:
        if (HasDecodeTone(channel))
            return { BusyLockout::kOff, BusyLockout::kCarrier, BusyLockout::kQtDqt };
        return { BusyLockout::kOff, BusyLockout::kCarrier };
    case ChannelField::kRxFrequency:
    case ChannelField::kTxFrequency:
        // Frequencies are typed, not chosen, so these cells offer nothing and ChooseItem always
        // returns false for them.
        break;
    }
    return {};
}

std::optional<ChannelItem> ShownItem(const Channel& channel, ChannelField field)
{
    if (CellEmpty(channel, field))
        return std::nullopt;
    switch (field) {
    case ChannelField::kDecode:
        return channel.decode;
    case ChannelField::kEncode:
        return channel.encode;
    case ChannelField::kPower:
        return channel.power;
    case ChannelField::kBandwidth:
        return channel.bandwidth;
    case ChannelField::kScanAdd:
        return channel.scanAdd;
    case ChannelField::kBusyLockout:
        return channel.busyLockout;
    case ChannelField::kRxFrequency:
    case ChannelField::kTxFrequency:
        break;
    }
    return std::nullopt;
}

bool ChooseItem(Channel& channel, ChannelField field, const ChannelItem& item)
{
    const std::vector<ChannelItem> items = ListItems(channel, field);
    // Testing against the offered list also rejects an item of the wrong alternative, because
    // variants holding different types never compare equal; this keeps the std::get calls below
    // from throwing. QT/DQT without a decode tone and any item on an empty cell are rejected as
    // well.
    if (std::find(items.begin(), items.end(), item) == items.end())
        return false;
    switch (field) {
    case ChannelField::kDecode:
        channel.decode = std::get<Tone>(item);
        // For example, setting decode to none while the lockout is QT/DQT gives Off, whereas a
        // Carrier lockout stays.
        if (!HasDecodeTone(channel) && channel.busyLockout == BusyLockout::kQtDqt)
            channel.busyLockout = BusyLockout::kOff;
        break;
    case ChannelField::kEncode:
        channel.encode = std::get<Tone>(item);
        break;
    case ChannelField::kPower:
        channel.power = std::get<Power>(item);
        break;
    case ChannelField::kBandwidth:
        channel.bandwidth = std::get<Bandwidth>(item);
        break;
    case ChannelField::kScanAdd:
        channel.scanAdd = std::get<ScanAdd>(item);
        break;
    case ChannelField::kBusyLockout:
        channel.busyLockout = std::get<BusyLockout>(item);
        break;
    case ChannelField::kRxFrequency:
    case ChannelField::kTxFrequency:
        break;
    }
    return true;
}

void EnterRxFrequency(Channel& channel, std::optional<Frequency> rx)
{
    // Clearing the receive frequency resets every field, the transmit side included.
    if (!rx)
        channel = Channel {};
    else if (!channel.Programmed())
        channel = NewChannel(*rx);
    else
        channel.rx = rx;
}

void EnterTxFrequency(Channel& channel, std::optional<Frequency> tx)
{
    if (!channel.Programmed())
        return;
    // A channel that gains a transmit frequency starts with encode none instead of whatever encode
    // held before.
    if (!channel.tx)
        channel.encode = Tone::None();
    channel.tx = tx;
    if (!tx)
        channel.encode = Tone::None();
}

Channel ImportedChannel(const Channel& replaced, const Channel& imported)
{
    Channel placed = imported;
    // Replacing a QT/DQT channel with an imported channel that has no decode tone gives Off, while
    // one with a decode tone keeps QT/DQT. Replacing an empty channel always gives Off.
    const bool lockoutWithoutTone
        = replaced.busyLockout == BusyLockout::kQtDqt && imported.decode == Tone::None();
    placed.busyLockout
        = !replaced.Programmed() || lockoutWithoutTone ? BusyLockout::kOff : replaced.busyLockout;
    return placed;
}
