// zq614 write: writes a data file into the radio.
#include "cli_common.h"
#include "clone_runner.h"
#include "verbs.h"

#include <iostream>

int RunWrite(const VerbArgs& args)
{
    const Arguments parsed(args, { "--port", "--retries" }, { "--verify", "--help", "-h" });
    if (parsed.Has("--help") || parsed.Has("-h")) {
        std::cout
            << "Usage: zq614 write --port PORT FILE.dat [--retries N] [--verify]\n"
               "Writes the memory held in a data file into the radio. PORT is a port number\n"
               "1-20 (see zq614 ports) or a device path. After a failure the transfer starts\n"
               "again up to N times (default 0). --verify reads the radio back afterwards and\n"
               "fails when it does not hold what was written.\n";
        return kExitOk;
    }
    if (!parsed.Error().empty())
        return UsageError("write", parsed.Error());
    if (parsed.Operands().size() != 1)
        return UsageError(
            "write", parsed.Operands().empty() ? "missing FILE.dat" : "more than one file given");
    const std::optional<std::string> port = parsed.Value("--port");
    if (!port)
        return UsageError("write", "missing --port PORT");
    const std::optional<int> retries = ParseRetries(parsed.Value("--retries").value_or("0"));
    if (!retries)
        return UsageError("write", "--retries takes a number 0-99");
    int status = kExitOk;
    std::optional<MemoryImage> image = LoadDataFile(parsed.Operands().front(), status);
    if (!image)
        return status;
    std::string error;
    bool usage = false;
    const std::optional<std::string> device = ResolvePortArgument(*port, error, usage);
    if (!device) {
        if (usage)
            return UsageError("write", error);
        PrintError("write: " + error);
        return kExitFailure;
    }
    return RunCloneTransfer(
        { "write", *device, CloneDirection::kWrite, *retries, parsed.Has("--verify") }, kZq614,
        *image);
}
