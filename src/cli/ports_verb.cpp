// zq614 ports: the ports 1-20, the device each names, its USB adapter's chip
// and serial number, and whether it opens.
#include "aligned_table.h"
#include "cli_common.h"
#include "clone_runner.h"
#include "json_text.h"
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

// The ports that name a device, as a JSON array: each port's number, device,
// and its adapter's chip, vendor and product ids and serial number (null for
// a port that is no USB adapter, and for a serial number the system lacks).
void PrintJson(const QStringList& devices)
{
    std::cout << '[';
    for (int number = kFirstPort; number <= kLastPort; ++number) {
        const QString device = PortDeviceName(devices, number);
        if (device.isEmpty())
            break;
        const std::optional<UsbAdapter> adapter = PortAdapter(device);
        const auto text = [&adapter](const std::string& value) {
            return adapter ? JsonString(value) : std::string("null");
        };
        std::cout << (number == kFirstPort ? "\n  " : ",\n  ") << "{\"port\": " << number
                  << ", \"device\": " << JsonString(device.toStdString()) << ", \"chip\": "
                  << text(adapter ? UsbChipName(adapter->vendor, adapter->product) : "")
                  << ", \"vid\": " << text(adapter ? UsbIdText(adapter->vendor) : "")
                  << ", \"pid\": " << text(adapter ? UsbIdText(adapter->product) : "")
                  << ", \"serial\": "
                  << (adapter && !adapter->serial.empty() ? JsonString(adapter->serial) : "null")
                  << '}';
    }
    std::cout << (PortDeviceName(devices, kFirstPort).isEmpty() ? "]\n" : "\n]\n");
}

} // namespace

int RunPorts(const VerbArgs& args)
{
    const Arguments parsed(args, {}, { "--json", "--help", "-h" });
    if (parsed.Has("--help") || parsed.Has("-h")) {
        std::cout
            << "Usage: zq614 ports [--json]\n"
               "Lists the ports 1-20, the device each names, the chip and serial number of its\n"
               "USB adapter and whether it can be opened (nothing is sent). Port n is the n-th\n"
               "serial device, USB adapters first, or the n-th entry of ZQ614_PORTS (device\n"
               "paths separated by ':') when it is set. --json prints the ports that name a\n"
               "device as a JSON array, without opening them.\n";
        return kExitOk;
    }
    if (!parsed.Error().empty())
        return UsageError("ports", parsed.Error());
    if (!parsed.Operands().empty())
        return UsageError("ports", "unexpected argument '" + parsed.Operands().front() + "'");
    const std::unique_ptr<QCoreApplication> application = EnsureQtApplication();
    const QStringList devices = PortDevices();
    if (parsed.Has("--json")) {
        PrintJson(devices);
        return kExitOk;
    }
    AlignedTable table;
    table.AddRow({ "PORT", "DEVICE", "CHIP", "SERIAL", "STATUS" });
    for (int number = kFirstPort; number <= kLastPort; ++number) {
        const QString device = PortDeviceName(devices, number);
        const std::optional<UsbAdapter> adapter
            = device.isEmpty() ? std::nullopt : PortAdapter(device);
        table.AddRow(
            { std::to_string(number), device.isEmpty() ? "-" : PrintableText(device.toStdString()),
                adapter ? UsbChipName(adapter->vendor, adapter->product) : "-",
                adapter && !adapter->serial.empty() ? PrintableText(adapter->serial) : "-",
                PrintableText(OpenStatus(device)) });
    }
    table.Print(std::cout);
    return kExitOk;
}
