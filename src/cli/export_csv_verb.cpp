// zq614 export-csv: the programmed channels of a data file as CHIRP CSV.
#include "cli_common.h"
#include "files/chirp_writer.h"
#include "verbs.h"

#include <iostream>

int RunExportCsv(const VerbArgs& args)
{
    const Arguments parsed(args, { "-o" }, { "--help", "-h" });
    if (parsed.Has("--help") || parsed.Has("-h")) {
        std::cout << "Usage: zq614 export-csv FILE.dat -o CHANNELS.csv\n"
                     "Writes the programmed channels as a CHIRP CSV file (one row per channel,\n"
                     "Location = channel number). Busy channel lockout has no CHIRP column and\n"
                     "is not written.\n";
        return kExitOk;
    }
    if (!parsed.Error().empty())
        return UsageError("export-csv", parsed.Error());
    if (parsed.Operands().size() != 1)
        return UsageError("export-csv", "expected one data file");
    const std::optional<std::string> output = parsed.Value("-o");
    if (!output)
        return UsageError("export-csv", "missing -o CHANNELS.csv");
    int exitCode = kExitOk;
    const std::optional<MemoryImage> image = LoadDataFile(parsed.Operands().front(), exitCode);
    if (!image)
        return exitCode;
    const std::string text = ExportChannelsCsv(*image);
    return WriteOutput(*output, Bytes(text.begin(), text.end())) ? kExitOk : kExitFailure;
}
