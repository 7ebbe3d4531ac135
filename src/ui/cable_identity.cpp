#include "cable_identity.h"

#include "link/port_names.h"

#include <QFileInfo>

namespace {

// The system's path of the USB interface behind `device`, which names the
// socket it is plugged into (".../usb1/1-2/1-2:1.0"); empty where the system
// gives none.
std::string UsbPathOf(const QString& device)
{
#ifdef Q_OS_LINUX
    const QString name = QFileInfo(QFileInfo(device).canonicalFilePath()).fileName();
    if (name.isEmpty())
        return {};
    const QString devicePath
        = QFileInfo(QStringLiteral("/sys/class/tty/%1/device").arg(name)).canonicalFilePath();
    if (devicePath.isEmpty())
        return {};
    const QFileInfo parent(devicePath);
    // USB serial drivers hang the tty under a port device named after it
    // (".../1-2:1.0/ttyUSB0", drivers/usb/serial/usb-serial.c); its name
    // changes with the numbering, the interface above it does not.
    const QString path = parent.fileName() == name ? parent.path() : parent.filePath();
    return path.toStdString();
#else
    Q_UNUSED(device);
    return {};
#endif
}

} // namespace

std::optional<CableIdentity> CableIdentityOf(const QString& device)
{
    const std::optional<UsbAdapter> adapter = PortAdapter(device);
    if (!adapter)
        return std::nullopt;
    return CableIdentity { *adapter, UsbPathOf(device) };
}

std::vector<PresentCable> PresentCables()
{
    std::vector<PresentCable> cables;
    const QStringList devices = PortDevices();
    for (int port = kFirstPort; port <= kLastPort; ++port) {
        const QString device = PortDeviceName(devices, port);
        if (device.isEmpty())
            break;
        if (const std::optional<CableIdentity> identity = CableIdentityOf(device))
            cables.push_back({ port, *identity });
    }
    return cables;
}
