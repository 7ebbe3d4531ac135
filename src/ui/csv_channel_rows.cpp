#include "csv_channel_rows.h"

std::vector<std::pair<int, Channel>> ChannelsByLocation(const std::vector<CsvChannel>& rows)
{
    std::vector<std::pair<int, Channel>> channels;
    channels.reserve(rows.size());
    for (const CsvChannel& row : rows)
        channels.emplace_back(row.location, row.channel);
    return channels;
}
