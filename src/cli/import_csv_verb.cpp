// zq614 import-csv: channels from a CHIRP CSV file into a data file.
#include "cli_common.h"
#include "files/chirp_reader.h"
#include "files/data_file.h"
#include "files/file_size_limit.h"
#include "terminal_text.h"
#include "verbs.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>

namespace {

const char* const kHelp
    = "Usage: zq614 import-csv CHANNELS.csv -o FILE.dat [--into BASE.dat] [--skip-invalid]\n"
      "Reads channels from a CHIRP CSV file. Each row replaces the channel of its\n"
      "Location (1-16); the other channels, the optional features and the message\n"
      "stay as in BASE.dat, or as in a new document without --into. Frequencies are\n"
      "snapped to the channel raster as typed ones are (listed as notes); busy\n"
      "channel lockout is kept from the base channel when it was programmed.\n"
      "Each row the radio cannot represent is listed on stderr as CHANNELS.csv:LINE:\n"
      "reason, and then nothing is written (exit 2) unless --skip-invalid is given,\n"
      "which imports the other rows.\n";

// Reads the whole file into `text`; prints the reason and returns the exit
// code when it cannot.
bool ReadCsvFile(const std::string& path, std::string& text, int& exitCode)
{
    std::ifstream in(path, std::ios::binary);
    if (in) {
        text.resize(kMaxFileSize + 1);
        in.read(text.data(), static_cast<std::streamsize>(text.size()));
        text.resize(static_cast<std::size_t>(in.gcount()));
    }
    if (!in.is_open() || in.bad()) {
        PrintError("cannot read " + path + ": " + std::strerror(errno));
        exitCode = kExitFailure;
        return false;
    }
    if (text.size() > kMaxFileSize) {
        PrintError(path + ": larger than 1 MiB, not a CHIRP CSV file of channels");
        exitCode = kExitUsage;
        return false;
    }
    return true;
}

} // namespace

int RunImportCsv(const VerbArgs& args)
{
    const Arguments parsed(args, { "-o", "--into" }, { "--skip-invalid", "--help", "-h" });
    if (parsed.Has("--help") || parsed.Has("-h")) {
        std::cout << kHelp;
        return kExitOk;
    }
    if (!parsed.Error().empty())
        return UsageError("import-csv", parsed.Error());
    if (parsed.Operands().size() != 1)
        return UsageError("import-csv", "expected one CSV file");
    const std::optional<std::string> output = parsed.Value("-o");
    if (!output)
        return UsageError("import-csv", "missing -o FILE.dat");
    const std::string& csvPath = parsed.Operands().front();
    const bool skipInvalid = parsed.Has("--skip-invalid");

    int exitCode = kExitOk;
    std::string text;
    if (!ReadCsvFile(csvPath, text, exitCode))
        return exitCode;
    // The base's bytes stay as they are stored: only the imported channels'
    // records change.
    MemoryImage image = DefaultImage();
    if (const std::optional<std::string> base = parsed.Value("--into")) {
        const std::optional<MemoryImage> loaded = LoadDataFile(*base, exitCode);
        if (!loaded)
            return exitCode;
        image = *loaded;
    }

    const CsvRead read = ReadChirpCsv(text);
    if (read.headerMissing) {
        PrintError("import-csv: " + csvPath
            + " has no CHIRP CSV header line; its first line must name the columns, at least "
              "Location and Frequency ("
            + ChirpHeaderStart() + "); nothing was written");
        return kExitUsage;
    }
    int rejected = 0;
    for (const CsvProblem& problem : read.problems) {
        const char* kind = !problem.Rejects() ? "note: " : skipInvalid ? "skipped: " : "";
        std::cerr << PrintableText(csvPath + ':' + std::to_string(problem.line) + ": " + kind
            + CsvProblemText(problem, Language::kEnglish))
                  << '\n';
        rejected += problem.Rejects() ? 1 : 0;
    }
    if (rejected > 0 && !skipInvalid) {
        PrintError("import-csv: " + std::to_string(rejected) + " row(s) of " + csvPath
            + " cannot be represented on this radio; nothing was written. Correct them, or "
              "add --skip-invalid to import the other rows.");
        return kExitUsage;
    }
    if (read.channels.empty()) {
        PrintError(
            "import-csv: " + csvPath + " has no channel rows to import; nothing was written");
        return kExitUsage;
    }
    ImportCsvChannels(image, read.channels);
    return WriteOutput(*output, EncodeDataFile(image)) ? kExitOk : kExitFailure;
}
