// Channel rows read for an import or a paste, kept between the read and the
// page's answer: typed channels of CSV rows, or the program's own rows as raw
// records, with the problems of the rows that were not taken.
#pragma once

#include "core/channel.h"
#include "core/radio_profile.h"
#include "files/csv_problem.h"

#include <string>
#include <utility>
#include <vector>

struct PendingRows {
    std::vector<std::pair<int, Channel>> channels; // CSV rows by channel
    std::vector<std::pair<int, RawChannel>> raw; // the program's own rows by channel
    std::vector<CsvProblem> problems; // worded when the page is told of them

    std::vector<int> Placed() const;
};

// CHIRP CSV rows of a file, each for the channel of its Location.
PendingRows ReadCsvForImport(const std::string& text, const RadioProfile& profile);

// Pasted rows from channel `first` on: the program's own `records` when they
// are given and well formed, otherwise the CSV `text`.
PendingRows ReadPastedForDocument(
    const std::string& text, const std::string& records, int first, const RadioProfile& profile);
