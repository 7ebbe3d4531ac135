// Writing channels in CHIRP's generic CSV layout, for files (comma) and the
// clipboard (tab).
#pragma once

#include "core/channel.h"
#include "core/memory_image.h"
#include "core/radio_profile.h"
#include "files/csv_text.h"

#include <string>
#include <utility>
#include <vector>

// The header line and one line per programmed channel, Location its number,
// each ended by CR LF. Busy channel lockout has no CHIRP column.
std::string WriteChirpCsv(
    const std::vector<std::pair<int, Channel>>& rows, char separator = kCsvComma);

// The programmed channels of an image as CHIRP CSV text.
std::string ExportChannelsCsv(
    const MemoryImage& image, char separator = kCsvComma, const RadioProfile& profile = kZq614);
