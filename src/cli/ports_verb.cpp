// zq614 ports: the ports 1-20, the device each names and whether it opens.
#include "aligned_table.h"
#include "cli_common.h"
#include "core/app_state.h"
#include "link/port_names.h"
#include "link/serial_open.h"
#include "qt_application.h"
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
    const PortProblem problem = OpenSerialPort(port, device, kCloneLine);
    if (!problem.Failed())
        return "opens";
    const QString error = DescribePortProblem(problem, kEnglish);
    const QString prefix = QStringLiteral("port %1: ").arg(device);
    return (error.startsWith(prefix) ? error.mid(prefix.size()) : error).toStdString();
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
