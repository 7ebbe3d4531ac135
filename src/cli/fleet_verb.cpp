// zq614 fleet: programs many radios, one per cable in use, round after round,
// with a log line per radio and a backup of each radio's memory.
#include "cli_common.h"
#include "clone_runner.h"
#include "core/number_text.h"
#include "link/fleet_port.h"
#include "qt_application.h"
#include "session/fleet_log.h"
#include "terminal_text.h"
#include "verbs.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <unistd.h>

namespace {

// One line per port, redrawn in place on a terminal as `zq614 read` draws
// its bar.
class RoundProgress {
public:
    explicit RoundProgress(const std::vector<std::unique_ptr<FleetPort>>& ports)
        : m_ports(ports)
        , m_shown(::isatty(STDERR_FILENO) == 1)
    {
    }

    void Draw()
    {
        if (!m_shown)
            return;
        if (m_drawn)
            std::cerr << "\x1b[" << m_ports.size() << 'A';
        for (const auto& port : m_ports) {
            const int total = port->BlocksTotal();
            const int done = std::min(port->BlocksDone(), total);
            const int marks = done * kWidth / total;
            std::cerr << '\r' << PrintableText(port->Settings().port) << " ["
                      << std::string(static_cast<std::size_t>(marks), '#')
                      << std::string(static_cast<std::size_t>(kWidth - marks), '.') << "] " << done
                      << '/' << total << "\x1b[K\n";
        }
        std::cerr << std::flush;
        m_drawn = true;
    }

private:
    static constexpr int kWidth = 40;
    const std::vector<std::unique_ptr<FleetPort>>& m_ports;
    const bool m_shown;
    bool m_drawn = false;
};

struct FleetRun {
    std::vector<std::unique_ptr<FleetPort>> ports;
    std::ofstream log;
    FleetTally tally;
    int units = 0;
    bool audit = false;
};

// Runs one round: every port at once; each unit's line goes to the log (and
// is flushed) and to the output as it ends. False when the log cannot be
// written.
bool RunRound(FleetRun& run)
{
    RoundProgress progress(run.ports);
    QEventLoop loop;
    std::size_t running = run.ports.size();
    bool logged = true;
    for (const auto& port : run.ports) {
        QObject::connect(port.get(), &FleetPort::Progress, &loop, [&progress] { progress.Draw(); });
        QObject::connect(port.get(), &FleetPort::Ended, &loop, [&, raw = port.get()] {
            const FleetLogEntry entry = raw->Finish(++run.units);
            run.tally.Count(entry.report.result);
            run.log << FleetLogLine(entry) << '\n' << std::flush;
            logged = logged && run.log.good();
            progress.Draw();
            std::cout << "unit " << entry.unit << "  " << PrintableText(entry.port) << "  "
                      << FleetResultName(entry.report.result) << "  " << entry.report.changes
                      << (entry.report.changes == 1 ? " change" : " changes")
                      << (entry.report.verified ? "  verified" : "") << "  "
                      << SecondsText(entry.seconds) << " s";
            if (!entry.report.detail.empty())
                std::cout << "  " << PrintableText(entry.report.detail);
            std::cout << std::endl;
            if (--running == 0)
                loop.quit();
        });
    }
    progress.Draw();
    for (const auto& port : run.ports)
        port->Start();
    if (running > 0)
        loop.exec();
    for (const auto& port : run.ports)
        QObject::disconnect(port.get(), nullptr, &loop, nullptr);
    return logged;
}

// Asks for the next radios; false when the user ends the run.
bool NextRound()
{
    std::cout << "Connect the next radios and press Enter (q and Enter to finish)." << std::endl;
    std::string line;
    return std::getline(std::cin, line) && line != "q";
}

} // namespace

