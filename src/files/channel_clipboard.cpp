#include "channel_clipboard.h"

#include "files/chirp_writer.h"
#include "files/csv_text.h"

#include <algorithm>
#include <cstdio>

namespace {

const std::string kRecordsHeader = "ZQ-614 channels 1";
constexpr char kScanned = 'S';
constexpr char kNotScanned = '-';

int HexValue(char digit)
{
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'A' && digit <= 'F')
        return digit - 'A' + 10;
    return -1;
}

std::optional<RawChannel> ReadRecordLine(const std::string& line)
{
    if (line.size() != 2 * kRecordLength + 2 || line[2 * kRecordLength] != ' ')
        return std::nullopt;
    RawChannel record;
    for (std::size_t index = 0; index < kRecordLength; ++index) {
        const int high = HexValue(line[2 * index]);
        const int low = HexValue(line[2 * index + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        record.bytes[index] = static_cast<std::uint8_t>(high << 4 | low);
    }
    const char scan = line.back();
    if (scan != kScanned && scan != kNotScanned)
        return std::nullopt;
    record.scanAdd = scan == kScanned ? ScanAdd::kYes : ScanAdd::kNo;
    return record;
}

} // namespace

std::string WriteChannelRecords(const std::vector<RawChannel>& records)
{
    std::string text = kRecordsHeader + "\n";
    for (const RawChannel& record : records) {
        char hex[3];
        for (std::uint8_t byte : record.bytes) {
            std::snprintf(hex, sizeof hex, "%02X", byte);
            text += hex;
        }
        text += ' ';
        text += record.scanAdd == ScanAdd::kYes ? kScanned : kNotScanned;
        text += '\n';
    }
    return text;
}

std::optional<std::vector<RawChannel>> ReadChannelRecords(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            return std::nullopt; // every line ends with its line end
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    if (lines.size() < 2 || lines.front() != kRecordsHeader)
        return std::nullopt;
    std::vector<RawChannel> records;
    for (auto line = lines.begin() + 1; line != lines.end(); ++line) {
        const std::optional<RawChannel> record = ReadRecordLine(*line);
        if (!record)
            return std::nullopt;
        records.push_back(*record);
    }
    return records;
}

CopiedRows CopyChannelRows(
    const MemoryImage& image, const std::vector<int>& channels, const RadioProfile& profile)
{
    CopiedRows copied;
    std::vector<std::pair<int, Channel>> rows;
    std::vector<RawChannel> records;
    for (int channel : channels) {
        if (channel < 1 || channel > profile.channelCount)
            continue;
        const Channel shown = ReadChannel(image, channel, profile.band);
        if (!shown.Programmed())
            continue;
        copied.channels.push_back(channel);
        rows.emplace_back(channel, shown);
        records.push_back(ReadRawChannel(image, channel));
    }
    copied.text = WriteChirpCsv(rows, kCsvTab);
    copied.records = WriteChannelRecords(records);
    return copied;
}

CsvRead ReadPastedChannels(const std::string& text, const RadioProfile& profile)
{
    // A first row in several fields when split at tabs is tab-separated.
    const CsvRecords tabbed = SplitCsvRecords(text, kCsvTab);
    const bool tabs = !tabbed.records.empty() && tabbed.records.front().fields.size() > 1;
    return ReadChirpCsv(text, tabs ? kCsvTab : kCsvComma, CsvLocation::kIgnored, profile);
}

void PlacePastedChannels(CsvRead& read, int first, const RadioProfile& profile)
{
    std::vector<CsvChannel> placed;
    int channel = first;
    for (CsvChannel& row : read.channels) {
        if (channel > profile.channelCount) {
            read.problems.push_back({ row.line, CsvProblemCode::kNoChannelLeft, {} });
            continue;
        }
        row.location = channel++;
        placed.push_back(std::move(row));
    }
    read.channels = std::move(placed);
    std::stable_sort(read.problems.begin(), read.problems.end(),
        [](const CsvProblem& a, const CsvProblem& b) { return a.line < b.line; });
}

PlacedRecords PlaceChannelRecords(
    const std::vector<RawChannel>& records, int first, const RadioProfile& profile)
{
    PlacedRecords placed;
    for (std::size_t index = 0; index < records.size(); ++index) {
        const int channel = first + static_cast<int>(index);
        if (channel <= profile.channelCount)
            placed.records.emplace_back(channel, records[index]);
        else
            placed.problems.push_back(
                { static_cast<int>(index) + 1, CsvProblemCode::kNoChannelLeft, {} });
    }
    return placed;
}
