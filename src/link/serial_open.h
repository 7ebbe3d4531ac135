// Opening a serial port with the line settings of one use, and saying why a
// port could not be opened in words that tell the user what to do. The link
// names what failed; each front end words it in its language.
#pragma once

#include "core/language.h"
#include "core/radio_profile.h"

#include <QSerialPort>
#include <QString>

#include <cstdint>

struct LineSettings {
    qint32 baudRate;
    QSerialPort::StopBits stopBits;
};

// The clone exchange's line, as the profile gives it.
constexpr LineSettings CloneLine(const RadioProfile& profile)
{
    return { profile.clone.baudRate,
        profile.clone.stopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop };
}
// The port dialog's probe: 19200 baud, no parity, 8 data bits, 1 stop bit.
constexpr LineSettings kProbeLine { 19200, QSerialPort::OneStop };

// Why a port cannot be used.
struct PortProblem {
    enum class Kind {
        kNone,
        kNoDevice, // the port number names no device; `port` is the number
        kNotFound, // no such device
        kPermission, // `detail`: the group that may use the device, or empty
        kInUse, // held by another program
        kNotSerial, // a file, a folder or a device that is no serial port
        kOther, // `detail`: the system's description
    };
    Kind kind = Kind::kNone;
    QString port; // the device as given, or the port number
    QString detail;

    bool Failed() const { return kind != Kind::kNone; }
};

// Opens `device` (a path, or a name such as COM3) read-write with `line`, no
// flow control and empty buffers, and raises DTR and RTS where the port
// supports them, as interface cables may draw their power from them. Returns
// why the port did not open, or no problem.
PortProblem OpenSerialPort(QSerialPort& port, const QString& device, const LineSettings& line);

// Opens `device` as OpenSerialPort does, trying again every 100 ms while it
// cannot be opened, for up to `waitMs`; events are processed meanwhile.
// Returns why the last try failed, or no problem.
PortProblem ReopenSerialPort(
    QSerialPort& port, const QString& device, const LineSettings& line, int waitMs);

// Why port `number` cannot be used when it names no device.
PortProblem MissingDevice(int number);

// "port DEVICE: what failed — what to do" in `language`.
QString DescribePortProblem(const PortProblem& problem, Language language);

// The same, followed for a port that does not exist by PortsFoundText.
QString DescribeOpenProblem(const PortProblem& problem, Language language);

// "Serial ports found: /dev/ttyUSB0, /dev/ttyS0.", or that there is none.
QString PortsFoundText(Language language);