int RunFleet(const VerbArgs& args)
{
    const Arguments parsed(
        args, { "--port", "--count", "--log" }, { "--audit", "--no-verify", "--help", "-h" });
    if (parsed.Has("--help") || parsed.Has("-h")) {
        std::cout
            << "Usage: zq614 fleet FILE.dat --port PORT [--port PORT2 ...] [--count N]\n"
               "                  [--log LOG.csv] [--audit] [--no-verify]\n"
               "Programs many radios with FILE.dat, one per cable, round after round. In each\n"
               "round every port is served at once: its radio is read (its memory kept in\n"
               "LOG-backups/), compared with the file and written only when it differs (the\n"
               "file's channels, features and message onto the radio's own memory), then read\n"
               "back to verify (unless --no-verify). --audit only reads and compares. Each radio\n"
               "gets a line in the log (default zq614-fleet-DATE-TIME.csv). The next round starts\n"
               "on Enter; q or the end of input ends the run, as does --count N once N radios\n"
               "were written or found the same. Exits 0 when every radio ended written, same or\n"
               "matching, 1 when any failed or differs.\n";
        return kExitOk;
    }
    if (!parsed.Error().empty())
        return UsageError("fleet", parsed.Error());
    if (parsed.Operands().size() != 1)
        return UsageError("fleet",
            parsed.Operands().empty() ? "missing FILE.dat"
                                      : "unexpected argument '" + parsed.Operands()[1] + "'");
    const std::vector<std::string> portArguments = parsed.Values("--port");
    if (portArguments.empty())
        return UsageError("fleet", "missing --port PORT");
    int count = 0;
    if (const std::optional<std::string> text = parsed.Value("--count")) {
        const long value = text->find_first_not_of("0123456789") == std::string::npos
                && !text->empty() && text->size() <= 6
            ? std::stol(*text)
            : 0;
        if (value < 1)
            return UsageError("fleet", "--count takes a number of radios, 1 or more");
        count = static_cast<int>(value);
    }
    int exitCode = kExitOk;
    const std::optional<MemoryImage> programming = LoadDataFile(parsed.Operands()[0], exitCode);
    if (!programming)
        return exitCode;

    const std::unique_ptr<QCoreApplication> application = EnsureQtApplication();
    const bool audit = parsed.Has("--audit");
    const std::string logPath
        = parsed.Value("--log").value_or(FleetLogName(LocalTimeOf(std::time(nullptr))));
    const std::string backups = FleetBackupFolder(logPath);
    FleetRun run;
    run.audit = audit;
    for (const std::string& argument : portArguments) {
        std::string error;
        bool usage = false;
        const std::optional<std::string> device = ResolvePortArgument(argument, error, usage);
        if (!device) {
            if (usage)
                return UsageError("fleet", error);
            PrintError("fleet: " + error);
            return kExitFailure;
        }
        run.ports.push_back(std::make_unique<FleetPort>(
            FleetPort::Setup { argument, *device, { audit, !parsed.Has("--no-verify") }, backups },
            *programming));
    }
    if (!QDir().mkpath(QString::fromStdString(backups))) {
        PrintError("fleet: the folder for the radios' backups, " + backups
            + ", cannot be made — choose another place with --log");
        return kExitFailure;
    }
    const bool fresh = !std::ifstream(logPath).good();
    run.log.open(logPath, std::ios::app);
    if (fresh)
        run.log << FleetLogHeader() << '\n' << std::flush;
    if (!run.log.good()) {
        PrintError("fleet: the log " + logPath + " cannot be written — choose another with --log");
        return kExitFailure;
    }
    std::cout << "Log: " << PrintableText(logPath) << "\nBackups: " << PrintableText(backups)
              << std::endl;

    QElapsedTimer clock;
    clock.start();
    do {
        if (!RunRound(run)) {
            PrintError("fleet: the log " + logPath + " could not be written — the run stops");
            return kExitFailure;
        }
    } while ((count == 0 || run.tally.Done() < count) && NextRound());
    std::cout << FleetSummary(
        run.tally, audit, static_cast<double>(clock.elapsed()) / 1000.0, Language::kEnglish)
              << std::endl;
    return run.tally.failed + run.tally.differs == 0 ? kExitOk : kExitFailure;
}
