// zq614 read: reads the radio's memory into a data file.
#include "cli_common.h"
#include "clone_runner.h"
#include "files/data_file.h"
#include "verbs.h"

#include <iostream>

int RunRead(const VerbArgs& args)
{
    const Arguments parsed(args, { "--port", "-o", "--retries" }, { "--verify", "--help", "-h" });
    if (parsed.Has("--help") || parsed.Has("-h")) {
        std::cout
            << "Usage: zq614 read --port PORT -o FILE.dat [--retries N] [--verify]\n"
               "Reads the radio's memory and writes it as a data file, only once the whole\n"
               "transfer has completed. PORT is a port number 1-20 (see zq614 ports) or a\n"
               "device path. After a failure the transfer starts again up to N times (default 0).\n"
               "--verify reads the radio a second time and fails when the two reads differ.\n"
               "Parts of the memory that the transfer does not move hold a new document's "
               "content.\n";
        return kExitOk;
    }
    if (!parsed.Error().empty())
        return UsageError("read", parsed.Error());
    if (!parsed.Operands().empty())
        return UsageError("read", "unexpected argument '" + parsed.Operands().front() + "'");
    const std::optional<std::string> port = parsed.Value("--port");
    if (!port)
        return UsageError("read", "missing --port PORT");
    const std::optional<std::string> output = parsed.Value("-o");
    if (!output)
        return UsageError("read", "missing -o FILE.dat");
    const std::optional<int> retries = ParseRetries(parsed.Value("--retries").value_or("0"));
    if (!retries)
        return UsageError("read", "--retries takes a number 0-99");
    std::string error;
    bool usage = false;
    const std::optional<std::string> device = ResolvePortArgument(*port, error, usage);
    if (!device) {
        if (usage)
            return UsageError("read", error);
        PrintError("read: " + error);
        return kExitFailure;
    }

    MemoryImage image = DefaultImage();
    const int status = RunCloneTransfer(
        { "read", *device, CloneDirection::kRead, *retries, parsed.Has("--verify") }, kZq614,
        image);
    if (status != kExitOk)
        return status;
    return WriteOutput(*output, EncodeDataFile(image)) ? kExitOk : kExitFailure;
}
