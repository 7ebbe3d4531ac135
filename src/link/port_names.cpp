#include "port_names.h"

#include <QSerialPortInfo>
#include <QtGlobal>

#include <algorithm>

namespace {

constexpr char kPortsVariable[] = "ZQ614_PORTS";

// Name order in which runs of digits compare by their value.
bool NaturalLess(const QString& a, const QString& b)
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            const qsizetype startA = i;
            const qsizetype startB = j;
            while (i < a.size() && a[i].isDigit())
                ++i;
            while (j < b.size() && b[j].isDigit())
                ++j;
            const QString numberA = a.mid(startA, i - startA);
            const QString numberB = b.mid(startB, j - startB);
            const qulonglong valueA = numberA.toULongLong();
            const qulonglong valueB = numberB.toULongLong();
            if (valueA != valueB)
                return valueA < valueB;
            if (numberA != numberB)
                return numberA < numberB;
            continue;
        }
        if (a[i] != b[j])
            return a[i] < b[j];
        ++i;
        ++j;
    }
    return a.size() - i < b.size() - j;
}

bool LooksLikeUsbAdapter(const QString& path)
{
    return path.contains(QLatin1String("ttyUSB")) || path.contains(QLatin1String("ttyACM"))
        || path.contains(QLatin1String("cu.usb"));
}

std::vector<SerialDevice> SystemDevices()
{
    std::vector<SerialDevice> devices;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        const QString path = info.systemLocation();
#ifdef Q_OS_MACOS
        // Each device appears twice; the call-out device is the one to open.
        if (path.startsWith(QLatin1String("/dev/tty.")))
            continue;
#endif
        devices.push_back({ path, info.hasVendorIdentifier() || LooksLikeUsbAdapter(path) });
    }
    return devices;
}

} // namespace

QStringList OrderPortDevices(std::vector<SerialDevice> devices)
{
    std::stable_sort(
        devices.begin(), devices.end(), [](const SerialDevice& a, const SerialDevice& b) {
            if (a.usb != b.usb)
                return a.usb;
            return NaturalLess(a.path, b.path);
        });
    QStringList paths;
    for (const SerialDevice& device : devices)
        paths.append(device.path);
    return paths;
}

QStringList PortDevices()
{
#ifdef Q_OS_WIN
    QStringList names;
    for (int number = kFirstPort; number <= kLastPort; ++number)
        names.append(QStringLiteral("COM%1").arg(number));
    return names;
#else
    if (qEnvironmentVariableIsSet(kPortsVariable))
        return qEnvironmentVariable(kPortsVariable).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    return OrderPortDevices(SystemDevices());
#endif
}

QString PortDeviceName(const QStringList& devices, int number)
{
    if (number < kFirstPort || number > kLastPort || number > devices.size())
        return {};
    return devices.at(number - 1);
}

QString PortDeviceName(int number) { return PortDeviceName(PortDevices(), number); }

QString PortPanelText(const QString& prefix, int number)
{
    const QString text = prefix + QString::number(number);
    const QString device = PortDeviceName(number);
    if (device.isEmpty() || device == QStringLiteral("COM%1").arg(number))
        return text;
    return text + QStringLiteral(" (%1)").arg(device);
}

std::optional<UsbAdapter> PortAdapter(const QString& device)
{
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        if (info.systemLocation() != device && info.portName() != device)
            continue;
        if (!info.hasVendorIdentifier() || !info.hasProductIdentifier())
            return std::nullopt;
        return UsbAdapter { info.vendorIdentifier(), info.productIdentifier(),
            info.serialNumber().toStdString() };
    }
    return std::nullopt;
}

QString DeviceWithChip(const QString& device, const std::optional<UsbAdapter>& adapter)
{
    const QString shortName = device.startsWith(QLatin1String("/dev/")) ? device.mid(5) : device;
    if (!adapter)
        return shortName;
    return shortName + QStringLiteral(" · ")
        + QString::fromStdString(UsbChipName(adapter->vendor, adapter->product));
}
