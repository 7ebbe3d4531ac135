// The port dialog's test of one port.
#pragma once

#include <QString>

constexpr int kProbeHoldMs = 200;

// Opens `device` at 19200,N,8,1, sends "ATI1" and a carriage return, keeps the
// port open for 200 ms without reading and closes it. True when the port
// could be opened and written; nothing is read.
bool ProbePort(const QString& device);
