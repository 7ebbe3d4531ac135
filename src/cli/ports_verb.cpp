// zq614 ports: the ports 1-20, the device each names and whether it opens.
#include "aligned_table.h"
#include "cli_common.h"
#include "clone_runner.h"
#include "link/port_names.h"
#include "qt_application.h"
#include "terminal_text.h"
#include "verbs.h"

#include <QSerialPort>

#include <iostream>

namespace {

// "opens", or why not, without the port's name that the table already shows.
std::string OpenStatus(const QString& device)
{
    if (device.isEmpty())
        return "-";
    QSerialPort port;
    const PortProblem problem = OpenSerialPort(port, device, CloneLine(kZq614));
    if (!problem.Failed())
        return "opens";
    const std::string error = PortProblemText(problem);
    const std::string prefix = "port " + device.toStdString() + ": ";
    return error.rfind(prefix, 0) == 0 ? error.substr(prefix.size()) : error;
}

} // namespace

int RunPorts(const VerbArgs& args)
{
    const Arguments parsed(args, {}, { "--help", "-h" });
    if (parsed.Has("--help") || parsed.Has("-h")) {
        std::cout
            << "Usage: zq614 ports\n"
               "Lists the ports 1-20, the device each names and whether it can be opened\n"
               "(nothing is sent). Port n is the n-th serial device, USB adapters first, or\n"
               "the n-th entry of ZQ614_PORTS (device paths separated by ':') when it is set.\n";
        return kExitOk;
    }
    if (!parsed.Error().empty())
        return UsageError("ports", parsed.Error());
    if (!parsed.Operands().empty())
        return UsageError("ports", "unexpected argument '" + parsed.Operands().front() + "'");
    const std::unique_ptr<QCoreApplication> application = EnsureQtApplication();
    const QStringList devices = PortDevices();
    AlignedTable table;
    table.AddRow({ "PORT", "DEVICE", "STATUS" });
    for (int number = kFirstPort; number <= kLastPort; ++number) {
        const QString device = PortDeviceName(devices, number);
        table.AddRow(
            { std::to_string(number), device.isEmpty() ? "-" : PrintableText(device.toStdString()),
                PrintableText(OpenStatus(device)) });
    }
    table.Print(std::cout);
    return kExitOk;
}
