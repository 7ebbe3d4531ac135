// zq614: the command-line tool for ZQ-614 data files and radios.
#include "cli_common.h"
#include "core/radio_profile.h"
#include "standard_output.h"
#include "verbs.h"

#include <iostream>
#include <string>

namespace {

struct Verb {
    const char* name;
    int (*run)(const VerbArgs&);
    const char* synopsis;
    const char* summary;
};

constexpr Verb kVerbs[] = {
    { "show", RunShow, "show FILE.dat [--json] [--lang en|zh]", "print the channels and settings" },
    { "diff", RunDiff, "diff A.dat B.dat|--port PORT [--json]",
        "print what two programmings show differently" },
    { "new", RunNew, "new [--plan ID|FILE] -o FILE.dat",
        "write a data file of a new document, or one from a channel plan" },
    { "plans", RunPlans, "plans", "list the channel plans built in" },
    { "check", RunCheck, "check FILE.dat --plan ID|FILE [--json]",
        "check a programming against a channel plan" },
    { "decode", RunDecode, "decode FILE.dat -o IMAGE.bin", "extract the 4096-byte memory image" },
    { "encode", RunEncode, "encode IMAGE.bin -o FILE.dat", "make a data file from a memory image" },
    { "link", RunLink, "link FILE.dat [--base URL] [--qr OUT.png|OUT.svg]",
        "print a link (and a QR code) that holds the programming" },
    { "open-link", RunOpenLink, "open-link LINK -o FILE.dat", "write the data file a link holds" },
    { "export-csv", RunExportCsv, "export-csv FILE.dat -o CHANNELS.csv",
        "write the channels as a CHIRP CSV file" },
    { "import-csv", RunImportCsv,
        "import-csv CHANNELS.csv -o FILE.dat [--into BASE.dat] [--skip-invalid]",
        "read channels from a CHIRP CSV file" },
#ifdef ZQ614_RADIO_VERBS
    { "read", RunRead, "read --port PORT -o FILE.dat", "read the radio into a data file" },
    { "write", RunWrite, "write --port PORT FILE.dat", "write a data file into the radio" },
    { "ports", RunPorts, "ports [--json]",
        "list the serial ports 1-20, their devices and adapters" },
    { "doctor", RunDoctor, "doctor --port PORT",
        "test the cable and the port, and say what is wrong" },
    { "fleet", RunFleet, "fleet FILE.dat --port PORT [--port PORT2 ...]",
        "program many radios, round after round, with a log" },
    { "simulate", RunSimulate, "simulate [--link PATH] [--fault KIND]",
        "serve a virtual radio on a pseudo-terminal" },
#endif
};

// The summaries start in one column; a synopsis too long for it puts its
// summary on the next line.
constexpr std::size_t kSummaryColumn = 40;

void PrintHelp(std::ostream& out)
{
    out << "Usage: zq614 VERB [ARGUMENTS]\n"
           "Programs the "
        << kZq614.modelName << " UHF radio and edits its data files (.dat).\n\nVerbs:\n";
    const std::string indent = "  zq614 ";
    for (const Verb& verb : kVerbs) {
        const std::string synopsis = verb.synopsis;
        out << indent << synopsis;
        if (synopsis.size() + 2 <= kSummaryColumn)
            out << std::string(kSummaryColumn - synopsis.size(), ' ');
        else
            out << '\n' << std::string(indent.size() + kSummaryColumn, ' ');
        out << verb.summary << '\n';
    }
    out << "\nOptions:\n"
           "  --help       show this help (zq614 VERB --help: help on one verb)\n"
           "  --version    show the version\n\n"
           "Output paths may be '-' for standard output. Exit status: 0 success,\n"
           "1 runtime failure, 2 bad usage or a file that is not a "
        << kZq614.modelName << " data file.\n";
}

} // namespace

int main(int argc, char* argv[])
{
    const StandardOutputBuffer standardOutput;
    const VerbArgs args(argv + 1, argv + argc);
    if (args.empty()) {
        PrintHelp(std::cerr);
        return kExitUsage;
    }
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        PrintHelp(std::cout);
        return FlushStandardOutput() ? kExitOk : kExitFailure;
    }
    if (args[0] == "--version") {
        std::cout << "zq614 " << ZQ614_VERSION << '\n';
        return FlushStandardOutput() ? kExitOk : kExitFailure;
    }
    for (const Verb& verb : kVerbs)
        if (args[0] == verb.name) {
            // A verb that failed has said why; one that succeeded has not
            // succeeded until its output is out.
            const int status = verb.run(VerbArgs(args.begin() + 1, args.end()));
            if (status == kExitOk && !FlushStandardOutput())
                return kExitFailure;
            return status;
        }
    PrintError("unknown verb '" + args[0] + "'");
    std::cerr << "Try 'zq614 --help'.\n";
    return kExitUsage;
}
