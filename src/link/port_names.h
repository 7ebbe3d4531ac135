// Which device each port number 1-20 names. On Windows port n is "COMn".
// Elsewhere port n is the n-th serial device of the system, USB adapters
// first, unless the environment variable ZQ614_PORTS lists device paths
// separated by ':' (its first entry is port 1).
#pragma once

#include "core/usb_chip.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

constexpr int kFirstPort = 1;
constexpr int kLastPort = 20;

struct SerialDevice {
    QString path;
    bool usb = false;
};

// The devices in port order: USB adapters first, then the others; within
// each group by name, numbers compared as numbers (ttyUSB2 before ttyUSB10).
QStringList OrderPortDevices(std::vector<SerialDevice> devices);

// The devices of ports 1, 2, ... in order; there may be fewer than 20.
QStringList PortDevices();

// The device that port `number` names in `devices` (as PortDevices gives
// them), or the empty text when it names none.
QString PortDeviceName(const QStringList& devices, int number);
QString PortDeviceName(int number);

// Status bar text of port `number`: `prefix` and the number, followed by the
// device in parentheses where the number alone does not say it
// ("COM3 (/dev/ttyUSB0)", but "COM3" on Windows or without a device).
QString PortPanelText(const QString& prefix, int number);

// The USB adapter behind `device` (a path or a name) as the system describes
// it; nothing for a device that is no USB adapter or that the system does
// not list.
std::optional<UsbAdapter> PortAdapter(const QString& device);

// "ttyUSB0 · WCH CH340": the device without the /dev/ every path shares,
// and the chip of its USB adapter where it has one.
QString DeviceWithChip(const QString& device, const std::optional<UsbAdapter>& adapter);
