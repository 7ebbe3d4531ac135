// Arbitrary text as the clipboard's channel rows. The program's own rows
// read back exactly as they were written, both for records made of the
// input's bytes and for whatever text reads as such rows; pasted rows of
// either form are placed only on channels 1-16.
#include "files/channel_clipboard.h"

#include <cstdlib>

namespace {

// The input's bytes as records: 16 bytes of record, then a byte whose low
// bit is the scan flag.
std::vector<RawChannel> RecordsOf(const std::uint8_t* data, std::size_t size)
{
    std::vector<RawChannel> records;
    for (std::size_t at = 0; at + kRecordLength < size; at += kRecordLength + 1) {
        RawChannel record;
        std::copy(data + at, data + at + kRecordLength, record.bytes.begin());
        record.scanAdd = (data[at + kRecordLength] & 1) != 0 ? ScanAdd::kYes : ScanAdd::kNo;
        records.push_back(record);
    }
    return records;
}

bool OnAChannel(int channel) { return channel >= 1 && channel <= kZq614.channelCount; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const int first = size > 0 ? 1 + data[0] % kZq614.channelCount : 1;

    const std::vector<RawChannel> made = RecordsOf(data, size);
    if (!made.empty() && ReadChannelRecords(WriteChannelRecords(made)) != made)
        std::abort();
    for (const auto& [channel, record] : PlaceChannelRecords(made, first).records)
        if (!OnAChannel(channel))
            std::abort();
    if (const std::optional<std::vector<RawChannel>> read = ReadChannelRecords(text)) {
        if (ReadChannelRecords(WriteChannelRecords(*read)) != read)
            std::abort();
    }

    CsvRead pasted = ReadPastedChannels(text);
    PlacePastedChannels(pasted, first);
    for (const CsvChannel& channel : pasted.channels)
        if (!OnAChannel(channel.location))
            std::abort();
    return 0;
}
