#include "serial_open.h"

#include "core/text_ids.h"
#include "core/texts.h"
#include "link/port_names.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

constexpr int kReopenIntervalMs = 100;

#ifdef Q_OS_UNIX
// A bare name such as ttyUSB0 stands for a device under /dev.
QByteArray DevicePath(const QString& device)
{
    return (device.startsWith(QLatin1Char('/')) ? device : QStringLiteral("/dev/") + device)
        .toLocal8Bit();
}

// The group that may use a device the user may not open (dialout on most
// systems); empty when joining a group would not help.
QString PermittedGroup(const QByteArray& path)
{
    struct stat info { };
    if (::stat(path.constData(), &info) == 0 && (info.st_mode & S_IRGRP) && (info.st_mode & S_IWGRP)
        && info.st_gid != 0) {
        if (const group* owner = ::getgrgid(info.st_gid))
            return QString::fromLocal8Bit(owner->gr_name);
    }
    return {};
}

bool AccessDenied(const QByteArray& path)
{
    return ::access(path.constData(), R_OK | W_OK) != 0 && errno == EACCES;
}

// A path that exists but is no terminal: a file, a folder, or a device whose
// terminal settings cannot be read.
bool NotSerial(const QSerialPort& port, const QByteArray& path)
{
    struct stat info { };
    if (::stat(path.constData(), &info) != 0)
        return false;
    return !S_ISCHR(info.st_mode)
        || port.errorString() == QString::fromLocal8Bit(std::strerror(ENOTTY));
}
#endif

PortProblem OpenFailure(const QSerialPort& port, const QString& device)
{
    using Kind = PortProblem::Kind;
    switch (port.error()) {
    case QSerialPort::DeviceNotFoundError:
        return { Kind::kNotFound, device, {} };
    case QSerialPort::PermissionError:
#ifdef Q_OS_UNIX
        if (AccessDenied(DevicePath(device)))
            return { Kind::kPermission, device, PermittedGroup(DevicePath(device)) };
#endif
        return { Kind::kInUse, device, {} };
    default:
#ifdef Q_OS_UNIX
        if (NotSerial(port, DevicePath(device)))
            return { Kind::kNotSerial, device, {} };
#endif
        return { Kind::kOther, device, port.errorString() };
    }
}

} // namespace

PortProblem OpenSerialPort(QSerialPort& port, const QString& device, const LineSettings& line)
{
    if (port.isOpen())
        port.close();
    port.setPortName(device);
    port.setBaudRate(line.baudRate);
    port.setDataBits(QSerialPort::Data8);
    port.setParity(QSerialPort::NoParity);
    port.setStopBits(line.stopBits);
    port.setFlowControl(QSerialPort::NoFlowControl);
    if (!port.open(QIODevice::ReadWrite))
        return OpenFailure(port, device);
    // Pseudo-terminals and some adapters have no modem lines; that is no
    // reason to refuse the port.
    port.setDataTerminalReady(true);
    port.setRequestToSend(true);
    port.clear();
    port.clearError();
    return {};
}

PortProblem ReopenSerialPort(
    QSerialPort& port, const QString& device, const LineSettings& line, int waitMs)
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        const PortProblem problem = OpenSerialPort(port, device, line);
        if (!problem.Failed() || waited.elapsed() >= waitMs)
            return problem;
        QEventLoop pause;
        QTimer::singleShot(kReopenIntervalMs, &pause, &QEventLoop::quit);
        pause.exec();
    }
}

PortProblem MissingDevice(int number)
{
    return { PortProblem::Kind::kNoDevice, QString::number(number), {} };
}

QString DescribePortProblem(const PortProblem& problem, Language language)
{
    const auto text = [language](int base) { return QString::fromStdString(Text(base, language)); };
    using Kind = PortProblem::Kind;
    switch (problem.kind) {
    case Kind::kNone:
        break;
    case Kind::kNoDevice:
        return text(kTextPortNoDevice).arg(problem.port);
    case Kind::kNotFound:
        return text(kTextPortNoSuchDevice).arg(problem.port);
    case Kind::kPermission:
        return problem.detail.isEmpty()
            ? text(kTextPortAskForAccess).arg(problem.port)
            : text(kTextPortJoinGroup).arg(problem.port, problem.detail);
    case Kind::kInUse:
        return text(kTextPortInUse).arg(problem.port);
    case Kind::kNotSerial:
        return text(kTextPortNotSerial).arg(problem.port);
    case Kind::kOther:
        return text(kTextPortOtherFailure).arg(problem.port, problem.detail);
    }
    return {};
}

QString DescribeOpenProblem(const PortProblem& problem, Language language)
{
    const QString text = DescribePortProblem(problem, language);
    if (problem.kind != PortProblem::Kind::kNotFound
        && problem.kind != PortProblem::Kind::kNoDevice)
        return text;
    return text + QStringLiteral(". ") + PortsFoundText(language);
}

QString PortsFoundText(Language language)
{
    const QStringList devices = PortDevices();
    return QString::fromStdString(devices.isEmpty()
            ? Text(kTextNoPortsFound, language)
            : FormatText(
                kTextPortsFound, language, { devices.join(QStringLiteral(", ")).toStdString() }));
}
