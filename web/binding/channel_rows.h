// Channel rows between the page and the CSV and clipboard readers of the
// file layer. Those still speak the grid's cell texts in the current
// language, so this is the one place of the binding that sets it; the rows
// reach the Document as typed channels or raw records.
#pragma once

#include "core/channel.h"
#include "core/frequency.h"
#include "core/language.h"
#include "core/memory_image.h"
#include "files/chirp_csv.h"

#include <string>
#include <utility>
#include <vector>

struct PendingRows {
    std::vector<std::pair<int, Channel>> channels; // CSV rows by channel
    std::vector<std::pair<int, RawChannel>> raw; // the program's own rows by channel
    std::vector<CsvProblem> problems; // worded in the language of the read

    std::vector<int> Placed() const;
};

// CHIRP CSV rows of a file, each for the channel of its Location.
PendingRows ReadCsvForImport(const std::string& text, const Band& band, Language language);

// Pasted rows from channel `first` on: the program's own `records` when they
// are given and well formed, otherwise the CSV `text`.
PendingRows ReadPastedForDocument(const std::string& text, const std::string& records, int first,
    const Band& band, Language language);

struct ClipboardRows {
    std::string text; // CHIRP CSV with tabs
    std::string records; // the program's own rows
    std::vector<int> channels; // the channels copied
};

// The programmed channels among `channels`, in both clipboard forms.
ClipboardRows CopyChannelRows(const MemoryImage& image, const std::vector<int>& channels);

// The programmed channels as a CHIRP CSV file.
std::string ExportCsvText(const MemoryImage& image);
