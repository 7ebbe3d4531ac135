#include "serial_open.h"

#ifdef Q_OS_UNIX
#include <cerrno>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_UNIX
// What to do about a device the user may not open: join the group that may
// use it (dialout on most systems), or else ask for access.
QString PermissionAdvice(const QByteArray& path)
{
    struct stat info { };
    if (::stat(path.constData(), &info) == 0 && (info.st_mode & S_IRGRP) && (info.st_mode & S_IWGRP)
        && info.st_gid != 0) {
        if (const group* owner = ::getgrgid(info.st_gid))
            return QStringLiteral("add yourself to the %1 group and log in again")
                .arg(QString::fromLocal8Bit(owner->gr_name));
    }
    return QStringLiteral("ask an administrator for read and write access to it");
}

bool AccessDenied(const QByteArray& path)
{
    return ::access(path.constData(), R_OK | W_OK) != 0 && errno == EACCES;
}
#endif

} // namespace

QString OpenSerialPort(QSerialPort& port, const QString& device, const LineSettings& line)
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
        return DescribeOpenFailure(port, device);
    // Pseudo-terminals and some adapters have no modem lines; that is no
    // reason to refuse the port.
    port.setDataTerminalReady(true);
    port.setRequestToSend(true);
    port.clear();
    port.clearError();
    return {};
}

QString DescribeOpenFailure(const QSerialPort& port, const QString& device)
{
    const QString prefix = QStringLiteral("port %1: ").arg(device);
    switch (port.error()) {
    case QSerialPort::DeviceNotFoundError:
        return prefix
            + "no such device — check that the cable is plugged in and that the port names it";
    case QSerialPort::PermissionError:
#ifdef Q_OS_UNIX
    {
        // A bare name such as ttyUSB0 stands for a device under /dev.
        const QByteArray path
            = (device.startsWith(QLatin1Char('/')) ? device : QStringLiteral("/dev/") + device)
                  .toLocal8Bit();
        if (AccessDenied(path))
            return prefix + "permission denied — " + PermissionAdvice(path);
    }
#endif
        return prefix + "in use by another program — close that program and try again";
    default:
        return prefix + port.errorString() + " — check the port and try again";
    }
}

QString DescribeMissingDevice(int number)
{
    return QStringLiteral(
        "port %1 names no serial device — plug in the programming cable or choose "
        "another port")
        .arg(number);
}
