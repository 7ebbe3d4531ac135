// Arbitrary text as the clipboard's channel rows. The program's own rows
// read back exactly as they were written, both for records made of the
// input's bytes and for whatever text reads as such rows; pasted CHIRP rows
// are placed only on channels 1-16.
#include "core/app_state.h"
#include "files/channel_clipboard.h"

#include <cstdlib>

namespace {

// The input's bytes as records: 16 bytes of record, then a byte whose low
// bit is the scan flag.
std::vector<ChannelRecord> RecordsOf(const std::uint8_t* data, std::size_t size)
{
    std::vector<ChannelRecord> records;
    for (std::size_t at = 0; at + kRecordSize < size; at += kRecordSize + 1) {
        ChannelRecord record;
        std::copy(data + at, data + at + kRecordSize, record.bytes.begin());
        record.scanned = (data[at + kRecordSize] & 1) != 0;
        records.push_back(record);
    }
    return records;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    gbytLanguage = kEnglish;
    InitBand();
    const std::string text(reinterpret_cast<const char*>(data), size);

    const std::vector<ChannelRecord> made = RecordsOf(data, size);
    if (!made.empty() && ReadChannelRecords(WriteChannelRecords(made)) != made)
        std::abort();
    if (const std::optional<std::vector<ChannelRecord>> read = ReadChannelRecords(text)) {
        if (ReadChannelRecords(WriteChannelRecords(*read)) != read)
            std::abort();
    }

    CsvRead pasted = ReadPastedChannels(text);
    PlacePastedChannels(pasted, size > 0 ? 1 + data[0] % kChannelCount : 1);
    for (const CsvChannel& channel : pasted.channels)
        if (channel.location < 1 || channel.location > kChannelCount)
            std::abort();
    return 0;
}
