// Channel rows on the clipboard. Copied rows go out twice: as CHIRP CSV text
// with tabs (for spreadsheets and CHIRP) and as this program's own rows, the
// channels' whole records, which paste back byte for byte. Pasted text may be
// either CSV form, with or without its header line.
#pragma once

#include "core/channel_operations.h"
#include "files/chirp_csv.h"

#include <optional>
#include <string>
#include <vector>

// The clipboard format of the program's own rows.
constexpr const char* kChannelRecordsMimeType = "application/x-zq614-channels";

// One line per channel: its record in hex and whether it is scanned.
std::string WriteChannelRecords(const std::vector<ChannelRecord>& records);
// The records of WriteChannelRecords text; nothing when the text is not
// exactly that.
std::optional<std::vector<ChannelRecord>> ReadChannelRecords(const std::string& text);

// Reads pasted CHIRP CSV rows: tab-separated when the first line holds a tab,
// else comma-separated. Rows without a header line are taken to be in CHIRP's
// column order. Locations are not needed; every row that cannot be
// represented is a problem of its line.
CsvRead ReadPastedChannels(const std::string& text);

// Gives the rows channels first, first + 1, ... in turn; a row for which no
// channel is left after channel 16 becomes a problem of its line.
void PlacePastedChannels(CsvRead& read, int first);
