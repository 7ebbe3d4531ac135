/*
 * Applies row commands to whole channels of the image. ChannelRecord moves every record byte plus
 * the scan-add bit, so swaps and clipboard copies keep bits the program does not interpret.
 * Clearing and column setting go through the cell binding and the entry rules, so they behave as
 * editing the rows by hand does.
 */
#include "channel_operations.h"

#include "channel_binding.h"
#include "channel_entry.h"
#include "tone_codec.h"

#include <algorithm>

ChannelRecord TakeChannelRecord(const E2prom& image, int channel)
{
    ChannelRecord record;
    std::copy_n(image.begin() + RecordAddress(channel), kRecordSize, record.bytes.begin());
    record.scanned = GetScanAdd(image, channel);
    return record;
}

void PutChannelRecord(E2prom& image, int channel, const ChannelRecord& record)
{
    std::copy(record.bytes.begin(), record.bytes.end(), image.begin() + RecordAddress(channel));
    SetScanAdd(image, channel, record.scanned);
}

void ClearChannels(E2prom& image, const std::vector<int>& channels)
{
    // An all-empty row erases the record and leaves its scan-add bit unchanged.
    for (int channel : channels)
        StoreChannelCells(image, channel, ChannelCells {});
}

void SwapChannels(E2prom& image, int first, int second)
{
    // The first record is taken before it is overwritten. For the Priority CH. byte: if it holds
    // 5, swapping 5 and 9 makes it 9, and any other value stays.
    const ChannelRecord kept = TakeChannelRecord(image, first);
    PutChannelRecord(image, first, TakeChannelRecord(image, second));
    PutChannelRecord(image, second, kept);
    std::uint8_t& priority = image[kPriorityChannelAddr];
    if (priority == first)
        priority = static_cast<std::uint8_t>(second);
    else if (priority == second)
        priority = static_cast<std::uint8_t>(first);
}

namespace {

bool Offers(const ChannelCells& row, int column, const std::string& text)
{
    // Encode is offered only where the row transmits. Columns up to kColEncode check against the
    // tone list, and later columns against the short lists.
    if (column == kColEncode && row[kColTxFreq].empty())
        return false;
    const std::vector<std::string> items
        = column <= kColEncode ? GetToneList() : ShortListItems(column, row);
    return std::find(items.begin(), items.end(), text) != items.end();
}

} // namespace

std::vector<int> SetChannelsColumn(
    E2prom& image, const std::vector<int>& channels, int column, const std::string& text)
{
    std::vector<int> unchanged;
    for (int channel : channels) {
        ChannelCells row = ReadChannelCells(image, channel);
        // Empty channels are skipped and are not reported as unchanged.
        if (row[kColRxFreq].empty())
            continue;
        if (!Offers(row, column, text)) {
            unchanged.push_back(channel);
            continue;
        }
        // Each row is read fresh and stored back, so the rule that turns QT/DQT off with decode
        // None applies per channel.
        ChooseListItem(row, column, text);
        StoreChannelCells(image, channel, row);
    }
    return unchanged;
}
