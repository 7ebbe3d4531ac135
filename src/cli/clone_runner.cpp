#include "clone_runner.h"

#include "cli_common.h"
#include "link/clone_session.h"
#include "link/port_names.h"
#include "qt_application.h"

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
constexpr int kBarWidth = 49;

// What to check after each kind of failure.
const char* Advice(CloneFailure failure)
{
    switch (failure) {
    case CloneFailure::kHandshake:
        return "check that the radio is switched on, that its programming cable is plugged in at "
               "both ends "
               "and that the port is the cable's";
    case CloneFailure::kEnquiry:
    case CloneFailure::kBlockTimeout:
    case CloneFailure::kBlockRejected:
        return "the link broke off during the transfer: check the cable's plugs and try again "
               "(--retries N tries again by itself)";
    case CloneFailure::kPort:
        return "check that the cable is still plugged in, then try again";
    case CloneFailure::kVerification:
        return "the radio's memory did not match: check the cable's plugs and try again "
               "(--retries N tries again by itself)";
    case CloneFailure::kNone:
        break;
    }
    return "check the cable and the port";
}

// One line per pass: "Reading", "Writing", then "Verifying".
void DrawProgress(const char* pass, int blocks)
{
    std::cerr << '\r' << pass << " [" << std::string(blocks, '#')
              << std::string(kBarWidth - blocks, '.') << "] " << blocks << '/' << kCloneBlockCount
              << std::flush;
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
            + " (zq614 ports lists them; ZQ614_PORTS names them)";
        return std::nullopt;
    }
    return device.toStdString();
}

std::string PortProblemText(const PortProblem& problem)
{
    constexpr std::uint8_t kEnglishTexts = 0; // the link's number of the English texts
    return DescribePortProblem(problem, kEnglishTexts).toStdString();
}

std::optional<int> ParseRetries(const std::string& text)
{
    if (text.empty() || text.size() > 2
        || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const int retries = std::atoi(text.c_str());
    return retries <= kMaxRetries ? std::optional<int>(retries) : std::nullopt;
}

int RunCloneTransfer(const std::string& verb, const std::string& device, CloneDirection direction,
    MemoryImage& image, int retries, bool verify)
{
    const std::unique_ptr<QCoreApplication> application = EnsureQtApplication();
    const QString portName = QString::fromStdString(device);
    QSerialPort port;
    const PortProblem openProblem = OpenSerialPort(port, portName, kCloneLine);
    if (openProblem.Failed()) {
        PrintError(verb + ": " + PortProblemText(openProblem));
        return kExitFailure;
    }

    const bool reading = direction == CloneDirection::kRead;
    const bool showProgress = ::isatty(STDERR_FILENO) == 1;
    CloneSession session(port);
    QEventLoop loop;
    bool completed = false;
    int retriesLeft = retries;
    std::string failure;
    bool verifying = false;
    QObject::connect(&session, &CloneSession::Progress, &loop, [&](int blocks) {
        if (!showProgress)
            return;
        if (verifying)
            DrawProgress("Verifying", blocks - kCloneBlockCount);
        else
            DrawProgress(reading ? "Reading" : "Writing", blocks);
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
    QObject::connect(&session, &CloneSession::Failed, &loop, [&](const QString& reason) {
        const std::string what = "port " + device + ": " + reason.toStdString();
        if (showProgress)
            std::cerr << '\n';
        if (retriesLeft > 0) {
            --retriesLeft;
            const PortProblem reopenProblem = port.isOpen()
                ? PortProblem {}
                : ReopenSerialPort(port, portName, kCloneLine, kPortReturnMs);
            if (!reopenProblem.Failed()) {
                PrintError(verb + ": " + what + "; trying again ("
                    + std::to_string(retries - retriesLeft) + " of " + std::to_string(retries)
                    + ")");
                verifying = false;
                session.Start(direction, image, verify);
                return;
            }
            failure = PortProblemText(reopenProblem);
        } else {
            failure = what + " — " + Advice(session.LastFailure());
        }
        loop.quit();
    });
    session.Start(direction, image, verify);
    loop.exec();

    if (showProgress && completed)
        std::cerr << '\n';
    if (!completed) {
        session.Cancel();
        ProcessEventsFor(kEndByteSettleMs);
        PrintError(verb + ": " + failure);
        return kExitFailure;
    }
    if (reading)
        CopyClonedRanges(session.Image(), image);
    return kExitOk;
}
