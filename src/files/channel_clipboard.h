// Channel rows on the clipboard. Copied rows go out twice: as CHIRP CSV text
// with tabs (for spreadsheets and CHIRP) and as this program's own rows, the
// channels' whole records, which paste back byte for byte. Pasted text may be
// either CSV form, with or without its header line; pasted rows fill the
// channels from the one pasted on.
#pragma once

#include "core/channel.h"
#include "core/memory_image.h"
#include "core/radio_profile.h"
#include "files/chirp_reader.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

// The clipboard format of the program's own rows.
constexpr const char* kChannelRecordsMimeType = "application/x-zq614-channels";

// One line per channel: its record in hex and whether it is scanned.
std::string WriteChannelRecords(const std::vector<RawChannel>& records);
// The records of WriteChannelRecords text; nothing when the text is not
// exactly that.
std::optional<std::vector<RawChannel>> ReadChannelRecords(const std::string& text);

// What a copy puts on the clipboard: the programmed channels among those
// asked for, in both forms.
struct CopiedRows {
    std::vector<int> channels;
    std::string text; // CHIRP CSV with tabs
    std::string records; // WriteChannelRecords
};
CopiedRows CopyChannelRows(const MemoryImage& image, const std::vector<int>& channels,
    const RadioProfile& profile = kZq614);

// Reads pasted CHIRP CSV rows: tab-separated when the first line holds a tab,
// else comma-separated. Rows without a header line are taken to be in CHIRP's
// column order. Locations are not needed; every row that cannot be
// represented is a problem of its line.
CsvRead ReadPastedChannels(const std::string& text, const RadioProfile& profile = kZq614);

// Gives the rows channels first, first + 1, ... in turn; a row for which no
// channel is left after the last one becomes a problem of its line.
void PlacePastedChannels(CsvRead& read, int first, const RadioProfile& profile = kZq614);

// The program's own rows placed the same way. A row left over is a problem
// numbered by its place among the copied rows, from 1.
struct PlacedRecords {
    std::vector<std::pair<int, RawChannel>> records;
    std::vector<CsvProblem> problems;
};
PlacedRecords PlaceChannelRecords(
    const std::vector<RawChannel>& records, int first, const RadioProfile& profile = kZq614);
