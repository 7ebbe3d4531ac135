#include "port_probe.h"

#include "link/serial_open.h"

#include <QElapsedTimer>
#include <QSerialPort>
#include <QThread>

bool ProbePort(const QString& device)
{
    if (device.isEmpty())
        return false;
    QSerialPort port;
    if (OpenSerialPort(port, device, kProbeLine).Failed())
        return false;
    static const QByteArray kProbe("ATI1\r");
    QElapsedTimer clock;
    clock.start();
    const bool written
        = port.write(kProbe) == kProbe.size() && port.waitForBytesWritten(kProbeHoldMs);
    const qint64 left = kProbeHoldMs - clock.elapsed();
    if (left > 0)
        QThread::msleep(static_cast<unsigned long>(left));
    port.close();
    return written;
}
