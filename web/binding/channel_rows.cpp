#include "channel_rows.h"

#include "core/app_state.h"
#include "core/channel_binding.h"
#include "core/channel_operations.h"
#include "core/text_ids.h"
#include "core/texts.h"
#include "files/channel_clipboard.h"

namespace {

// The reader's cell texts follow the current language.
void UseLanguage(Language language)
{
    gbytLanguage = language == Language::kChinese ? kChinese : kEnglish;
}

// A CSV row's cells as a typed channel: stored into a scratch record and
// read back as the grid would show it.
PendingRows TypedRows(const CsvRead& read, const Band& band)
{
    PendingRows pending;
    pending.problems = read.problems;
    for (const CsvChannel& row : read.channels) {
        if (row.location < 1)
            continue;
        MemoryImage scratch = DefaultImage();
        StoreChannelCells(scratch, row.location, row.cells);
        pending.channels.emplace_back(row.location, ReadChannel(scratch, row.location, band));
    }
    return pending;
}

} // namespace

std::vector<int> PendingRows::Placed() const
{
    std::vector<int> placed;
    for (const auto& row : raw)
        placed.push_back(row.first);
    for (const auto& row : channels)
        placed.push_back(row.first);
    return placed;
}

PendingRows ReadCsvForImport(const std::string& text, const Band& band, Language language)
{
    UseLanguage(language);
    return TypedRows(ReadChirpCsv(text), band);
}

PendingRows ReadPastedForDocument(const std::string& text, const std::string& records, int first,
    const Band& band, Language language)
{
    UseLanguage(language);
    const std::optional<std::vector<ChannelRecord>> own
        = records.empty() ? std::nullopt : ReadChannelRecords(records);
    if (!own) {
        CsvRead read = ReadPastedChannels(text);
        PlacePastedChannels(read, first);
        return TypedRows(read, band);
    }
    // Rows left over after the last channel are reported by their place in
    // what was copied.
    PendingRows pending;
    for (std::size_t index = 0; index < own->size(); ++index) {
        const int channel = first + static_cast<int>(index);
        const ChannelRecord& record = (*own)[index];
        if (channel > kChannelCount) {
            pending.problems.push_back(
                { static_cast<int>(index) + 1, Text(kTextNoChannelLeft, language), true });
            continue;
        }
        RawChannel raw;
        raw.bytes = record.bytes;
        raw.scanAdd = record.scanned ? ScanAdd::kYes : ScanAdd::kNo;
        pending.raw.emplace_back(channel, raw);
    }
    return pending;
}

ClipboardRows CopyChannelRows(const MemoryImage& image, const std::vector<int>& channels)
{
    UseLanguage(Language::kEnglish);
    ClipboardRows rows;
    std::vector<ChannelCells> cells;
    std::vector<ChannelRecord> records;
    for (int channel : channels) {
        if (channel < 1 || channel > kChannelCount)
            continue;
        ChannelCells row = ReadChannelCells(image, channel);
        if (row[kColRxFreq].empty())
            continue;
        cells.push_back(row);
        records.push_back(TakeChannelRecord(image, channel));
        rows.channels.push_back(channel);
    }
    rows.text = WriteChirpCsv(cells, kCsvTab);
    rows.records = WriteChannelRecords(records);
    return rows;
}

std::string ExportCsvText(const MemoryImage& image)
{
    UseLanguage(Language::kEnglish);
    return ExportChannelsCsv(image);
}
