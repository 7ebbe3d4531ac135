// CSV rows the reader took, in the form the Document imports them.
#pragma once

#include "core/channel.h"
#include "files/chirp_reader.h"

#include <utility>
#include <vector>

// Each placed row as (channel, channel's content), in the reader's order.
std::vector<std::pair<int, Channel>> ChannelsByLocation(const std::vector<CsvChannel>& rows);
