#include "clone_runner.h"

#include "cli_common.h"
#include "core/text_ids.h"
#include "core/texts.h"
#include "link/clone_session.h"
#include "link/port_names.h"
#include "qt_application.h"
#include "session/port_checkup.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QSerialPort>
#include <QTimer>

#include <cstdlib>
#include <iostream>
#include <unistd.h>

namespace {

constexpr int kMaxRetries = 99;
constexpr int kEndByteSettleMs = 30; // lets the end byte leave before the port closes

// One line per pass: "Reading", "Writing", then "Verifying"; a mark per block.
void DrawProgress(const char* pass, int blocks, int passBlocks)
{
    std::cerr << '\r' << pass << " [" << std::string(static_cast<std::size_t>(blocks), '#')
              << std::string(static_cast<std::size_t>(passBlocks - blocks), '.') << "] " << blocks
              << '/' << passBlocks << std::flush;
}

void ProcessEventsFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

std::optional<std::string> ResolvePortArgument(
    const std::string& text, std::string& error, bool& usage)
{
    usage = false;
    if (text.empty()) {
        usage = true;
        error = "the port is empty";
        return std::nullopt;
    }
    if (text.find_first_not_of("0123456789") != std::string::npos) {
        // A bare name such as ttyUSB0 is a device under /dev; a path is
        // taken from the current folder.
        const QFileInfo path(QString::fromStdString(text));
        return text.find('/') != std::string::npos || path.exists()
            ? path.absoluteFilePath().toStdString()
            : text;
    }
    const long number = text.size() > 2 ? 0 : std::strtol(text.c_str(), nullptr, 10);
    if (number < kFirstPort || number > kLastPort) {
        usage = true;
        error = "port " + text + " is not a port number 1-20 or a device path";
        return std::nullopt;
    }
    const QString device = PortDeviceName(static_cast<int>(number));
    if (device.isEmpty()) {
        error = PortProblemText(MissingDevice(static_cast<int>(number)))
            + " (zq614 ports lists them; ZQ614_PORTS names them). "
            + PortsFoundText(Language::kEnglish).toStdString();
        return std::nullopt;
    }
    return device.toStdString();
}

std::string PortProblemText(const PortProblem& problem)
{
    return DescribePortProblem(problem, Language::kEnglish).toStdString();
}

std::string OpenProblemText(const PortProblem& problem)
{
    return DescribeOpenProblem(problem, Language::kEnglish).toStdString();
}

std::optional<int> ParseRetries(const std::string& text)
{
    if (text.empty() || text.size() > 2
        || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const int retries = std::atoi(text.c_str());
    return retries <= kMaxRetries ? std::optional<int>(retries) : std::nullopt;
}

int RunCloneTransfer(const CloneRun& run, const RadioProfile& profile, MemoryImage& image)
{
    const std::unique_ptr<QCoreApplication> application = EnsureQtApplication();
    const QString portName = QString::fromStdString(run.device);
    QSerialPort port;
    const PortProblem openProblem = OpenSerialPort(port, portName, CloneLine(profile));
    if (openProblem.Failed()) {
        PrintError(run.verb + ": " + OpenProblemText(openProblem));
        return kExitFailure;
    }

    const bool reading = run.direction == CloneDirection::kRead;
    const bool showProgress = ::isatty(STDERR_FILENO) == 1;
    CloneSession session(port, profile);
    const int passBlocks = session.PassBlocks();
    QEventLoop loop;
    bool completed = false;
    int retriesLeft = run.retries;
    std::string failure;
    bool verifying = false;
    QObject::connect(&session, &CloneSession::Progress, &loop, [&](int blocks) {
        if (!showProgress)
            return;
        if (verifying)
            DrawProgress("Verifying", blocks - passBlocks, passBlocks);
        else
            DrawProgress(reading ? "Reading" : "Writing", blocks, passBlocks);
    });
    QObject::connect(&session, &CloneSession::Verifying, &loop, [&] {
        verifying = true;
        if (showProgress)
            std::cerr << '\n';
    });
    QObject::connect(&session, &CloneSession::Completed, &loop, [&] {
        completed = true;
        loop.quit();
    });
    QObject::connect(&session, &CloneSession::Failed, &loop, [&] {
        const CloneError& error = *session.LastFailure();
        const std::string what
            = "port " + run.device + ": " + CloneErrorText(error, Language::kEnglish);
        if (showProgress)
            std::cerr << '\n';
        if (retriesLeft > 0) {
            --retriesLeft;
            const PortProblem reopenProblem = port.isOpen()
                ? PortProblem {}
                : ReopenSerialPort(port, portName, CloneLine(profile), kPortReturnMs);
            if (!reopenProblem.Failed()) {
                PrintError(run.verb + ": " + what + "; trying again ("
                    + std::to_string(run.retries - retriesLeft) + " of "
                    + std::to_string(run.retries) + ")");
                verifying = false;
                session.Start(run.direction, image, run.verify);
                return;
            }
            failure = OpenProblemText(reopenProblem);
        } else {
            // One line: the checklist's items follow each other.
            for (const std::string& line : DiagnosisLines(error, run.direction,
                     PlaceOf(run.device, PortAdapter(portName)), profile, Language::kEnglish))
                failure += (failure.empty() ? "" : " ") + line;
            const LinkFault fault = FaultOf(error);
            if (run.retries == 0 && fault != LinkFault::kSilent && fault != LinkFault::kForeign)
                failure += " (--retries N tries again by itself)";
        }
        loop.quit();
    });
    session.Start(run.direction, image, run.verify);
    loop.exec();

    if (showProgress && completed)
        std::cerr << '\n';
    if (!completed) {
        session.Cancel();
        ProcessEventsFor(kEndByteSettleMs);
        PrintError(run.verb + ": " + failure);
        return kExitFailure;
    }
    if (reading)
        CopyClonedRanges(profile.clone, session.Image(), image);
    return kExitOk;
}

int ReadRadio(const std::string& verb, const std::string& port, int retries, MemoryImage& image)
{
    std::string error;
    bool usage = false;
    const std::optional<std::string> device = ResolvePortArgument(port, error, usage);
    if (!device) {
        if (usage)
            return UsageError(verb, error);
        PrintError(verb + ": " + error);
        return kExitFailure;
    }
    image = DefaultImage();
    return RunCloneTransfer(
        { verb, *device, CloneDirection::kRead, retries, false }, kZq614, image);
}
