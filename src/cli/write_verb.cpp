// zq614 write: writes a data file into the radio.
#include "cli_common.h"
#include "clone_runner.h"
#include "core/shown_comparison.h"
#include "core/text_ids.h"
#include "core/texts.h"
#include "difference_output.h"
#include "verbs.h"

#include <algorithm>
#include <iostream>

namespace {

// Asks on the terminal; only y or yes (in any case) is a yes.
bool UserConfirms()
{
    std::cerr << "Write these changes to the radio? [y/N] " << std::flush;
    std::string answer;
    std::getline(std::cin, answer);
    std::transform(answer.begin(), answer.end(), answer.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return answer == "y" || answer == "yes";
}

// Reads the radio on `device` and prints what the write would change. True
// when the write should go on; otherwise `status` is the exit code.
bool PreviewAccepted(const Arguments& parsed, const std::string& device, const MemoryImage& image,
    int retries, int& status)
{
    MemoryImage radio = DefaultImage();
    status = RunCloneTransfer(
        { "write", device, CloneDirection::kRead, retries, false }, kZq614, radio);
    if (status != kExitOk)
        return false;
    const ShownDifferences differences = CompareShown(radio, image, kZq614, Language::kEnglish);
    if (differences.Same()) {
        std::cout << Text(kTextRadioHoldsThis, Language::kEnglish) << " Nothing was written.\n";
        return false;
    }
    PrintDifferenceLines(differences, Language::kEnglish, std::cout);
    std::cerr << Text(kTextComparedAsShown, Language::kEnglish) << '\n';
    if (parsed.Has("--yes") || UserConfirms())
        return true;
    PrintError("write: nothing was written to the radio");
    status = kExitFailure;
    return false;
}

} // namespace

int RunWrite(const VerbArgs& args)
{
    const Arguments parsed(
        args, { "--port", "--retries" }, { "--verify", "--preview", "--yes", "--help", "-h" });
    if (parsed.Has("--help") || parsed.Has("-h")) {
        std::cout
            << "Usage: zq614 write --port PORT FILE.dat [--retries N] [--verify] [--preview "
               "[--yes]]\n"
               "Writes the memory held in a data file into the radio. PORT is a port number\n"
               "1-20 (see zq614 ports) or a device path. After a failure the transfer starts\n"
               "again up to N times (default 0). --verify reads the radio back afterwards and\n"
               "fails when it does not hold what was written. --preview reads the radio first,\n"
               "prints what the write changes and writes only when you answer y (or with\n"
               "--yes); when the radio already holds the programming nothing is written.\n";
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
    if (parsed.Has("--yes") && !parsed.Has("--preview"))
        return UsageError("write", "--yes goes with --preview");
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
    if (parsed.Has("--preview") && !PreviewAccepted(parsed, *device, *image, *retries, status))
        return status;
    return RunCloneTransfer(
        { "write", *device, CloneDirection::kWrite, *retries, parsed.Has("--verify") }, kZq614,
        *image);
}
