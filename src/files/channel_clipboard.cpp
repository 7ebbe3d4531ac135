#include "channel_clipboard.h"

#include "core/text_ids.h"
#include "core/text_table.h"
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

std::optional<ChannelRecord> ReadRecordLine(const std::string& line)
{
    if (line.size() != 2 * kRecordSize + 2 || line[2 * kRecordSize] != ' ')
        return std::nullopt;
    ChannelRecord record;
    for (std::size_t index = 0; index < kRecordSize; ++index) {
        const int high = HexValue(line[2 * index]);
        const int low = HexValue(line[2 * index + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        record.bytes[index] = static_cast<std::uint8_t>(high << 4 | low);
    }
    const char scan = line.back();
    if (scan != kScanned && scan != kNotScanned)
        return std::nullopt;
    record.scanned = scan == kScanned;
    return record;
}

} // namespace

std::string WriteChannelRecords(const std::vector<ChannelRecord>& records)
{
    std::string text = kRecordsHeader + "\n";
    for (const ChannelRecord& record : records) {
        char hex[3];
        for (std::uint8_t byte : record.bytes) {
            std::snprintf(hex, sizeof hex, "%02X", byte);
            text += hex;
        }
        text += ' ';
        text += record.scanned ? kScanned : kNotScanned;
        text += '\n';
    }
    return text;
}

std::optional<std::vector<ChannelRecord>> ReadChannelRecords(const std::string& text)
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
    std::vector<ChannelRecord> records;
    for (auto line = lines.begin() + 1; line != lines.end(); ++line) {
        const std::optional<ChannelRecord> record = ReadRecordLine(*line);
        if (!record)
            return std::nullopt;
        records.push_back(*record);
    }
    return records;
}

CsvRead ReadPastedChannels(const std::string& text)
{
    // A first row in several fields when split at tabs is tab-separated.
    const CsvRecords tabbed = SplitCsvRecords(text, kCsvTab);
    const bool tabs = !tabbed.records.empty() && tabbed.records.front().fields.size() > 1;
    return ReadChirpCsv(text, tabs ? kCsvTab : kCsvComma, CsvLocation::kIgnored);
}

void PlacePastedChannels(CsvRead& read, int first)
{
    std::vector<CsvChannel> placed;
    int channel = first;
    for (CsvChannel& row : read.channels) {
        if (channel > kChannelCount) {
            read.problems.push_back({ row.line, GetText(kTextNoChannelLeft), true });
            continue;
        }
        row.location = channel++;
        row.cells[kColChannel] = std::to_string(row.location);
        placed.push_back(std::move(row));
    }
    read.channels = std::move(placed);
    std::stable_sort(read.problems.begin(), read.problems.end(),
        [](const CsvProblem& a, const CsvProblem& b) { return a.line < b.line; });
}
