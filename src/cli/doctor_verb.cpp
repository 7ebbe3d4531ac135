// zq614 doctor: tests the cable and the port by reading the radio once,
// keeping nothing, and says step by step what it found.
#include "cli_common.h"
#include "clone_runner.h"
#include "link/port_names.h"
#include "link/trial_read.h"
#include "qt_application.h"
#include "session/port_checkup.h"
#include "terminal_text.h"
#include "verbs.h"

#include <iostream>
#include <unistd.h>

namespace {

// What the test found on `device`, worded as the command line words a port.
CheckupFindings TestPort(const std::string& device, Language language)
{
    const QString name = QString::fromStdString(device);
    const bool showProgress = ::isatty(STDERR_FILENO) == 1;
    const TrialRead trial = RunTrialRead(name, kZq614, [showProgress](int blocks) {
        if (showProgress)
            std::cerr << "\rReading block " << blocks << '/' << kZq614.clone.blockCount
                      << std::flush;
    });
    if (showProgress && trial.blocksRead > 0)
        std::cerr << '\n';
    CheckupFindings findings { device, PortAdapter(name), {}, trial.blocksRead, trial.seconds,
        trial.enquiryReply, trial.failure };
    if (trial.openProblem.Failed()) {
        findings.openProblem = language == Language::kEnglish
            ? OpenProblemText(trial.openProblem)
            : DescribePortProblem(trial.openProblem, language).toStdString();
    }
    return findings;
}

} // namespace

int RunDoctor(const VerbArgs& args)
{
    const Arguments parsed(args, { "--port", "--lang" }, { "--help", "-h" });
    if (parsed.Has("--help") || parsed.Has("-h")) {
        std::cout
            << "Usage: zq614 doctor --port PORT [--lang en|zh]\n"
               "Tests the cable and the port: opens PORT with the radio's line settings, reads\n"
               "the radio's memory once without keeping it, and prints each step (the port, its\n"
               "USB adapter's chip, the handshake, the enquiry reply, the blocks) and a verdict\n"
               "with what to do. Exits 0 when the radio answered completely, 1 when it did not.\n";
        return kExitOk;
    }
    if (!parsed.Error().empty())
        return UsageError("doctor", parsed.Error());
    if (!parsed.Operands().empty())
        return UsageError("doctor", "unexpected argument '" + parsed.Operands().front() + "'");
    const std::optional<std::string> port = parsed.Value("--port");
    if (!port)
        return UsageError("doctor", "missing --port PORT");
    const std::optional<Language> language = LanguageOption(parsed);
    if (!language)
        return UsageError("doctor", "--lang takes en or zh");
    const std::unique_ptr<QCoreApplication> application = EnsureQtApplication();
    std::string error;
    bool usage = false;
    const std::optional<std::string> device = ResolvePortArgument(*port, error, usage);
    if (usage)
        return UsageError("doctor", error);
    CheckupFindings findings { *port, std::nullopt, error, 0, 0, {}, std::nullopt };
    if (device)
        findings = TestPort(*device, *language);
    const CheckupReport report = ReportCheckup(findings, kZq614, *language);
    for (const std::string& line : report.lines)
        std::cout << PrintableText(line) << '\n';
    return report.passed ? kExitOk : kExitFailure;
}
