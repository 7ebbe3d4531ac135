// Reading channel rows in CHIRP's generic CSV layout into channels of this
// radio, with every row it cannot represent, and every value it adjusts,
// reported by line. The same reader serves files (comma) and the clipboard
// (tab).
#pragma once

#include "core/channel.h"
#include "core/memory_image.h"
#include "core/radio_profile.h"
#include "files/csv_problem.h"
#include "files/csv_text.h"

#include <cstddef>
#include <string>
#include <vector>

// One row read from the text.
struct CsvChannel {
    int line = 0; // line of the text where the row starts
    int location = 0; // channel 1 to the channel count; 0 when the text gives no Location
    // The format has no busy channel lockout: the channel's is Off, and an
    // import takes the one of the channel it replaces (ImportedChannel).
    Channel channel;
};

struct CsvRead {
    std::vector<CsvChannel> channels; // the rows that were read, in text order
    std::vector<CsvProblem> problems; // in line order
    // A text without CHIRP's header line: empty, or a first line that names
    // no Location or no Frequency column (a data file, a text of another
    // kind). Its problems say which; no row was read.
    bool headerMissing = false;
    bool HasRejected() const;
};

// The start of CHIRP's header line, "Location,Name,Frequency,...", for the
// messages about a missing one.
std::string ChirpHeaderStart();

enum class CsvLocation {
    kRequired, // a file: every row names its channel
    // pasted rows: they go where they are pasted, so the Location column is
    // not read; rows without a header line are in CHIRP's column order
    kIgnored,
};

// Reads CHIRP CSV text. Columns are found by their header names in any order;
// unknown columns are ignored and missing ones other than Location and
// Frequency take a new channel's values. Frequencies must lie in the band and
// are snapped to the channel raster as typed ones are (a note says so when
// that changes them); tones must be in the tone list.
CsvRead ReadChirpCsv(const std::string& text, char separator = kCsvComma,
    CsvLocation location = CsvLocation::kRequired, const RadioProfile& profile = kZq614);

// Stores each row into its Location's channel (rows without one are left
// out) with the busy lockout of the channel it replaces; the image's other
// channels and bytes stay as they are.
void ImportCsvChannels(MemoryImage& image, const std::vector<CsvChannel>& channels,
    const RadioProfile& profile = kZq614);
