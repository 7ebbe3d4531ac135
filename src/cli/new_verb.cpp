#include "cli_common.h"
#include "files/data_file.h"
#include "verbs.h"

#include <iostream>

int RunNew(const VerbArgs& args)
{
    const Arguments parsed(args, { "-o" }, { "--help", "-h" });
    if (parsed.Has("--help") || parsed.Has("-h")) {
        std::cout << "Usage: zq614 new -o FILE.dat\nWrites a data file holding a new document's "
                     "default memory.\n";
        return kExitOk;
    }
    if (!parsed.Error().empty())
        return UsageError("new", parsed.Error());
    if (!parsed.Operands().empty())
        return UsageError("new", "unexpected argument '" + parsed.Operands().front() + "'");
    const std::optional<std::string> output = parsed.Value("-o");
    if (!output)
        return UsageError("new", "missing -o FILE.dat");
    return WriteOutput(*output, EncodeDataFile(DefaultImage())) ? kExitOk : kExitFailure;
}
