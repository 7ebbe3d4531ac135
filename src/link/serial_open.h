// Opening a serial port with the line settings of one use, and saying why a
// port could not be opened in words that tell the user what to do.
#pragma once

#include <QSerialPort>
#include <QString>

struct LineSettings {
    qint32 baudRate;
    QSerialPort::StopBits stopBits;
};

// The clone exchange: 9600 baud, no parity, 8 data bits, 2 stop bits.
constexpr LineSettings kCloneLine { 9600, QSerialPort::TwoStop };
// The port dialog's probe: 19200 baud, no parity, 8 data bits, 1 stop bit.
constexpr LineSettings kProbeLine { 19200, QSerialPort::OneStop };

// Opens `device` (a path, or a name such as COM3) read-write with `line`, no
// flow control and empty buffers, and raises DTR and RTS where the port
// supports them, as interface cables may draw their power from them. Returns
// the empty text, or why the port did not open (DescribeOpenFailure).
QString OpenSerialPort(QSerialPort& port, const QString& device, const LineSettings& line);

// "port DEVICE: what failed — what to do", from the error of a failed open.
QString DescribeOpenFailure(const QSerialPort& port, const QString& device);

// Why port `number` cannot be used when it names no device.
QString DescribeMissingDevice(int number);
