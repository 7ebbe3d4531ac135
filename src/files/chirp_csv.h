// Channel rows in CHIRP's generic CSV layout: reading them into grid rows of
// this radio, with every row it cannot represent reported by line, and
// writing grid rows out. The same code serves files (comma) and the
// clipboard (tab).
//
// Columns, in CHIRP's order: Location, Name, Frequency, Duplex, Offset, Tone,
// rToneFreq, cToneFreq, DtcsCode, DtcsPolarity, RxDtcsCode, CrossMode, Mode,
// TStep, Skip, Power, Comment, URCALL, RPT1CALL, RPT2CALL, DVCODE.
#pragma once

#include "core/channel_binding.h"
#include "core/e2prom.h"
#include "files/csv_text.h"

#include <string>
#include <vector>

// One row read from the text, as the channel grid shows a channel.
struct CsvChannel {
    int line = 0; // line of the text where the row starts
    int location = 0; // channel 1-16; 0 when the text gives no Location
    // Texts of the current language, [kColChannel] the location ("" for 0).
    // [kColBcl] is empty: the format has no busy channel lockout (ResolveBcl).
    ChannelCells cells;
};

// A row that cannot be represented on this radio (rejected, not read), or a
// row read with a value adjusted to the radio (a note).
struct CsvProblem {
    int line = 0;
    std::string reason;
    bool rejected = true;
};

struct CsvRead {
    std::vector<CsvChannel> channels; // the rows that were read, in text order
    std::vector<CsvProblem> problems; // in line order
    // A file without CHIRP's header line: empty, or a first line that names
    // no Location or no Frequency column (a data file, a text of another
    // kind). Its problems say which; no row was read.
    bool headerMissing = false;
    bool HasRejected() const;
};

enum class CsvLocation {
    kRequired, // a file: every row names its channel
    // pasted rows: they go where they are pasted, so the Location column is
    // not read; rows without a header line are in CHIRP's column order
    kIgnored,
};

// The start of CHIRP's header line, "Location,Name,Frequency,...", for the
// messages about a missing one.
std::string ChirpHeaderStart();

// Reads CHIRP CSV text. Columns are found by their header names in any order;
// unknown columns are ignored and missing ones other than Location and
// Frequency take a new channel's values. Frequencies must lie in the band and
// are snapped to the channel raster as typed ones are (a note says so when
// that changes them); tones must be in the tone list.
CsvRead ReadChirpCsv(const std::string& text, char separator = kCsvComma,
    CsvLocation location = CsvLocation::kRequired);

// The header line and one line per programmed row (an empty "Rx Freq" cell is
// skipped), each ended by CR LF. Location is the row's [kColChannel].
std::string WriteChirpCsv(const std::vector<ChannelCells>& rows, char separator = kCsvComma);

// Sets the busy channel lockout of an imported row: the base row's value when
// the base row is programmed, else "Off"; "QT/DQT" becomes "Off" when the
// imported decode tone is "None".
void ResolveBcl(ChannelCells& imported, const ChannelCells& base);

// The programmed channels of an image as CHIRP CSV text.
std::string ExportChannelsCsv(const E2prom& image, char separator = kCsvComma);

// Stores each row into its Location's channel (rows without one are left
// out); the image's other channels stay as they are.
void ImportCsvChannels(E2prom& image, const std::vector<CsvChannel>& channels);
