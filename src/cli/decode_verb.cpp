#include "cli_common.h"
#include "verbs.h"

#include <iostream>

int RunDecode(const VerbArgs& args)
{
    const Arguments parsed(args, { "-o" }, { "--help", "-h" });
    if (parsed.Has("--help") || parsed.Has("-h")) {
        std::cout << "Usage: zq614 decode FILE.dat -o IMAGE.bin\n"
                     "Writes the 4096-byte memory image held in a data file.\n";
        return kExitOk;
    }
    if (!parsed.Error().empty())
        return UsageError("decode", parsed.Error());
    if (parsed.Operands().size() != 1)
        return UsageError("decode", "expected one data file");
    const std::optional<std::string> output = parsed.Value("-o");
    if (!output)
        return UsageError("decode", "missing -o IMAGE.bin");
    int exitCode = kExitOk;
    const std::optional<MemoryImage> image = LoadDataFile(parsed.Operands().front(), exitCode);
    if (!image)
        return exitCode;
    return WriteOutput(*output, Bytes(image->begin(), image->end())) ? kExitOk : kExitFailure;
}
