#include "channel_rows.h"

#include "files/channel_clipboard.h"
#include "files/chirp_reader.h"

#include <optional>

namespace {

PendingRows TypedRows(const CsvRead& read)
{
    PendingRows pending;
    pending.problems = read.problems;
    for (const CsvChannel& row : read.channels)
        if (row.location >= 1)
            pending.channels.emplace_back(row.location, row.channel);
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

PendingRows ReadCsvForImport(const std::string& text, const RadioProfile& profile)
{
    return TypedRows(ReadChirpCsv(text, kCsvComma, CsvLocation::kRequired, profile));
}

PendingRows ReadPastedForDocument(
    const std::string& text, const std::string& records, int first, const RadioProfile& profile)
{
    const std::optional<std::vector<RawChannel>> own
        = records.empty() ? std::nullopt : ReadChannelRecords(records);
    if (!own) {
        CsvRead read = ReadPastedChannels(text, profile);
        PlacePastedChannels(read, first, profile);
        return TypedRows(read);
    }
    PlacedRecords placed = PlaceChannelRecords(*own, first, profile);
    PendingRows pending;
    pending.raw = std::move(placed.records);
    pending.problems = std::move(placed.problems);
    return pending;
}
